#pragma once

#include <QString>

class QLabel;
class QMenu;
class QWidget;

// Mnemonics (Alt + a letter) for a dialog's texts, so that every field and button is reached from
// the keyboard: the default button and the commands the shells name first (Zatwierdź), the labels
// that name a field (their buddy), the check boxes and radio buttons, then the other push buttons, then the tool buttons that show a text, then the commands the shells name last (Drukarka...). A text that
// has a marker of its own keeps it; the others get letters in one matching, each the first letter
// of one of its words where it can, so that as many as possible get one in that order of rank
// (among the buttons, the shorter texts first), else any letter not taken, else none. A hidden
// button holds no letter, and hidden fields take what the shown texts leave: a window gives them
// again when what it shows changes (a tab widget's page, by itself). Only the letters a-z are
// chosen: Alt with a Polish letter (AltGr + L for "ł") is no key a user presses. GUI thread only.
namespace Velmocommons {

// TEXT with its mnemonic: TAKEN holds the lower-case letters already taken and gets the one chosen
// (or the text's own). "&&" is a literal ampersand, not a mnemonic.
QString WithMnemonic(const QString& text, QString& taken);

// TEXT as it is shown, without its mnemonic marker (a label's text named elsewhere, in a caption).
QString WithoutMnemonicMarker(const QString& text);

// Gives the texts of WINDOW (not those of other windows inside it) their mnemonics again: the
// letters an earlier pass gave are handed out anew, a text's own stay.
void GiveMnemonics(QWidget& window);

// Gives the entries of MENU that hold no marker of their own a letter none of its entries holds,
// so that a letter picks every entry of an open menu; its submenus get theirs apart.
void GiveMenuMnemonics(QMenu& menu);

// A label's new TEXT (one without a marker) for a label whose text follows its document: the letter
// its old text had, when the new one has it, else, for a label that names a field, one still free
// in its window.
void SetLabelText(QLabel& label, const QString& text);

} // namespace Velmocommons
