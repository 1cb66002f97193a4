// The planned stocks window's decisions as tables: the defaults with and without a completion date,
// the request of each choice, the refusal without a completion date, the check boxes of one stock
// item moving together, and the adjusted quantities (never below the dispatched quantity, a
// negative availability read as none).
#include "client/warehouse/rules/PlannedStocksRules.h"

#include <gtest/gtest.h>

namespace {

using namespace Clientwarehouse;
using enum TAvailabilityScope;

constexpr Velmocommons::TDateTime Now = 46000.5;
constexpr Velmocommons::TDateTime Completion = 46010;

TEST(PlannedStocksRulesTest, DefaultsFollowTheSettingsAndTheCompletionDate)
{
    EXPECT_EQ(DefaultPlannedStocksChoice(2, 1, 2, 0, Now), (TPlannedStocksChoice{true, false, All, All, Now, Now}));
    EXPECT_EQ(DefaultPlannedStocksChoice(6, 2, 3, 0, Now), (TPlannedStocksChoice{true, true, All, ToDate, Now, Now}));
    EXPECT_EQ(DefaultPlannedStocksChoice(4, 2, 2, Completion, Now),
              (TPlannedStocksChoice{false, true, ToCompletion, ToCompletion, Completion, Completion}));
    EXPECT_EQ(DefaultPlannedStocksChoice(0, 9, 0, 0, Now), (TPlannedStocksChoice{false, false, All, All, Now, Now}));
}

TEST(PlannedStocksRulesTest, TheRequestCountsTheIncludedUpToTheirScopesDate)
{
    const Gxdataspace::TStockAvailabilityOptions stockOnly = PlannedStocksRequest({}, Completion);
    EXPECT_TRUE(stockOnly.includeAvailability);
    EXPECT_EQ(stockOnly.availabilityOption, 1);
    EXPECT_EQ(stockOnly.orderedMode, 0);
    EXPECT_EQ(stockOnly.suppliesMode, 0);

    const Gxdataspace::TStockAvailabilityOptions both =
        PlannedStocksRequest({true, true, ToCompletion, ToDate, Now, Now + 3}, Completion);
    EXPECT_EQ(both.availabilityOption, 7);
    EXPECT_EQ(both.orderedMode, 2);
    EXPECT_EQ(both.orderedEndDate, Completion);
    EXPECT_EQ(both.suppliesMode, 3);
    EXPECT_EQ(both.suppliesEndDate, Now + 3);

    const Gxdataspace::TStockAvailabilityOptions all = PlannedStocksRequest({true, false, All, ToDate, Now, Now}, 0);
    EXPECT_EQ(all.availabilityOption, 3);
    EXPECT_EQ(all.orderedMode, 1);
    EXPECT_EQ(all.orderedEndDate, 0);
    EXPECT_EQ(all.suppliesMode, 0);
}

TEST(PlannedStocksRulesTest, AScopeUpToAMissingCompletionDateIsRefused)
{
    EXPECT_EQ(PlannedStocksRefusal({true, false, ToCompletion, All}, 0), "NoCompletionDate");
    EXPECT_EQ(PlannedStocksRefusal({false, true, All, ToCompletion}, 0), "NoCompletionDate");
    EXPECT_EQ(PlannedStocksRefusal({true, true, ToCompletion, ToCompletion}, Completion), "");
    // A scope of a box that is not checked counts nothing.
    EXPECT_EQ(PlannedStocksRefusal({false, false, ToCompletion, ToCompletion}, 0), "");
    EXPECT_EQ(PlannedStocksRefusal({true, true, ToDate, All}, 0), "");
}

TEST(PlannedStocksRulesTest, RowsOfOneStockItemAreCheckedTogether)
{
    const TStockCheckRow rows[] = {{5, true}, {7, false}, {5, false}, {7, false}};
    EXPECT_EQ(SyncedStockChecks(rows, 0), (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(SyncedStockChecks(rows, 2), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(SyncedStockChecks(rows, std::nullopt), (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(SyncedStockChecks(rows, 9), (std::vector<bool>{true, false, true, false}));
}

TEST(PlannedStocksRulesTest, AnAdjustmentCutsThePendingQuantityToWhatIsGranted)
{
    struct TCase
    {
        double ordered, dispatched, granted, adjusted;
    };
    const TCase cases[] = {
        {10, 4, 3, 7},   // pending 6, 3 granted
        {5, 0, 4, 4},    // the order's B: 5 ordered, 4 in stock
        {6, 0, 6, 6},    // all granted
        {6, 2, 0, 2},    // nothing granted: down to the dispatched quantity
        {6, 2, -3, 2},   // a negative grant is none
        {3, 5, 0, 5},    // dispatched above ordered: never below it
        {6, 0, 9, 6},    // more granted than pending changes nothing
    };
    for (const TCase& test : cases)
        EXPECT_EQ(AdjustedOrderedQuantity(test.ordered, test.dispatched, test.granted), test.adjusted)
            << test.ordered << " " << test.dispatched << " " << test.granted;
    EXPECT_EQ(UsableAvailability(-2), 0);
    EXPECT_EQ(UsableAvailability(3.5), 3.5);
}

} // namespace
