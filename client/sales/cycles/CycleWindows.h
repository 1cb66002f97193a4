#pragma once

namespace Velmocommons {
class TWindowRegistry;
} // namespace Velmocommons

// The cyclic invoices' windows in the program's window registry: the kept cycle window (with its
// own products and customers pick windows), the kept kind choice and the cycles list over them. A
// generation refreshes the invoices and slips lists the window manager shows. GUI thread only.
namespace Clientsales {

void RegisterCycleWindows(Velmocommons::TWindowRegistry& windows);

} // namespace Clientsales
