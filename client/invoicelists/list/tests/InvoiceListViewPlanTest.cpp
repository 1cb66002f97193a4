// The view plans of the invoices list by table: query and object type per view, the parameters
// the switches set, the column groups and the scaled widths.
#include "client/invoicelists/list/InvoiceListViewPlan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace {

using namespace Clientinvoicelists;

// The order of the four switches is payments, order, accounting, object history. The tables below
// fill them by position, so a reordering of the fields would change what the cases mean without a
// compile error.
constexpr TInvoiceListSwitches AllOn{true, true, true, true};

TEST(InvoiceListViewPlan, QueryAndObjectTypePerView)
{
    // Both arrays are indexed by the view code, so a new view needs an entry in each at the same
    // position. View 0, which lists all kinds, has object type 0.
    const std::int32_t queries[] = {35, 25, 26, 29, 33, 32, 27, 31, 28, 30, 34};
    const std::uint32_t types[] = {0, 28, 28, 45, 44, 58, 28, 32, 28, 35, 38};
    for (std::uint32_t code = 0; code < InvoiceListViewCount; ++code) {
        const TInvoiceListViewPlan plan = PlanInvoiceListView(code, {}, "", "");
        EXPECT_EQ(plan.queryId, queries[code]) << code;
        EXPECT_EQ(plan.objectType, types[code]) << code;
    }
    // The count itself is the first code past the end, and it is refused with an exception instead
    // of an empty plan.
    EXPECT_THROW(PlanInvoiceListView(InvoiceListViewCount, {}, "", ""), std::out_of_range);
}

// Positions count from zero. Payments sets parameter 3, order 6 and accounting 8, while the two
// dates pass unchanged into 1 and 2. The object history has no parameter here: its row equals the
// one with no switches.
TEST(InvoiceListViewPlan, SwitchesSetParametersThreeSixAndEight)
{
    struct TCase
    {
        TInvoiceListSwitches switches;
        std::vector<std::string> parameters;
    };
    const TCase cases[] = {
        {{}, {"", "45292", "45322", "0", "0", "0", "0", "0", "0"}},
        {{true, false, false, false}, {"", "45292", "45322", "1", "0", "0", "0", "0", "0"}},
        {{false, true, false, false}, {"", "45292", "45322", "0", "0", "0", "1", "0", "0"}},
        {{false, false, true, false}, {"", "45292", "45322", "0", "0", "0", "0", "0", "1"}},
        {{false, false, false, true}, {"", "45292", "45322", "0", "0", "0", "0", "0", "0"}},
        {AllOn, {"", "45292", "45322", "1", "0", "0", "1", "0", "1"}},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(PlanInvoiceListView(1, c.switches, "45292", "45322").parameters, c.parameters);
    }
}

TEST(InvoiceListViewPlan, WidthsSumToOneForEveryViewAndSwitch)
{
    for (std::uint32_t code = 0; code < InvoiceListViewCount; ++code) {
        // Four bits give the 16 combinations of the switches. For example, bits = 5 turns on
        // payments and accounting.
        for (int bits = 0; bits < 16; ++bits) {
            const TInvoiceListSwitches switches{(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0, (bits & 8) != 0};
            const TInvoiceListViewPlan plan = PlanInvoiceListView(code, switches, "", "");
            // Widths are matched to columns by position, so the two lists must have the same
            // length.
            ASSERT_EQ(plan.widths.size(), plan.shownColumns.size());
            EXPECT_NEAR(std::accumulate(plan.widths.begin(), plan.widths.end(), 0.0), 1.0, 1e-12) << code;
            for (const std::uint32_t column : plan.shownColumns) {
                // A column in both sets would get a width although the list hides it, and the
                // visible widths would no longer fill the whole.
                EXPECT_FALSE(plan.hiddenColumns.contains(column)) << code << " " << column;
            }
        }
    }
}

TEST(InvoiceListViewPlan, GroupsAddTheirColumns)
{
    struct TCase
    {
        std::uint32_t code;
        TInvoiceListSwitches switches;
        std::size_t columns;
    };
    // Groups differ by view. View 1 grows from 13 to 17 with the four payment columns. View 0 with
    // all switches gains 13: two for the order, four for accounting and seven from payments and
    // history. View 10 stays at 6, since the payments switch adds no column there.
    const TCase cases[] = {
        {0, {}, 13}, {0, AllOn, 26},
        {1, {}, 13}, {1, {true, false, false, false}, 17},
        {3, {}, 11}, {3, {true, false, false, true}, 18},
        {4, {}, 5},  {4, AllOn, 9},
        {10, {}, 6}, {10, {true, false, false, false}, 6},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(PlanInvoiceListView(c.code, c.switches, "", "").shownColumns.size(), c.columns) << c.code;
    }
    // The remaining amount shows without the payments switch: a part-paid invoice is never hidden.
    const std::vector<std::uint32_t> payment{2795, 2794, 1194, 2709};
    const TInvoiceListViewPlan off = PlanInvoiceListView(1, {}, "", "");
    for (const std::uint32_t column : payment) {
        EXPECT_EQ(std::ranges::count(off.shownColumns, column), 0) << column;
    }
    EXPECT_EQ(std::ranges::count(off.shownColumns, 2710u), 1);
    const TInvoiceListViewPlan history = PlanInvoiceListView(1, {false, false, false, true}, "", "");
    // The history columns close the list, after the other groups. Both iterators come from the
    // same plan, which must hold at least three columns for the step back from the end.
    EXPECT_EQ(std::vector<std::uint32_t>(history.shownColumns.end() - 3, history.shownColumns.end()),
              (std::vector<std::uint32_t>{27, 28, 30}));
}

// What the order (O) and accounting (A) switches add to each view, where the view shows them.
TEST(InvoiceListViewPlan, OrderAndAccountingGroupsPerView)
{
    const std::vector<std::uint32_t> order{1917, 1918};
    const std::vector<std::uint32_t> accounting{1855, 1858, 1881, 1879};
    const std::vector<std::uint32_t> both{1917, 1918, 1855, 1858, 1881, 1879};
    const std::vector<std::uint32_t> none;
    struct TCase
    {
        // Columns gained with one switch on, then with both. An empty list means that the view
        // ignores the switch: view 4 takes 1917 from the order group and no accounting column.
        std::uint32_t code;
        std::vector<std::uint32_t> withOrder;
        std::vector<std::uint32_t> withAccounting;
        std::vector<std::uint32_t> withBoth;
        // The shown column the groups follow.
        std::uint32_t after;
    };
    const TCase cases[] = {
        {0, order, accounting, both, 2550},       {1, order, accounting, both, 2550},
        {2, order, accounting, both, 2550},       {3, none, none, none, 0},
        {4, {1917}, none, {1917}, 2550},          {5, order, accounting, both, 2550},
        {6, order, accounting, both, 2550},       {7, none, none, none, 0},
        {8, none, accounting, accounting, 2550},  {9, order, accounting, both, 2550},
        {10, none, accounting, accounting, 1795},
    };
    // Finds what the switches add by taking the plan without switches away from the plan with
    // them. The result keeps the order of the second plan, so the comparisons below also prove
    // that the order group comes before the accounting group.
    const auto added = [](std::uint32_t code, const TInvoiceListSwitches& switches) {
        const std::vector<std::uint32_t> plain = PlanInvoiceListView(code, {}, "", "").shownColumns;
        std::vector<std::uint32_t> result;
        // The loop binds to a member of the returned plan, which keeps that temporary plan alive
        // until the loop ends.
        for (const std::uint32_t column : PlanInvoiceListView(code, switches, "", "").shownColumns) {
            if (std::ranges::count(plain, column) == 0) {
                result.push_back(column);
            }
        }
        return result;
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(added(c.code, {false, true, false, false}), c.withOrder) << c.code;
        EXPECT_EQ(added(c.code, {false, false, true, false}), c.withAccounting) << c.code;
        EXPECT_EQ(added(c.code, {false, true, true, false}), c.withBoth) << c.code;
        // Views 3 and 7 show neither group, so there is no first added column to look up, and the
        // 0 in their table rows is not used.
        if (!c.withBoth.empty()) {
            const std::vector<std::uint32_t> shown =
                PlanInvoiceListView(c.code, {false, true, true, false}, "", "").shownColumns;
            const auto first = std::ranges::find(shown, c.withBoth.front());
            // The next line reads the column before the found one, which doesn't exist if the
            // group opens the list. In view 10, for example, 1855 must be preceded by 1795.
            ASSERT_NE(first, shown.begin()) << c.code;
            EXPECT_EQ(*(first - 1), c.after) << c.code;
        }
    }
}

TEST(InvoiceListViewPlan, AllKindsWithEveryGroupScalesTheRawWidths)
{
    const TInvoiceListViewPlan plan = PlanInvoiceListView(0, AllOn, "", "");
    ASSERT_EQ(plan.widths.size(), 26u);
    // The raw widths of the 26 columns total 3.4, so the first, 0.12 raw, becomes about 0.0353. A
    // change to any raw width in this view changes the divisor and with it this value.
    EXPECT_NEAR(plan.widths.front(), 0.12 / 3.4, 1e-12);
}

TEST(InvoiceListViewPlan, CorrectingNoteWidthsKeepTheirProportions)
{
    const TInvoiceListViewPlan plan = PlanInvoiceListView(4, {}, "", "");
    EXPECT_EQ(plan.shownColumns, (std::vector<std::uint32_t>{1793, 1795, 642, 422, 2550}));
    // Four columns of 0.2 and one of 0.4 make a raw total of 1.2. A single share is then about
    // 0.1667 and the fourth column, 422, gets about 0.3333, so the five still sum to 1.
    const double share = 0.2 / 1.2;
    const std::vector<double> expected{share, share, share, 2 * share, share};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(plan.widths[i], expected[i], 1e-12) << i;
    }
}

TEST(InvoiceListViewPlan, OnlyTheRrViewHidesTheCustomerName)
{
    // These columns are hidden in each view, even with all the switches on. View 3 adds 422 to
    // them.
    const std::set<std::uint32_t> hidden{2701, 12, 1792, 2707, 1799, 1859, 1868, 1867};
    for (std::uint32_t code = 0; code < InvoiceListViewCount; ++code) {
        std::set<std::uint32_t> expected = hidden;
        if (code == 3) {
            expected.insert(422);
        }
        EXPECT_EQ(PlanInvoiceListView(code, AllOn, "", "").hiddenColumns, expected) << code;
    }
    // View 3 has 745 as its third shown column.
    EXPECT_EQ(PlanInvoiceListView(3, {}, "", "").shownColumns[2], 745u);
}

} // namespace
