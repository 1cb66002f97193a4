#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace Dbstorage {

class TDBStorageCore;
class TRecordStore;

// This system's currencies by ISO code (upper case), as the target database holds them.
using TCurrencyIdsByIso = std::map<std::string, std::uint32_t>;

// Points the documents' currency links at this system's currencies: the import keeps this system's
// currency table, whose ids differ from the predecessor's, so each link goes through the ISO code
// of the archive's currency. Velmocommons::Exception naming the first currency that no row of
// this system's table matches (or a link to a currency the archive lacks); nothing is changed then.
// A link of 0 (no currency) stays.
void MapCurrenciesByIso(TRecordStore& storage, const TCurrencyIdsByIso& targetIds);
// The same over the storage's containers.
void MapCurrenciesByIso(TDBStorageCore& storage, const TCurrencyIdsByIso& targetIds);

} // namespace Dbstorage
