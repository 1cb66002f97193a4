#pragma once

#include "client/framework/forms/TranslatedWindow.h"

#include <QWidget>

#include <string>

// The base of the client's list windows as the window manager (TXDI) hosts them: in the advanced
// view inside an MDI child, in the simple view inside a modal dialog over the main window. A window
// that refuses its close event (the user answered No) stays open. GUI thread only.
namespace Velmocommons {

class TListWindow : public QWidget, public TTranslatedWindow
{
    Q_OBJECT

public:
    explicit TListWindow(std::string section, QWidget* parent = nullptr);

    // The view it is shown in (TXDI's Mode), told once, right after it was made.
    virtual void ApplyXDIMode(int mode);
    // Runs before every query: the window reads its filters.
    virtual void PrepareQuery() = 0;
    // Asks the server for the rows and shows them.
    virtual void RunQuery() = 0;
    // True while the window runs work that handles events as it goes (a batch print): the view is
    // not switched, destroying it, meanwhile.
    virtual bool Busy() const { return false; }
    // Gives its rows the focus as Tab gives it, whenever the window opens or comes back; nothing
    // unless the window lists rows.
    virtual void FocusRows() {}

protected:
    // Its buttons get their letters as it shows, beside the letters of the window it lies in.
    void showEvent(QShowEvent* event) override;
};

} // namespace Velmocommons
