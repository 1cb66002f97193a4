#include "client/invoicelists/batch/BatchRows.h"

#include "client/invoicelists/display/tests/InvoiceRows.h"

#include <gtest/gtest.h>

namespace {

using namespace Clientinvoicelists;

TEST(BatchRows, TheViewsKindOrEachRowsOwnInTheRowsOrder)
{
    Datacore::TSelectResult result;
    // Id, kind: the second row has no id, the fourth no kind.
    InvoiceListsTest::FillRows(result, {2701, 1792}, {{"7", "5"}, {"", "1"}, {"3", "1"}, {"9", ""}});
    const std::vector<Datacore::TSelectRecord*> rows = InvoiceListsTest::Records(result);
    EXPECT_EQ(BatchRowsOf(rows, 0), (std::vector<TBatchRow>{{5, 7}, {1, 3}}));
    EXPECT_EQ(BatchRowsOf(rows, 6), (std::vector<TBatchRow>{{6, 7}, {6, 3}, {6, 9}}));
}

} // namespace
