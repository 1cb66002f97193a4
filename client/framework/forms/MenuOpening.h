#pragma once

// Every menu opens the same way, whoever shows it (a button, a list, a context key, the menu bar):
// its entries get their letters first (GiveMenuMnemonics), so that entries a window adds or renames
// after its pass carry one too, and its first enabled entry is current, so that Enter runs it and
// the same arrow presses reach the same entry in every window. GUI thread only.
namespace Velmocommons {

// Installs the filter on the application once; later calls do nothing.
void OpenEveryMenuAlike();

} // namespace Velmocommons
