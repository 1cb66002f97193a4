// The margin procedure list by table: items to stored procedures and back, an unknown procedure
// selecting the first item, which reads back as 0.
#include "client/sales/options/MarginProcedureChoices.h"

#include <gtest/gtest.h>

namespace {

using namespace Clientsales;

TEST(MarginProcedureChoices, ItemsAndProceduresMapBothWays)
{
    struct TCase
    {
        std::uint32_t procedure;
        int item;
        std::uint32_t readBack;
    };
    const TCase cases[] = {
        {0, 0, 0},
        {1, 1, 1},
        {2, 2, 2},
        {3, 3, 3},
        {4, 4, 4},
        // A value the list does not offer selects item 0, which reads as no procedure.
        {5, 0, 0},
        {7, 0, 0},
        {0xFFFFFFFFu, 0, 0},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(MarginProcedureItem(c.procedure), c.item) << c.procedure;
        EXPECT_EQ(MarginProcedureOfItem(MarginProcedureItem(c.procedure)), c.readBack) << c.procedure;
    }
}

TEST(MarginProcedureChoices, NoSelectionOrAnItemPastTheListReadsAsNoProcedure)
{
    for (const int item : {-1, MarginProcedureItemCount, 99})
        EXPECT_EQ(MarginProcedureOfItem(item), 0u) << item;
}

} // namespace
