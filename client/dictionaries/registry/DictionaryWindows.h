#pragma once

// Registers the dictionaries' windows: the products, assistants, currencies, users, sessions and
// price lists with their editors, the data exchange window, and the customers list's view dialog
// (the customers' editor and list need the register look-ups, which register them). GUI thread only.
namespace Velmocommons {
class TWindowRegistry;
} // namespace Velmocommons

namespace Clientdictionaries {

void RegisterDictionaryWindows(Velmocommons::TWindowRegistry& windows);

} // namespace Clientdictionaries
