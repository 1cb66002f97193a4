#pragma once

namespace Velmocommons {
class TWindowRegistry;
} // namespace Velmocommons

// The inventory documents list in the program's window registry, over the kept note windows; it
// keeps its kind filter between openings. GUI thread only.
namespace Clientwarehouse {

void RegisterInventoryListWindows(Velmocommons::TWindowRegistry& windows);

} // namespace Clientwarehouse
