// The shapes of a correction invoice's items table by mode and flags: which plan, how many columns
// of what total width, the summary's widths and the blank cell under the items before the totals.

#include "client/printouts/invoice/CorrectionTablePlan.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace Docoutput;

namespace {

// One row of the table: the arguments of MakeCorrectionShape, then what the functions that take
// the shape must return for it.
struct TCorrectionPlanCase
{
    const char* Name;
    // 1 is by net, 2 by gross and 3 mixed, as the names of the cases show.
    unsigned Mode;
    bool Simplified, Exempted, Margin, Discount;
    TCorrectionPlan Plan;
    // The mode the shape ends up with. It differs from Mode for margin corrections, which become 2
    // whatever they were stored with.
    unsigned LaidOutMode;
    std::size_t Columns;
    // The sum of the column widths before any scaling. It need not be 1: the regular net plan
    // gives 0.79, the mixed plan with a discount 1.03.
    double Width;
    // Empty for the mixed, exempted and margin shapes, whose plans carry no summary widths.
    std::vector<double> Summary;
    // Does not simply follow the column count: a discount column moves it from 6 to 7 in mixed
    // mode but leaves it at 5 in net mode.
    int TotalsOffset;
};

class CorrectionPlans : public testing::TestWithParam<TCorrectionPlanCase>
{
};

TEST_P(CorrectionPlans, FollowModeAndFlags)
{
    const TCorrectionPlanCase& c = GetParam();
    // The shape settles the mode and which flags count. The functions below take it instead of the
    // raw arguments, so they agree with one another.
    const TCorrectionShape shape =
        MakeCorrectionShape(c.Mode, c.Simplified, c.Exempted, c.Margin, c.Discount);
    EXPECT_EQ(ChooseCorrectionPlan(shape), c.Plan);
    EXPECT_EQ(shape.Mode, c.LaidOutMode);
    const TCorrectionColumnPlan plan = MakeCorrectionColumnPlan(shape);
    ASSERT_EQ(plan.Columns.size(), c.Columns);
    // Number, name and label, then one column per caption.
    EXPECT_EQ(CorrectionHeaderKeys(shape).size() + 3, c.Columns);
    const double width = std::accumulate(plan.Columns.begin(), plan.Columns.end(), 0.0,
                                         [](double sum, const auto& column) { return sum + column.Width; });
    // Adding decimal fractions as doubles leaves rounding errors, hence a tolerance here. The
    // summary widths are compared exactly, so they must come from the same literals.
    EXPECT_NEAR(width, c.Width, 1e-12);
    EXPECT_EQ(plan.SummaryWidths, c.Summary);
    EXPECT_EQ(CorrectionTotalsOffset(shape), c.TotalsOffset);
}

// Shared by the net and gross cases of the regular plan; the mixed ones expect an empty list.
const std::vector<double> RegularSummary = {0, 0.10, 0.08, 0.10, 0.10};

// In the regular plan a discount adds one column of 0.04: net goes from 8 columns and 0.79 to 9
// and 0.83, mixed from 10 and 0.99 to 11 and 1.03. The simplified, exempted and margin plans keep
// their columns with the discount flag set.
INSTANTIATE_TEST_SUITE_P(
    Shapes, CorrectionPlans,
    testing::Values(
        TCorrectionPlanCase{"Net", 1, false, false, false, false, TCorrectionPlan::Regular, 1, 8, 0.79,
                            RegularSummary, 5},
        TCorrectionPlanCase{"NetDiscount", 1, false, false, false, true, TCorrectionPlan::Regular, 1, 9, 0.83,
                            RegularSummary, 5},
        TCorrectionPlanCase{"Gross", 2, false, false, false, false, TCorrectionPlan::Regular, 2, 8, 0.79,
                            RegularSummary, 5},
        TCorrectionPlanCase{
            "Mixed", 3, false, false, false, false, TCorrectionPlan::Regular, 3, 10, 0.99, {}, 6},
        TCorrectionPlanCase{
            "MixedDiscount", 3, false, false, false, true, TCorrectionPlan::Regular, 3, 11, 1.03, {}, 7},
        // Simplified and exempted hold in gross mode only.
        TCorrectionPlanCase{"NetSimplified", 1, true, true, false, false, TCorrectionPlan::Regular, 1, 8,
                            0.79, RegularSummary, 5},
        TCorrectionPlanCase{
            "MixedExempted", 3, false, true, false, false, TCorrectionPlan::Regular, 3, 10, 0.99, {}, 6},
        TCorrectionPlanCase{"Simplified",
                            2,
                            true,
                            false,
                            false,
                            true,
                            TCorrectionPlan::Simplified,
                            2,
                            5,
                            1.00,
                            {0, 0.15, 0.12, 0.15},
                            5},
        TCorrectionPlanCase{
            "Exempted", 2, false, true, false, true, TCorrectionPlan::Exempted, 2, 7, 1.00, {}, 6},
        TCorrectionPlanCase{
            "Margin", 2, false, false, true, false, TCorrectionPlan::Margin, 2, 6, 0.88, {}, 5},
        // A margin correction stored by net or mixed is laid out by gross: six columns, six cells.
        TCorrectionPlanCase{
            "MarginNet", 1, false, false, true, true, TCorrectionPlan::Margin, 2, 6, 0.88, {}, 5},
        TCorrectionPlanCase{
            "MarginMixed", 3, false, false, true, false, TCorrectionPlan::Margin, 2, 6, 0.88, {}, 5}),
    [](const auto& test) { return std::string(test.param.Name); });

// The keys leave out the first three columns, so the net case with its six keys belongs to the
// nine-column plan. The last three cases set the discount flag and still expect no "Discount" key.
TEST(CorrectionHeader, CaptionsOfEachPlan)
{
    struct TCase
    {
        TCorrectionShape Shape;
        std::vector<std::string> Keys;
    };
    const TCase cases[] = {
        {MakeCorrectionShape(1, false, false, false, true),
         {"Measurement", "Quantity", "Discount", "NetPrice", "NetAmount", "TaxRate"}},
        {MakeCorrectionShape(2, false, false, false, false),
         {"Measurement", "Quantity", "GrossPrice", "GrossAmount", "TaxRate"}},
        {MakeCorrectionShape(3, false, false, false, false),
         {"Measurement", "Quantity", "NetPrice", "NetAmount", "TaxRate", "TaxAmount", "GrossAmount"}},
        {MakeCorrectionShape(2, true, false, false, true), {"GrossAmount", "TaxRate"}},
        {MakeCorrectionShape(2, false, true, false, true),
         {"Measurement", "Quantity", "ExemptedUnitPrice", "ExemptedAmount"}},
        {MakeCorrectionShape(3, false, false, true, true), {"Measurement", "Quantity", "MarginAmount"}},
    };
    // Comparing whole vectors fixes the order of the captions as well as their presence.
    for (const TCase& c : cases)
        EXPECT_EQ(CorrectionHeaderKeys(c.Shape), c.Keys);
}

} // namespace
