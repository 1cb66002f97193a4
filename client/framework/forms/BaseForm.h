#pragma once

#include "client/framework/forms/TranslatedWindow.h"

#include <QDialog>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <string>

class QMenu;

// The base of every window of the programs but the main window: a dialog that takes its texts from
// the shell section it states (GTL_UpdateMe), shown modally or as a free window. Windows
// are laid out with Qt layouts only, so they follow the screen's scaling. GUI thread only.
namespace Velmocommons {

class TBaseForm : public QDialog, public TTranslatedWindow
{
    Q_OBJECT

public:
    // section: the window's key in the language shells (TTranslatedWindow).
    explicit TBaseForm(std::string section, QWidget* parent = nullptr);

    // Hooks of the multi-window manager, around its switch of the view.
    virtual void OnBeforeXDIChange() {}
    virtual void OnXDIChanged() {}
    // Restores the window and brings it to the front.
    virtual void MakeActive();
    // Places the window in the middle of the available desktop of its screen.
    virtual void CenterOnDesktop();
    // Makes the window pop up over parent while it is shown modally, and ends that.
    virtual void InitializeDynamicPopup(QWidget* parent);
    virtual void UninitializeDynamicPopup();

    bool DynamicPopup() const { return FDynamicPopup; }

    // The nearest enclosing window of child, and the nearest that is a TBaseForm; nullptr if none.
    static QWidget* FindParentForm(const QWidget* child);
    static TBaseForm* FindParentBaseForm(const QWidget* child);
    // Pops menu up below control, at its bottom-left corner.
    static void ShowButtonMenu(const QWidget* control, QMenu* menu);
    // Pops menu up at the point of control (its own coordinates), by default its top-left corner:
    // a context menu where it was asked for.
    static void PopupMenuAt(const QWidget* control, QMenu* menu, const QPoint& at = QPoint());

protected:
    // The texts a window sets after its shell texts get their letters too: those it shows now.
    void showEvent(QShowEvent* event) override;

    // Windows that pop up over whichever window opened them set it in their constructors.
    bool FDynamicPopup = false;
};

// Top-left corner of a window of size own centred in desktop, never left of or above the desktop.
QPoint CenteredOnDesktop(const QRect& desktop, const QSize& own);

} // namespace Velmocommons
