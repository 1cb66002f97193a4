#pragma once

namespace Velmocommons {
class TWindowRegistry;
} // namespace Velmocommons

// The exchange-rate window in the program's window registry, kept for the run, and the currencies'
// look-up that opens it over the currency editor or a document's currency choice. GUI thread only.
namespace Clientlookups {

void RegisterExchangeRateWindows(Velmocommons::TWindowRegistry& windows);

} // namespace Clientlookups
