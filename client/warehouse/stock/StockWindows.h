#pragma once

namespace Velmocommons {
class TWindowRegistry;
} // namespace Velmocommons

// The stock's windows in the program's window registry: the stock items pick, the stocktaking
// window, the stock event window, the stock events list, the minimum stocks dialog and the
// insertions window, each made once and kept. GUI thread only.
namespace Clientwarehouse {

void RegisterStockWindows(Velmocommons::TWindowRegistry& windows);
// The products dictionary's stock commands (the product window's stock change and history, the
// products list's minimum stocks and its products put into the stock) open the registry's stock
// windows.
void BindProductStockCommands(Velmocommons::TWindowRegistry& windows);

} // namespace Clientwarehouse
