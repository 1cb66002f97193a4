// The fiscal payment mode list by table: stored modes to items and back, a mode the list lacks
// selecting "skip", which reads back as 0.
#include "client/sales/options/FiscalPaymentModeChoices.h"

#include <gtest/gtest.h>

namespace {

using namespace Clientsales;

TEST(FiscalPaymentModeChoices, ModesAndItemsMapBothWays)
{
    struct TCase
    {
        std::uint32_t mode;
        int item;
        std::uint32_t readBack;
    };
    const TCase cases[] = {
        {0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}, {5, 5, 5}, {6, 6, 6},
        // A mode the list does not offer shows "skip", which reads back as no payment line.
        {7, 0, 0}, {0xFFFFFFFFu, 0, 0},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(FiscalPaymentModeItem(c.mode), c.item) << c.mode;
        EXPECT_EQ(FiscalPaymentModeOfItem(FiscalPaymentModeItem(c.mode)), c.readBack) << c.mode;
    }
}

TEST(FiscalPaymentModeChoices, NoSelectionOrAnItemPastTheListReadsAsSkip)
{
    for (const int item : {-1, FiscalPaymentModeItemCount, 42})
        EXPECT_EQ(FiscalPaymentModeOfItem(item), 0u) << item;
}

} // namespace
