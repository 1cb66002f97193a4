// The stock check: the available quantity of a stock item is consumed by its rows in list order.
// The reference below walks the rows independently, with a map of what is left per stock item.

#include "StockRecordsFixture.h"

#include <map>
#include <vector>

using namespace Gxdataspace;

namespace {

// One row before the check. Stock item 0 means none, and the two flags default to false so that
// most cases can leave them out.
struct TCheckRow
{
    std::uint32_t stockItem;
    double quantity;
    double available;
    bool selected = false;
    bool deleted = false;
};

struct TCheckCase
{
    const char* name;
    std::vector<TCheckRow> rows;
    bool clamp;
    bool selectedOnly;
    bool expectedResult;
    // This and the next vector need one entry per row, in row order, because the test reads them
    // by row index.
    std::vector<bool> expectedShortage;
    std::vector<double> expectedQuantity;
};

class StockCheckTest : public GxdataspaceTest::StockRecordsFixture, public ::testing::WithParamInterface<TCheckCase>
{
};

TEST_P(StockCheckTest, ConsumesAvailabilityPerStockItemInListOrder)
{
    const TCheckCase& c = GetParam();
    for (const TCheckRow& r : c.rows) {
        TMaterial& row = AddRow("p", r.quantity, r.stockItem, r.available);
        row.SetSelected(r.selected);
        row.SetDeleted(r.deleted);
        // A flag from an earlier check that rows not taking part must keep.
        row.shortage = true;
    }
    EXPECT_EQ(rows.CheckStockQuantities(c.clamp, c.selectedOnly), c.expectedResult);
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Row(static_cast<int>(i)).shortage, c.expectedShortage[i]);
        // Also checked without clamp, where the quantities must come out as they went in.
        EXPECT_DOUBLE_EQ(Row(static_cast<int>(i)).GetQuantity(), c.expectedQuantity[i]);
    }
    // The check works on values already in the rows and sends no request.
    EXPECT_TRUE(connection.client.posts.empty());
}

// Since all flags start as true, an expected true can mean either short or left alone. In
// "SecondRowClamped", 3 of 5 leaves 2, so the second row's 4 becomes 2. In "DeletedRowsLeftAlone"
// the deleted row uses up nothing, so the other row still finds its full 5.
const TCheckCase CheckCases[] = {
    {"SecondRowShort", {{7, 3, 5}, {7, 4, 5}}, false, false, false, {false, true}, {3, 4}},
    {"SecondRowClamped", {{7, 3, 5}, {7, 4, 5}}, true, false, false, {false, true}, {3, 2}},
    {"AfterShortageAllShort", {{7, 5, 3}, {7, 4, 3}, {7, 0, 3}}, true, false, false, {true, true, false}, {3, 0, 0}},
    {"OtherStockItemsApart", {{7, 3, 3}, {8, 2, 2}, {7, 1, 3}}, false, false, false, {false, false, true}, {3, 2, 1}},
    {"AvailabilityOfFirstRowCounts", {{7, 1, 2}, {7, 1, 100}}, false, false, true, {false, false}, {1, 1}},
    {"RowsWithoutStockItemLeftAlone", {{0, 9, 0}, {7, 1, 1}}, false, false, true, {true, false}, {9, 1}},
    {"DeletedRowsLeftAlone", {{7, 5, 5, false, true}, {7, 5, 5}}, false, false, true, {true, false}, {5, 5}},
    {"OnlySelected", {{7, 5, 5, false}, {7, 5, 5, true}}, false, true, true, {true, false}, {5, 5}},
    {"AllCovered", {{1, 1.5, 3}, {1, 1.5, 3}}, true, false, true, {false, false}, {1.5, 1.5}},
};

// The case names become part of the test names, so they must be unique and keep to letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Cases, StockCheckTest, ::testing::ValuesIn(CheckCases),
                         [](const auto& test) { return std::string(test.param.name); });

using StockCheckReference = GxdataspaceTest::StockRecordsFixture;

// Many rows over few stock items against a reference that keeps what is left per stock item.
TEST_F(StockCheckReference, MatchesReferenceOnGeneratedRows)
{
    // Stock item 3 has nothing available, so any quantity above 0 on it is short.
    std::map<std::uint32_t, double> available = {{1, 10}, {2, 3.5}, {3, 0}};
    std::vector<std::pair<std::uint32_t, double>> generated;
    // A fixed seed gives the same 60 rows in each run, and the unsigned arithmetic wraps in a
    // defined way.
    unsigned seed = 12345;
    for (int i = 0; i < 60; ++i) {
        seed = seed * 1103515245u + 12345u;
        const std::uint32_t item = 1 + (seed >> 16) % 3;
        // Quantities run from 0 to 3 in halves. Halves are exact in binary, so both calculations
        // compare equal values without rounding differences.
        const double quantity = static_cast<double>((seed >> 8) % 7) / 2;
        generated.emplace_back(item, quantity);
        AddRow("p", quantity, item, available[item]);
    }
    std::map<std::uint32_t, double> left = available;
    bool expected = true;
    std::vector<bool> shortages;
    for (const auto& [item, quantity] : generated) {
        const bool shortRow = quantity > left[item];
        // A short row uses up the rest, so later rows of that item are covered only with quantity
        // 0.
        left[item] = shortRow ? 0 : left[item] - quantity;
        shortages.push_back(shortRow);
        expected = expected && !shortRow;
    }
    EXPECT_EQ(rows.CheckStockQuantities(false, false), expected);
    for (int i = 0; i < 60; ++i)
        EXPECT_EQ(Row(i).shortage, shortages[static_cast<std::size_t>(i)]) << i;
}

} // namespace
