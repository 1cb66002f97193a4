#pragma once

// Registers the customers' editor, bound to the register look-ups, and the customers list, which
// adds a customer found in REGON. GUI thread only.
namespace Velmocommons {
class TWindowRegistry;
} // namespace Velmocommons

namespace Clientlookups {

void RegisterCustomerWindows(Velmocommons::TWindowRegistry& windows);

} // namespace Clientlookups
