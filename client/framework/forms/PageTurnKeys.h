#pragma once

class QTabWidget;

// Ctrl+Tab and Ctrl+PgDn turn to the next page, Ctrl+Shift+Tab and Ctrl+PgUp to the previous one,
// round the ends, from any control of the pages' window: a combo's field and the buttons beside
// the pages too. The key never reaches the control, so it changes no value on the way; the focus
// goes to the first control of the page turned to. GUI thread only.
namespace Velmocommons {

void TurnPagesByKeys(QTabWidget& pages);

} // namespace Velmocommons
