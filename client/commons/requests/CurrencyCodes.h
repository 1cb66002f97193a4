#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The ISO codes of the currencies by id, as the smart lists show a currency column. The
// process-wide cache is loaded from the server's currencies (through the caller's store, whose
// failures pass through) on first use, kept until the program ends, and rebuilt when the
// currencies change. GUI thread only.
namespace Clientcommons {

class TObjectStore;

using TCurrencyCodes = std::vector<std::pair<std::uint32_t, std::string>>;

// Loads the cache on the first call.
const TCurrencyCodes& SmartListDictionary(TObjectStore& store);
// Loads the cache again at once, when one was loaded; nothing otherwise.
void ResetSmartListDictionary(TObjectStore& store);
// The code of the first entry with the id; empty when none has it.
std::string SmartListCaption(TObjectStore& store, std::uint32_t id);

} // namespace Clientcommons
