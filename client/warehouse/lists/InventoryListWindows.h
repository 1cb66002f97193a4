#pragma once

#include "client/warehouse/lists/InventoryDocumentsListWnd.h"

namespace Velmocommons {
class TWindowRegistry;
} // namespace Velmocommons

// The inventory documents list in the program's window registry, over the kept note windows,
// drawing sale documents through draw; it keeps its kind filter between openings. The stocktakings
// list beside it, over the kept stocktaking window, and the orders list over the kept order window.
// GUI thread only.
namespace Clientwarehouse {

void RegisterInventoryListWindows(Velmocommons::TWindowRegistry& windows,
                                  TInventoryDocumentsListWnd::TDrawSaleDocument draw);

} // namespace Clientwarehouse
