#pragma once

// The numbers of the documents a predefined list query finds on the logged-in server over all
// dates, for the tests that check which documents a window's step stored.
#include "shared/datacore/requests/SelectQuery.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/PredefinedQueries.h"
#include "testsupport/connection/SeedStore.h"

#include <string>
#include <vector>

namespace ClientTest {

inline std::vector<std::string> StoredNumbers(Protocol::TPredefinedQuery list)
{
    Datacore::TSelectQuery query;
    query.SetQueryId(Protocol::Code(list));
    const std::vector<std::string> period{"2000-01-01", "2100-12-31"};
    query.SetParameters(&period);
    ConnectionTest::Seed().Select(query);
    std::vector<std::string> numbers;
    for (int row = 0; row < query.result.GetRecordCount(); ++row)
        numbers.push_back(query.result.GetRecord(row)->FindFieldBySymbol(1793)->GetText());
    return numbers;
}

} // namespace ClientTest
