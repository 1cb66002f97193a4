// The cells of the invoices list by table: colours, overdue rows, the texts in place of values and
// the fiscal receipt box.
#include "client/invoicelists/display/InvoiceCellLook.h"

#include "InvoiceRows.h"

#include "shared/foundation/dates/DateTimeCore.h"
#include "shared/foundation/values/DbValueUtils.h"

#include <gtest/gtest.h>

namespace {

using namespace Clientinvoicelists;
using InvoiceListsTest::FillRows;

// A fixed day keeps every due date in these tests independent of the clock. The date is valid, so
// the result of TryEncodeDate can be dereferenced without a check.
const Velmocommons::TDateTime Today = *Velmocommons::TryEncodeDate(2024, 3, 10);

// The offset is in days from Today: Day(-1) is the SQL text of 9 March 2024, Day(0) that of 10
// March.
std::string Day(int offset)
{
    return Velmocommons::DateToSqlText(Today + offset);
}

// Each case asks the rule itself and the look of the number cell, so the two cannot drift apart.
// The same row is then asked again with other flags and settings to show that the overdue colour
// gives way.
TEST(InvoiceCellLook, OverdueRows)
{
    struct TCase
    {
        const char* name;
        std::string due;
        std::string remaining;
        std::string stores;
        std::string duplicate;
        // The day count at which a row becomes overdue: a due date one day back is overdue with 1,
        // one two days back is not yet overdue with 3, and with 0 a row is overdue on the due day
        // itself.
        std::uint32_t days;
        bool overdue;
    };
    // The first four cases move the date limit and the rest each take away one condition. Those
    // start five days late with one day allowed, or without a due date, so the changed field alone
    // explains the false.
    const TCase cases[] = {
        {"due yesterday, one day allowed", Day(-1), "10.000000", "1", "0", 1, true},
        {"due today, no day allowed", Day(0), "10.000000", "1", "0", 0, true},
        {"due today, one day allowed", Day(0), "10.000000", "1", "0", 1, false},
        {"due two days ago, three allowed", Day(-2), "10.000000", "1", "0", 3, false},
        {"nothing remaining", Day(-5), "0.000000", "1", "0", 1, false},
        {"no due date", "", "10.000000", "1", "0", 0, false},
        {"payments not stored", Day(-5), "10.000000", "0", "0", 1, false},
        {"a duplicate", Day(-5), "10.000000", "1", "1", 1, false},
    };
    for (const TCase& c : cases) {
        Datacore::TSelectResult result;
        // Texts are matched to columns by position: number, due date, remaining, stores payments,
        // duplicate. A change of order here must be made in both lists.
        FillRows(result, {1793, 2794, 2710, 1859, 1799},
                 {{"FV/1", c.due, c.remaining, c.stores, c.duplicate}});
        const Datacore::TSelectRecord& row = *result.GetRecord(0);
        EXPECT_EQ(IsOverdueRow(row, c.days, Today), c.overdue) << c.name;
        TInvoiceListLookSettings settings{1, true, c.days, Today};
        EXPECT_EQ(InvoiceCellLook(row, 1793, settings, false, true).colour,
                  c.overdue ? TCellColour::Overdue : TCellColour::Kind)
            << c.name;
        // Selected rows and a list without highlighting keep their colours.
        EXPECT_EQ(InvoiceCellLook(row, 1793, settings, true, false).colour, TCellColour::Kind) << c.name;
        // The settings object is reused with one field changed, so a different colour can come
        // from nothing but the highlighting switch.
        settings.highlightOverdue = false;
        EXPECT_EQ(InvoiceCellLook(row, 1793, settings, false, true).colour, TCellColour::Kind) << c.name;
    }
    // Five days late with 10 remaining and no day allowed, this row has the dates and amount of an
    // overdue one. The result lacks columns 1859 and 1799, though, and the expected answer is then
    // false.
    Datacore::TSelectResult withoutFlag;
    FillRows(withoutFlag, {2794, 2710}, {{Day(-5), "10.000000"}});
    EXPECT_FALSE(IsOverdueRow(*withoutFlag.GetRecord(0), 0, Today));
}

// The row has kind 4. In view 0 the colour follows the row's own kind, so 4 is expected; in view 1
// the view's kind wins and gives 1, although the row still says 4.
TEST(InvoiceCellLook, KindColours)
{
    Datacore::TSelectResult result;
    FillRows(result, {1792, 1793}, {{"4", "KOR/1"}});
    const Datacore::TSelectRecord& row = *result.GetRecord(0);
    const TInvoiceListLookSettings all{0, false, 1, Today};
    EXPECT_EQ(InvoiceCellLook(row, 1793, all, false, true).colourKind, 4u);
    const TInvoiceListLookSettings vat{1, false, 1, Today};
    EXPECT_EQ(InvoiceCellLook(row, 1793, vat, false, true).colourKind, 1u);
    // The list's own colour needs both last arguments true; with the second of them false the row
    // keeps its kind colour.
    EXPECT_EQ(InvoiceCellLook(row, 1793, all, true, true).colour, TCellColour::List);
    EXPECT_EQ(InvoiceCellLook(row, 1793, all, true, false).colour, TCellColour::Kind);
}

TEST(InvoiceCellLook, TextsInPlaceOfValues)
{
    struct TCase
    {
        const char* name;
        std::vector<std::string> row;
        std::uint32_t column;
        // An empty optional means that no text replaces the value and the cell shows what the
        // result holds.
        std::optional<std::string> text;
    };
    // Columns: kind, number, duplicate, order id, order number, scope, scope text, stores payments,
    // paid, due date.
    const std::vector<std::uint32_t> columns{1792, 1793, 1799, 1867, 1917, 1868, 1918, 1859, 2709, 2794};
    // For an empty order number the kind and the order id decide the text: kind 8 gives "n/a",
    // kind 1 with id 0 gives "-", and kind 1 with id 7 gives "(deleted)". Payment cells turn into
    // a dash for either reason alone, payments not stored or a duplicate.
    const TCase cases[] = {
        {"internal invoice order", {"8", "W/1", "0", "0", "", "0", "", "1", "1.0", Day(0)}, 1917, "n/a"},
        {"internal invoice scope", {"8", "W/1", "0", "0", "", "0", "", "1", "1.0", Day(0)}, 1918, "n/a"},
        {"VAT without order", {"1", "FV/1", "0", "0", "", "0", "", "1", "1.0", Day(0)}, 1917, "-"},
        {"VAT without scope", {"1", "FV/1", "0", "0", "", "0", "", "1", "1.0", Day(0)}, 1918, "-"},
        {"order deleted", {"1", "FV/1", "0", "7", "", "1", "Total", "1", "1.0", Day(0)}, 1917, "(deleted)"},
        {"order shown",
         {"1", "FV/1", "0", "7", "ZAM/7", "1", "Total", "1", "1.0", Day(0)},
         1917,
         std::nullopt},
        {"scope shown",
         {"1", "FV/1", "0", "7", "ZAM/7", "1", "Total", "1", "1.0", Day(0)},
         1918,
         std::nullopt},
        {"duplicate number",
         {"1", "FV/1", "1", "0", "", "0", "", "1", "1.0", Day(0)},
         1793,
         "FV/1 (duplicate)"},
        {"plain number", {"1", "FV/1", "0", "0", "", "0", "", "1", "1.0", Day(0)}, 1793, std::nullopt},
        {"payments not stored", {"1", "FV/1", "0", "0", "", "0", "", "0", "1.0", Day(0)}, 2709, "-"},
        {"payments stored", {"1", "FV/1", "0", "0", "", "0", "", "1", "1.0", Day(0)}, 2709, std::nullopt},
        {"payments of a duplicate", {"1", "FV/1", "1", "0", "", "0", "", "1", "1.0", Day(0)}, 2709, "-"},
        {"no due date", {"1", "FV/1", "0", "0", "", "0", "", "1", "1.0", ""}, 2794, "n/a"},
        {"due date", {"1", "FV/1", "0", "0", "", "0", "", "1", "1.0", Day(0)}, 2794, std::nullopt},
    };
    for (const TCase& c : cases) {
        Datacore::TSelectResult result;
        FillRows(result, columns, {c.row});
        const TInvoiceCellLook look =
            InvoiceCellLook(*result.GetRecord(0), c.column, {0, false, 1, Today}, false, true);
        EXPECT_EQ(look.text, c.text) << c.name;
    }
}

// Before, the sums added a duplicate's remaining amount, and that of a document keeping no payments.
TEST(InvoiceCellLook, PaymentCellsShownAsADashAddNothingToTheSums)
{
    struct TCase
    {
        const char* name;
        std::string stores;
        std::string duplicate;
        std::uint32_t column;
        // False for the paid and remaining columns when the row keeps no payments or is a
        // duplicate. The number column of a duplicate still answers true, so the exclusion belongs
        // to the payment cells and not to the whole row.
        bool adds;
    };
    // Columns: number, stores payments, duplicate, paid, remaining.
    const TCase cases[] = {
        {"remaining of a plain invoice", "1", "0", 2710, true},
        {"paid of a plain invoice", "1", "0", 2709, true},
        {"remaining of a duplicate", "1", "1", 2710, false},
        {"paid of a duplicate", "1", "1", 2709, false},
        {"number of a duplicate", "1", "1", 1793, true},
        {"remaining without payments kept", "0", "0", 2710, false},
    };
    for (const TCase& c : cases) {
        Datacore::TSelectResult result;
        FillRows(result, {1793, 1859, 1799, 2709, 2710}, {{"FV/1", c.stores, c.duplicate, "1.0", "2.0"}});
        EXPECT_EQ(AddsToSums(*result.GetRecord(0), c.column), c.adds) << c.name;
    }
}

// Both rows have the same column, and the value "1" or "0" sets the tick.
TEST(InvoiceCellLook, FiscalReceiptBoxAndAbsentColumns)
{
    Datacore::TSelectResult result;
    FillRows(result, {1793, 2711}, {{"FV/1", "1"}, {"FV/2", "0"}});
    const TInvoiceListLookSettings settings{1, false, 1, Today};
    const TInvoiceCellLook ticked = InvoiceCellLook(*result.GetRecord(0), 2711, settings, false, true);
    EXPECT_TRUE(ticked.checkBox);
    EXPECT_TRUE(ticked.checked);
    EXPECT_FALSE(InvoiceCellLook(*result.GetRecord(1), 2711, settings, false, true).checked);
    // The order number of a result without order ids keeps its value; an absent column is left alone.
    Datacore::TSelectResult noOrders;
    // Without column 1867 an empty order number could mean no order or a deleted one, so no text
    // is put in its place.
    FillRows(noOrders, {1793, 1917}, {{"FV/1", ""}});
    EXPECT_FALSE(InvoiceCellLook(*noOrders.GetRecord(0), 1917, settings, false, true).text.has_value());
    EXPECT_FALSE(InvoiceCellLook(*noOrders.GetRecord(0), 2710, settings, false, true).text.has_value());
}

} // namespace
