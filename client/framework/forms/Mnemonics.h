#pragma once

#include <QString>

#include <vector>

class QAbstractButton;
class QLabel;
class QWidget;

// Mnemonics (Alt + a letter) for the buttons of a dialog that show a text (push buttons, and tool
// buttons with a text), so that every button can be pressed from the keyboard, then for the fields:
// the labels that name a field (their buddy) and the check boxes and radio buttons. A text that has
// one keeps it; the others get the first letter of one of their words that no other mnemonic of the
// window takes, else any letter not taken, else none. Only the letters a-z are chosen: Alt with a
// Polish letter (AltGr + L for "ł") is no key a user presses.
// GUI thread only.
namespace Velmocommons {

// TEXT with its mnemonic: TAKEN holds the lower-case letters already taken and gets the one chosen
// (or the text's own). "&&" is a literal ampersand, not a mnemonic.
QString WithMnemonic(const QString& text, QString& taken);

// Gives those buttons of WINDOW (not those of other windows inside it) their mnemonics, after
// the letters its labels, buttons, group boxes and tabs already take.
void GiveButtonsMnemonics(QWidget& window);

// After the buttons: the labels with a buddy, then the check boxes and radio buttons of WINDOW (not
// those of other windows inside it), each that has none, take the letters still free.
void GiveFieldsMnemonics(QWidget& window);

// A label's new TEXT (one without a marker) for a label whose text follows its document: the letter
// its old text had, when the new one has it, else, for a label that names a field, one still free
// in its window.
void SetLabelText(QLabel& label, const QString& text);

// For BUTTONS of WINDOW that take their texts after its pass (a frame's own buttons, shown or
// hidden as its document asks): each loses its mnemonic, and each shown one takes a new one after
// the letters the window's labels, group boxes, tabs and other shown buttons take. One whose
// letters are all taken takes a letter of a shown button that can move to another free letter.
// The fields (GiveFieldsMnemonics) then take their letters again from what the buttons leave.
void GiveLateButtonsMnemonics(QWidget& window, const std::vector<QAbstractButton*>& buttons);

} // namespace Velmocommons
