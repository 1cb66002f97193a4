// The sum bans and the single-currency rule by table: which selected rows go into a sum.
#include "client/invoicelists/display/InvoiceSumBans.h"

#include "InvoiceRows.h"

#include <gtest/gtest.h>

namespace {

using namespace Clientinvoicelists;
using InvoiceListsTest::FillRows;
using InvoiceListsTest::Records;

// The rows of the selection (by position in the shown rows) that one column's sum counts.
std::vector<int> Counted(TInvoiceSumBans& bans, const std::vector<Datacore::TSelectRecord*>& shown,
                         const std::vector<int>& selected)
{
    // Counts remembers each shared number it has let through. Without a fresh start, a number
    // counted for the previous column would be refused in this one.
    bans.StartColumn();
    std::vector<int> counted;
    for (const int position : selected) {
        // Asking also marks the number as taken, so each row is asked once per column and the
        // order of the questions decides which row counts.
        if (bans.Counts(*shown[static_cast<std::size_t>(position)])) {
            counted.push_back(position);
        }
    }
    return counted;
}

// The first row that is asked counts, not the first one shown: with FV/7 shown twice and the
// second alone selected, that second row counts.
TEST(InvoiceSumBans, EachNumberCountsOnItsFirstSelectedRow)
{
    struct TCase
    {
        const char* name;
        std::vector<std::string> numbers;
        std::vector<int> selected;
        std::vector<int> counted;
    };
    // In the unsorted case the rows are asked from the last to the first. Row 4 takes A/1, row 3
    // has a number of its own, row 2 takes B/2, and rows 1 and 0 then find their numbers taken,
    // which leaves 4, 3, 2.
    const TCase cases[] = {
        {"different case is one number", {"FV/1/2024", "fv/1/2024", "FV/2/2024"}, {0, 1, 2}, {0, 2}},
        {"Polish letters in different case", {"FV/Ł/1", "fv/ł/1"}, {0, 1}, {0}},
        {"three equal rows", {"FV/5", "FV/5", "FV/5"}, {0, 1, 2}, {0}},
        {"a duplicate selected alone", {"FV/7", "FV/7", "FV/8"}, {1}, {1}},
        {"unsorted display", {"B/2", "A/1", "B/2", "C/3", "A/1"}, {4, 3, 2, 1, 0}, {4, 3, 2}},
        {"unique numbers", {"1", "2", "3"}, {0, 2}, {0, 2}},
    };
    for (const TCase& c : cases) {
        Datacore::TSelectResult result;
        std::vector<std::vector<std::string>> rows;
        for (const std::string& number : c.numbers) {
            rows.push_back({number, "100.000000"});
        }
        FillRows(result, {1793, 2705}, rows);
        const std::vector<Datacore::TSelectRecord*> shown = Records(result);
        TInvoiceSumBans bans;
        // Rebuild gets all shown rows, not the selection, because sharing is a matter of what is
        // shown.
        bans.Rebuild(shown);
        EXPECT_EQ(Counted(bans, shown, c.selected), c.counted) << c.name;
        // The next column starts afresh.
        EXPECT_EQ(Counted(bans, shown, c.selected), c.counted) << c.name;
    }
}

TEST(InvoiceSumBans, RebuildForgetsRowsNoLongerShown)
{
    Datacore::TSelectResult result;
    FillRows(result, {1793}, {{"FV/1"}, {"FV/1"}, {"FV/2"}});
    std::vector<Datacore::TSelectRecord*> shown = Records(result);
    TInvoiceSumBans bans;
    bans.Rebuild(shown);
    // The count is of shared numbers, not of rows: two rows with FV/1 make one.
    EXPECT_EQ(bans.BannedCount(), 1u);
    // This drops a pointer from the shown rows; the record itself stays in the result. FV/1 is now
    // on a single shown row and is no longer shared.
    shown.erase(shown.begin());
    bans.Rebuild(shown);
    EXPECT_EQ(bans.BannedCount(), 0u);
    EXPECT_EQ(Counted(bans, shown, {0, 1}), (std::vector<int>{0, 1}));
}

// Rows without the number column must not be taken for rows that share an empty number, or the
// second 1.0 would be lost from the sum.
TEST(InvoiceSumBans, ResultWithoutNumbersBansNothing)
{
    Datacore::TSelectResult result;
    FillRows(result, {2705}, {{"1.0"}, {"1.0"}});
    const std::vector<Datacore::TSelectRecord*> shown = Records(result);
    TInvoiceSumBans bans;
    bans.Rebuild(shown);
    EXPECT_EQ(Counted(bans, shown, {0, 1}), (std::vector<int>{0, 1}));
}

TEST(InvoiceSumBans, SingleCurrencyRule)
{
    struct TCase
    {
        const char* name;
        std::vector<std::string> currencies;
        std::vector<int> selected;
        bool single;
    };
    // Currency codes are compared exactly, unlike document numbers, so "PLN" and "pln" are two.
    // Rows with an empty value are passed over, and a selection of nothing but such rows still
    // gives true, while an empty selection gives false.
    const TCase cases[] = {
        {"one currency", {"PLN", "PLN", "EUR"}, {0, 1}, true},
        {"PLN and EUR", {"PLN", "PLN", "EUR"}, {0, 2}, false},
        {"case counts", {"PLN", "pln"}, {0, 1}, false},
        {"nothing selected", {"PLN"}, {}, false},
        {"one row", {"EUR"}, {0}, true},
        {"a row without a value", {"PLN", "", "PLN"}, {0, 1, 2}, true},
        {"only rows without a value", {"", ""}, {0, 1}, true},
    };
    for (const TCase& c : cases) {
        Datacore::TSelectResult result;
        std::vector<std::vector<std::string>> rows;
        for (const std::string& currency : c.currencies) {
            rows.push_back({currency});
        }
        // The rule is asked below without a column id, so it has to find the currency in this
        // column by default.
        FillRows(result, {326}, rows);
        const std::vector<Datacore::TSelectRecord*> all = Records(result);
        std::vector<Datacore::TSelectRecord*> selected;
        for (const int position : c.selected) {
            selected.push_back(all[static_cast<std::size_t>(position)]);
        }
        EXPECT_EQ(HasSingleCurrency(selected), c.single) << c.name;
    }
    Datacore::TSelectResult noCurrency;
    FillRows(noCurrency, {1793}, {{"A"}, {"B"}});
    // Two rows without a currency column behave like rows with empty values: nothing contradicts a
    // single currency.
    EXPECT_TRUE(HasSingleCurrency(Records(noCurrency)));
}

} // namespace
