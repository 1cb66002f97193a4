// The saved fiscal receipts' list by table: its commands by the selection and the warehouse right,
// the number column's padding, the order of the invoice's and the note's refusals, and the view's
// widths with and without the object history, each set summing to 1.
#include "client/invoicelists/list/FiscalReceiptListRules.h"
#include "client/invoicelists/list/InvoiceListViewPlan.h"
#include "shared/protocol/FiscalReceiptListViews.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>

namespace {

using namespace Clientinvoicelists;

// Three flags come back for a selection count and the write right. One selected row sets the first
// two, and the third also needs the right: (1, true) gives three true flags, (1, false) drops the
// last. With 0, 2 or 40 rows all three are off, whatever the right says.
TEST(FiscalReceiptListRules, CloneAndDrawingNeedExactlyOneRowAndTheNoteTheWarehouse)
{
    struct TCase
    {
        int selected;
        bool inventoryWrite;
        TFiscalReceiptListCommands commands;
    };
    const TCase cases[] = {
        {0, true, {false, false, false}},  {1, true, {true, true, true}},    {1, false, {true, true, false}},
        {2, true, {false, false, false}},  {40, true, {false, false, false}}, {0, false, {false, false, false}},
    };
    for (const auto& [selected, write, commands] : cases)
        EXPECT_EQ(FiscalReceiptListCommandsOf(selected, write), commands) << selected << " " << write;
}

// The checks run in a fixed order: invoiced, then a stock record count of 0, then an attached
// note, then stocks already updated. The first that applies gives the key, so {true, 0, true,
// true} fails all four and is still answered with the invoice key.
TEST(FiscalReceiptListRules, TheNoteIsRefusedInOrderForAnInvoiceTheGoodsAndAnEarlierMove)
{
    struct TCase
    {
        // Filled by position in the table: invoiced, stockRecords, attached, stocksUpdated.
        TReceiptGdnFacts facts;
        const char* key;
    };
    const TCase cases[] = {
        {{false, 2, false, false}, nullptr},
        {{true, 2, false, false}, "ErrorReceiptInvoiceAssociated"},
        {{true, 0, true, true}, "ErrorReceiptInvoiceAssociated"},
        {{false, 0, false, false}, "ErrorNoStockManagedProducts"},
        // No stock-managed product is named even before an existing note.
        {{false, 0, true, true}, "ErrorNoStockManagedProducts"},
        {{false, 1, true, false}, "ErrorGDNAlreadyExists"},
        {{false, 1, true, true}, "ErrorGDNAlreadyExists"},
        {{false, 1, false, true}, "ErrorStocksAlreadyUpdated"},
    };
    for (const auto& [facts, key] : cases) {
        const char* refusal = ReceiptGdnRefusalKey(facts);
        // Both sides become std::string so that the text is compared and not the pointers. A
        // std::string can't be built from a null pointer, so null is turned into "none" first.
        EXPECT_EQ(refusal == nullptr ? std::string("none") : std::string(refusal),
                  key == nullptr ? std::string("none") : std::string(key))
            << facts.invoiced << facts.stockRecords << facts.attached << facts.stocksUpdated;
    }
}

TEST(FiscalReceiptListRules, NumbersArePaddedToSixDigits)
{
    // Zeros go in front up to six characters: "42" gets four, an empty number becomes six zeros. A
    // number of seven digits is longer than the padding and comes back uncut.
    const std::pair<const char*, const char*> cases[] = {
        {"42", "000042"}, {"0", "000000"}, {"", "000000"}, {"123456", "123456"}, {"1234567", "1234567"},
    };
    for (const auto& [number, shown] : cases)
        EXPECT_EQ(PaddedReceiptNumber(number), shown) << number;
}

// The first argument says that an invoice exists, the second that the receipt is printed. (true,
// false) would fit both refusals, and the invoice wins.
TEST(FiscalReceiptListRules, AnInvoiceAlreadyDrawnIsNamedBeforeAnUnprintedReceipt)
{
    EXPECT_EQ(ReceiptInvoiceRefusal(true, false), TReceiptInvoiceRefusal::AlreadyInvoiced);
    EXPECT_EQ(ReceiptInvoiceRefusal(true, true), TReceiptInvoiceRefusal::AlreadyInvoiced);
    EXPECT_EQ(ReceiptInvoiceRefusal(false, false), TReceiptInvoiceRefusal::NotPrinted);
    EXPECT_EQ(ReceiptInvoiceRefusal(false, true), TReceiptInvoiceRefusal::None);
}

TEST(FiscalReceiptListRules, TheViewHasEightOrElevenWidthsSummingToOne)
{
    // The object history adds three columns, which takes the plan from 8 widths to 11. The scaling
    // has to be done again for the longer set, or the sum would pass 1.
    for (const auto& [history, count] : {std::pair{false, 8u}, std::pair{true, 11u}}) {
        const TInvoiceListViewPlan plan =
            PlanListViewColumns(Protocol::FiscalReceiptListViews::FiscalReceipts, {.objectsHistory = history});
        // This stops the test on a wrong count, because the lines below index into widths.
        ASSERT_EQ(plan.widths.size(), count) << history;
        EXPECT_NEAR(std::accumulate(plan.widths.begin(), plan.widths.end(), 0.0), 1.0, 1e-12) << history;
        // Date and time stays twice the number's share after scaling.
        EXPECT_NEAR(plan.widths[1], 2 * plan.widths[0], 1e-12) << history;
        EXPECT_EQ(plan.shownColumns.front(), 1757u);
    }
}

} // namespace
