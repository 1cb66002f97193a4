#pragma once

// Alt with a letter is a mnemonic, never text: a text field let Alt+Z through as "z" when no
// enabled button held the letter (the accept button of a confirmed note), and the note stored the
// letter in its supplier's VAT number; a grid started a cell's edit with it. Once installed, such a
// key press that no shortcut took is dropped before a text field, an editable combo box or a view
// (a grid, a list) types it; Ctrl+Alt (AltGr on some systems) still types. GUI thread only.
class QKeyEvent;

namespace Velmocommons {

// Alt with a printable character and without Ctrl: a window's letter.
bool IsAltLetter(const QKeyEvent& key);

// Installs the filter on the application once; later calls do nothing.
void KeepAltLettersOutOfFields();

} // namespace Velmocommons
