#pragma once

#include "client/framework/windows/HTMLTipWnd.h"

// "Jak zacząć?" of the login window: the program's own short page on the first steps, in Polish or
// in English by the interface language, set straight into the browser (no file). It has no "do not
// show again" box. GUI thread only.
namespace Velmocommons {

class THowToStartWnd : public THTMLTipWnd
{
    Q_OBJECT

public:
    explicit THowToStartWnd(QWidget* parent = nullptr);

    // The page of interface language code (1 English, any other Polish).
    static QString PageHtml(int languageCode);

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace Velmocommons
