#pragma once

// Every menu that opens gives its entries letters first (GiveMenuMnemonics): entries a window adds
// or renames after its pass, and the menus no window owns, open with a letter on each entry too.
// GUI thread only.
namespace Velmocommons {

// Installs the filter on the application once; later calls do nothing.
void GiveMenusLettersOnOpening();

} // namespace Velmocommons
