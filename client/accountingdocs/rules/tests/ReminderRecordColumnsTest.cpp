// The reminder records' columns as tables: eight for a reminder, ten for a demand, the interest
// indexes of each kind, the rate cell by mode ("auto" in the statutory one), which cells are typed
// into, the sort menu's interest entries and the exchange sort (ascending, equal keys kept).
#include "client/accountingdocs/rules/ReminderRecordColumns.h"
#include "client/accountingdocs/rules/VindicationDocumentRules.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>

namespace {

using namespace Clientaccountingdocs;

TEST(ReminderRecordColumnsTest, ADemandAddsTheInterestColumns)
{
    struct TCase
    {
        std::uint32_t kind;
        std::size_t count;
        int rate;
        int amount;
    } const cases[] = {{14, 8, -1, -1}, {15, 10, 8, 9}};
    for (const TCase& c : cases) {
        const std::vector<TRecordColumn> columns = ReminderColumns(c.kind);
        ASSERT_EQ(columns.size(), c.count);
        const double sum = std::accumulate(columns.begin(), columns.end(), 0.0,
                                           [](double total, const TRecordColumn& column) { return total + column.width; });
        EXPECT_NEAR(sum, 1.0, 1e-12);
        const TReminderColumnIndexes indexes = ReminderColumnIndexes(c.kind);
        EXPECT_EQ(indexes.interestRate, c.rate);
        EXPECT_EQ(indexes.interestAmount, c.amount);
        EXPECT_EQ(indexes.delay, 7);
        EXPECT_STREQ(columns[static_cast<std::size_t>(indexes.delay)].key, "DELAY_COL");
        if (c.rate >= 0) {
            EXPECT_STREQ(columns[static_cast<std::size_t>(c.rate)].key, "INTERESTRATE_COL");
            EXPECT_STREQ(columns[static_cast<std::size_t>(c.amount)].key, "INTERESTAMOUNT_COL");
        }
    }
    // The shares of the table, scaled to the shown columns.
    EXPECT_NEAR(ReminderColumns(14)[1].width, 0.11 / 0.70, 1e-12);
    EXPECT_NEAR(ReminderColumns(15)[1].width, 0.11 / 0.86, 1e-12);
}

TEST(ReminderRecordColumnsTest, TheRateCellAndTheTypedCellsFollowTheMode)
{
    struct TCase
    {
        std::uint32_t mode;
        bool linked;
        std::string rate;
        bool numberTyped;
        bool rateTyped;
    } const cases[] = {
        {1, true, "7", false, false},
        {2, true, "13", false, true},
        {2, false, "13", true, true},
        {3, false, "auto", true, false},
        {3, true, "auto", false, false},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(InterestRateCell(c.mode, 0.13, 0.07), c.rate) << c.mode;
        const TRecordEditing editing = RecordEditing(c.linked, c.mode);
        EXPECT_EQ(editing.number, c.numberTyped) << c.mode << c.linked;
        EXPECT_EQ(editing.rate, c.rateTyped) << c.mode << c.linked;
    }
    // A rate shown with its decimals reads back as it was, whatever the regional separator.
    EXPECT_EQ(ReadInterestRate(InterestRateCell(2, 0.1234, 0.07)), 0.1234);
}

TEST(ReminderRecordColumnsTest, TheInterestSortEntriesAreADemandsAndTheRateNotStatutory)
{
    struct TCase
    {
        TRecordSortKey key;
        std::uint32_t kind;
        std::uint32_t mode;
        bool enabled;
    } const cases[] = {
        {TRecordSortKey::InterestRate, 14, 1, false},   {TRecordSortKey::InterestAmount, 14, 1, false},
        {TRecordSortKey::InterestRate, 15, 1, true},    {TRecordSortKey::InterestRate, 15, 2, true},
        {TRecordSortKey::InterestRate, 15, 3, false},   {TRecordSortKey::InterestAmount, 15, 3, true},
        {TRecordSortKey::Number, 14, 3, true},          {TRecordSortKey::Delay, 15, 3, true},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(ReminderSortEnabled(c.key, c.kind, c.mode), c.enabled) << static_cast<int>(c.key) << c.kind << c.mode;
    EXPECT_EQ(ReminderSortEntries().size(), 9u);
}

TEST(ReminderRecordColumnsTest, TheExchangeSortIsAscendingAndNeverSwapsEqualKeys)
{
    const auto less = [](int a, int b) { return a < b; };
    const auto apply = [](std::vector<int> keys, const std::vector<std::pair<int, int>>& swaps) {
        for (const auto& [i, j] : swaps)
            std::swap(keys[static_cast<std::size_t>(i)], keys[static_cast<std::size_t>(j)]);
        return keys;
    };
    struct TCase
    {
        std::vector<int> keys;
        std::vector<std::pair<int, int>> swaps;
    } const cases[] = {
        {{}, {}},
        {{1, 2, 3}, {}},
        {{2, 2, 2}, {}},
        {{3, 1, 2}, {{0, 1}, {1, 2}}},
        {{2, 1, 1}, {{0, 1}, {1, 2}}},
    };
    for (const TCase& c : cases) {
        const std::vector<std::pair<int, int>> swaps = ExchangeSortSwaps(c.keys, less);
        EXPECT_EQ(swaps, c.swaps);
        std::vector<int> sorted = c.keys;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(apply(c.keys, swaps), sorted);
    }
}

} // namespace
