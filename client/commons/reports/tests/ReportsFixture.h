#pragma once

// What the report rules' tests share: the Polish interface shell (month and quarter names, the
// special VAT rates) and select results built from columns and rows of texts.

#include "shared/datacore/requests/SelectResult.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace ClientcommonsTest {

inline void LoadPolishShell()
{
    static const bool loaded = [] {
        const std::array<int, 2> parts{20102, 10002};
        return Velmocommons::GTL_LoadMultiPartShellRes(parts);
    }();
    ASSERT_TRUE(loaded);
}

struct TTestColumn
{
    std::uint32_t id;
    std::string alias;
    std::uint32_t type;
};

inline void FillResult(Datacore::TSelectResult& result, const std::vector<TTestColumn>& columns,
                       const std::vector<std::vector<std::string>>& rows)
{
    std::vector<std::string> symbols, aliases, types, values;
    for (const TTestColumn& column : columns) {
        symbols.push_back(std::to_string(column.id));
        aliases.push_back(column.alias);
        types.push_back(std::to_string(column.type));
    }
    for (const auto& row : rows) {
        values.insert(values.end(), row.begin(), row.end());
    }
    result.LoadFromLists(symbols, aliases, types, values);
}

inline std::vector<const Datacore::TSelectRecord*> AllRows(const Datacore::TSelectResult& result)
{
    std::vector<const Datacore::TSelectRecord*> rows;
    for (int i = 0; i < result.GetRecordCount(); ++i) {
        rows.push_back(result.GetRecord(i));
    }
    return rows;
}

} // namespace ClientcommonsTest
