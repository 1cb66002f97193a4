#pragma once

#include <QString>

class QAction;
class QLabel;
class QMenu;
class QTabWidget;
class QWidget;

// Mnemonics (Alt + a letter) for a dialog's texts, so that every field and button is reached from
// the keyboard: the commands every window shares (Zapisz, Anuluj, Słownik, Drukuj) their first
// letters, shown or not; then the default button and the commands the shells name first
// (Zatwierdź), the labels that name a field (their buddy), the check boxes and radio buttons, then
// the other buttons that show a text (push or tool buttons), then the tabs (Ctrl+Tab turns them
// too), then the commands the shells name last (Drukarka...). A text that has a marker of its own keeps it,
// and so does a text the letter an earlier pass gave it while no text shown holds it: a letter does not move
// when the focus, the page or what the window shows changes. The others get letters in one matching, each the
// first letter of one of its words where it can, so that as many as possible get one in that order of rank
// (among the buttons, the shorter texts first), else any letter not taken, else none. The texts of every
// page of a stack or a tab widget get theirs at once, the pages shown first, then the others in turn, so
// that turning a page moves no letter: texts on different pages of one stack may share a letter, what
// every page shows shares none. A window that reloads its texts (shown again) gets the letters it gave
// back. A hidden button takes no letter before it shows, and hidden fields take what the shown texts
// leave: a window gives them again when what it shows changes. The entries of the window's
// menus get letters of their own. Only the letters a-z are chosen: Alt with a Polish letter (AltGr + L for
// "ł") is no key a user presses. GUI thread only.
namespace Velmocommons {

// TEXT with its mnemonic: TAKEN holds the lower-case letters already taken and gets the one chosen
// (or the text's own). "&&" is a literal ampersand, not a mnemonic.
QString WithMnemonic(const QString& text, QString& taken);

// TEXT as it is shown, without its mnemonic marker (a label's text named elsewhere, in a caption).
QString WithoutMnemonicMarker(const QString& text);

// Gives the texts of WINDOW (not those of other windows inside it) and the entries of its menus
// their mnemonics: the letters a text holds stay, a text without one takes a free one.
void GiveMnemonics(QWidget& window);

// Gives the entries of MENU that hold no marker a letter none of its entries holds, in one matching
// as the window's texts, so that a letter picks every entry of an open menu it can; its submenus get
// theirs apart.
void GiveMenuMnemonics(QMenu& menu);

// ACTION's text as a button that runs it shows it: without the letter a menu gave it, since the
// button takes its window's.
QString CommandText(const QAction& action);

// A label's new TEXT (one without a marker) for a label whose text follows its document: the letter
// its old text had, when the new one has it, else, for a label that names a field, one still free
// in its window.
void SetLabelText(QLabel& label, const QString& text);
// The same for the tab of pages at index.
void SetTabText(QTabWidget& pages, int index, const QString& text);

} // namespace Velmocommons
