#pragma once

#include <QString>

class QWidget;

// The letters (Alt + a letter) a window shows, walked as a user meets them: on each of its pages
// (every page of a tab widget or a stack of pages, hidden ones turned to), and with the focus on
// each of its Tab stops. A failure, naming the window and the controls, for two shown texts that
// share a letter, for a shown letter whose Alt press does not act on its control (a label's field
// does not take the focus, a button is not pressed, a tab not turned to), for a letter that changes
// when the focus or the page moves, and for an entry of one of the window's menus without a letter
// of its own. GUI thread only; the window must be active (GuiTest::ActivateWindow).
namespace GuiTest {

// scope: the window whose texts share the letters (window itself, or the main window a list is
// shown in, whose menu bar's letters count too).
void ExpectLettersHold(QWidget& window, QWidget& scope, const QString& name);
inline void ExpectLettersHold(QWidget& window, const QString& name)
{
    ExpectLettersHold(window, window, name);
}

} // namespace GuiTest
