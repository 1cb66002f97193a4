// The orders list's red rule as a table: an unfinished order due within the days is red; a finished
// one, an offer, one without a date, a selected row, and with 0 days one due today are not; an order
// past its date stays red until it is finished; nothing is red while the highlighting is off. Also
// the orders list's widths: twelve shown columns, fifteen with the object history, each summing to 1;
// and Clone and "Invoices..." offered for exactly one selected row, the latter only with an invoice
// editor.
#include "client/warehouse/rules/InventoryListRules.h"
#include "client/warehouse/rules/OrdersListRules.h"
#include "shared/foundation/dates/DateTimeCore.h"
#include "shared/protocol/OrderListViews.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

using namespace Clientwarehouse;

// 2026-12-28 at 10:30, so that dates of other days compare by their day only.
const Velmocommons::TDateTime Today = *Velmocommons::TryEncodeDate(2026, 12, 28) + 0.4375;
const Velmocommons::TDateTime Midnight = *Velmocommons::TryEncodeDate(2026, 12, 28);

struct TRedCase
{
    const char* name;
    TOrderListRow row;
    TOverdueHighlight highlight;
    bool red;
};

TEST(OrdersListRulesTest, RedRowsAreUnfinishedOrdersDueWithinTheDays)
{
    using enum TOrderProgress;
    const TOverdueHighlight threeDays{true, 3};
    const TRedCase cases[] = {
        {"due the day after tomorrow", {Midnight + 2, 8, Working}, threeDays, true},
        {"awaiting, due the day after tomorrow", {Midnight + 2, 8, Awaiting}, threeDays, true},
        {"due in three days", {Midnight + 3, 8, Working}, threeDays, false},
        {"finished", {Midnight + 2, 8, Finished}, threeDays, false},
        {"an offer", {Midnight + 2, 4, Working}, threeDays, false},
        {"a draft", {Midnight + 2, 1, Working}, threeDays, false},
        {"cancelled", {Midnight + 2, 256, Working}, threeDays, false},
        {"no completion date", {0, 8, Working}, threeDays, false},
        {"selected", {Midnight + 2, 8, Working, true}, threeDays, false},
        {"past due", {Midnight - 30, 8, Working}, threeDays, true},
        {"past due but finished", {Midnight - 30, 8, Finished}, threeDays, false},
        {"0 days, due yesterday", {Midnight - 1, 8, Working}, {true, 0}, true},
        {"0 days, due today", {Midnight, 8, Working}, {true, 0}, false},
        {"0 days, due later today", {Midnight + 0.9, 8, Working}, {true, 0}, false},
        {"no progress column value", {Midnight + 1, 8, std::nullopt}, threeDays, true},
        {"highlighting off", {Midnight - 30, 8, Working}, {false, 3}, false},
    };
    for (const TRedCase& test : cases)
        EXPECT_EQ(IsOverdueOrder(test.row, test.highlight, Today), test.red) << test.name;
}

struct TActionCase
{
    std::size_t selected;
    bool invoicesEditable;
    bool clone;
    bool invoiceGroup;
};

TEST(OrdersListRulesTest, CloneAndInvoicesWorkOnExactlyOneSelectedRow)
{
    const TActionCase cases[] = {
        {0, true, false, false}, {1, true, true, true},   {2, true, false, false},
        {1, false, true, false}, {0, false, false, false}, {5, false, false, false},
    };
    for (const TActionCase& test : cases) {
        const TOrdersListActionStates states = OrdersListActionStates(test.selected, test.invoicesEditable);
        EXPECT_EQ(states.clone, test.clone) << test.selected << " selected, editor " << test.invoicesEditable;
        EXPECT_EQ(states.invoiceGroup, test.invoiceGroup)
            << test.selected << " selected, editor " << test.invoicesEditable;
    }
}

TEST(OrdersListRulesTest, TheWidthsCoverTwelveColumnsOrFifteenWithHistory)
{
    const std::pair<bool, std::size_t> counts[] = {{false, 12}, {true, 15}};
    for (const auto& [history, count] : counts) {
        const std::vector<double> widths = ScaledViewWidths(Protocol::OrderListViews::Orders, history);
        ASSERT_EQ(widths.size(), count);
        EXPECT_NEAR(std::accumulate(widths.begin(), widths.end(), 0.0), 1.0, 1e-9);
    }
    EXPECT_NEAR(ScaledViewWidths(Protocol::OrderListViews::Orders, false)[3], 0.16 / 1.2, 1e-9);
}

} // namespace
