#pragma once

namespace Velmocommons {
class TWindowRegistry;
} // namespace Velmocommons

// The stock's windows in the program's window registry: the stock items pick and the stocktaking
// window, each made once and kept. GUI thread only.
namespace Clientwarehouse {

void RegisterStockWindows(Velmocommons::TWindowRegistry& windows);

} // namespace Clientwarehouse
