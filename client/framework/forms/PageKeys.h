#pragma once

// Ctrl+Tab and Ctrl+PgDn turn to the next page of the tab widget that holds the focus, Ctrl+Shift+Tab
// and Ctrl+PgUp to the one before, from any field: a combo box took Ctrl+PgDn as its next entry and
// kept Ctrl+Tab, so the key changed a value instead of the page. The focus goes to the new page's
// first field. A view (a grid, a list) keeps the keys it moves by; outside a tab widget they turn the
// window's only one. GUI thread only.
namespace Velmocommons {

// Installs the filter on the application once; later calls do nothing.
void TurnPagesByCtrlKeys();

} // namespace Velmocommons
