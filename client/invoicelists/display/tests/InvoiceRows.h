#pragma once

// A result of the invoices list built in memory: the given columns and one row of texts per entry.
#include "shared/datacore/requests/SelectResult.h"

#include <cstdint>
#include <string>
#include <vector>

namespace InvoiceListsTest {

inline void FillRows(Datacore::TSelectResult& result, const std::vector<std::uint32_t>& columns,
                     const std::vector<std::vector<std::string>>& rows)
{
    std::vector<std::string> symbols, aliases, types, values;
    for (const std::uint32_t column : columns) {
        symbols.push_back(std::to_string(column));
        aliases.push_back("c" + std::to_string(column));
        types.push_back("12");
    }
    for (const std::vector<std::string>& row : rows) {
        values.insert(values.end(), row.begin(), row.end());
    }
    result.LoadFromLists(symbols, aliases, types, values);
}

inline std::vector<Datacore::TSelectRecord*> Records(const Datacore::TSelectResult& result)
{
    std::vector<Datacore::TSelectRecord*> records;
    for (int i = 0; i < result.GetRecordCount(); ++i) {
        records.push_back(result.GetRecord(i));
    }
    return records;
}

} // namespace InvoiceListsTest
