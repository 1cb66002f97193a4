// The layout choice of the items table with its thresholds, and the column plans it leads to.

#include "client/printouts/invoice/ItemsTablePlan.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace Docoutput;
using Velmocommons::Currency;

namespace {

// Whole hundredths as an amount: 9999999 is 99 999.99.
Currency Hundredths(std::int64_t value)
{
    return Currency::FromScaled(value * 100);
}

struct TLayoutCase
{
    bool Simplified;
    unsigned Mode;
    bool RecalcPrinted;
    std::int64_t Largest; // hundredths
    TItemsLayout Layout;
    bool ReducedFont;
};

class ItemsLayoutChoice : public testing::TestWithParam<TLayoutCase>
{
};

TEST_P(ItemsLayoutChoice, FollowsModeAndLargestTotal)
{
    const TLayoutCase& c = GetParam();
    EXPECT_EQ(ChooseItemsLayout(c.Simplified, c.Mode, c.RecalcPrinted, Hundredths(c.Largest)), c.Layout);
    EXPECT_EQ(UsesReducedTableFont(c.RecalcPrinted, Hundredths(c.Largest)), c.ReducedFont);
}

INSTANTIATE_TEST_SUITE_P(
    Thresholds, ItemsLayoutChoice,
    testing::Values(TLayoutCase{true, 2, false, 10000000, TItemsLayout::Simplified, false},
                    // Simplified is a gross-mode layout only.
                    TLayoutCase{true, 1, false, 100, TItemsLayout::Normal, false},
                    TLayoutCase{true, 3, false, 10000000, TItemsLayout::WideAmounts, false},
                    TLayoutCase{false, 1, false, 0, TItemsLayout::Normal, false},
                    TLayoutCase{false, 1, false, 9999999, TItemsLayout::Normal, false},
                    TLayoutCase{false, 1, false, 10000000, TItemsLayout::WideAmounts, false},
                    TLayoutCase{false, 3, true, 99999, TItemsLayout::Normal, true},
                    TLayoutCase{false, 3, true, 100000, TItemsLayout::WideAmounts, true},
                    TLayoutCase{false, 2, false, 99999990, TItemsLayout::WideAmounts, false},
                    TLayoutCase{false, 2, false, 99999991, TItemsLayout::WideAmounts, true}));

struct TPlanCase
{
    TItemsLayout Layout;
    bool Discount;
    unsigned Mode;
    std::size_t Columns;
    double WidthSum;
    std::vector<double> Summary;
};

class ItemsColumnPlans : public testing::TestWithParam<TPlanCase>
{
};

TEST_P(ItemsColumnPlans, HaveTheirColumnsAndSummaryWidths)
{
    const TPlanCase& c = GetParam();
    const TItemsColumnPlan plan = MakeItemsColumnPlan(c.Layout, c.Discount, c.Mode);
    ASSERT_EQ(plan.Columns.size(), c.Columns);
    double sum = 0;
    for (const auto& column : plan.Columns)
        sum += column.Width;
    EXPECT_NEAR(sum, c.WidthSum, 1e-9);
    EXPECT_EQ(plan.SummaryWidths, c.Summary);
    // Number centred, name left, the last money column right (the rate is centred).
    EXPECT_EQ(plan.Columns.front().Align, TAlignment::taCenter);
    EXPECT_EQ(plan.Columns[1].Align, TAlignment::taLeftJustify);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, ItemsColumnPlans,
    testing::Values(TPlanCase{TItemsLayout::Simplified, true, 2, 4, 1.0, {0, 0.15, 0.12, 0.15}},
                    TPlanCase{TItemsLayout::Normal, false, 1, 7, 0.80, {0, 0.10, 0.09, 0.10, 0.10}},
                    TPlanCase{TItemsLayout::Normal, true, 2, 8, 0.83, {0, 0.10, 0.09, 0.10, 0.10}},
                    TPlanCase{TItemsLayout::WideAmounts, false, 1, 7, 0.76, {0, 0.12, 0.08, 0.12, 0.12}},
                    TPlanCase{TItemsLayout::WideAmounts, true, 3, 10, 1.03, {}},
                    TPlanCase{TItemsLayout::Normal, false, 3, 9, 1.0, {}}));

} // namespace
