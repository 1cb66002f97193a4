#pragma once

#include <QChar>
#include <QString>

#include <map>

class QWidget;

// The letters (Alt + a letter) a window shows, walked as a user meets them: on each of its pages
// (every page of a tab widget or a stack of pages, hidden ones turned to, then back to the first),
// and with the focus on each of its Tab stops. A failure, naming the window and the controls, for two
// shown texts that share a letter, for a shown letter whose Alt press does not act on its control (a
// label's field does not take the focus, a button is not pressed, a tab not turned to), for a
// button, a labelled field or a tab without a letter while one of its own is free, for a letter that changes when the focus or
// the page moves or from one opening of the window to the next, and for an entry of one of the
// window's menus without a letter of its own. GUI thread only; the window must be active
// (GuiTest::ActivateWindow).
namespace GuiTest {

// The letters a walk met, by control and text: what the window's next opening must show again.
using TMetLetters = std::map<QString, QChar>;

// scope: the window whose texts share the letters (window itself, or the main window a list is
// shown in, whose menu bar's letters count too). before: what the walk of an earlier opening of the
// same window met.
TMetLetters ExpectLettersHold(QWidget& window, QWidget& scope, const QString& name,
                              const TMetLetters& before = {});
inline TMetLetters ExpectLettersHold(QWidget& window, const QString& name, const TMetLetters& before = {})
{
    return ExpectLettersHold(window, window, name, before);
}

} // namespace GuiTest
