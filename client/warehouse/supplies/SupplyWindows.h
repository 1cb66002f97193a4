#pragma once

namespace Velmocommons {
class TWindowRegistry;
} // namespace Velmocommons

// The supply window in the program's window registry, kept for the run with its own products
// pick, for the supplies list and the documents the dictionaries' lists start. GUI thread only.
namespace Clientwarehouse {

void RegisterSupplyWindows(Velmocommons::TWindowRegistry& windows);

} // namespace Clientwarehouse
