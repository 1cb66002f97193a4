/*
 * Checks by table what a change of calculation mode means for the rows: moving to 1 or 2 applies
 * it to them, moving from 1 to 3 only refreshes, and an unchanged mode does nothing.
 */
#include "client/documents/options/CalculationModeChange.h"

#include <gtest/gtest.h>

namespace {

using namespace Clientdocuments;

TEST(CalculationModeChange, ANetOrGrossMethodIsAppliedToTheRowsAndMixedOnlyRefreshes)
{
    struct TCase
    {
        std::uint32_t before, after;
        TRowsModeChange change;
    } const cases[] = {
        {3, 1, TRowsModeChange::ApplyToRows}, {3, 2, TRowsModeChange::ApplyToRows},
        {1, 2, TRowsModeChange::ApplyToRows}, {1, 3, TRowsModeChange::RefreshOnly},
        {2, 2, TRowsModeChange::None},        {3, 3, TRowsModeChange::None},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(RowsModeChangeOf(c.before, c.after), c.change) << c.before << " -> " << c.after;
}

} // namespace
