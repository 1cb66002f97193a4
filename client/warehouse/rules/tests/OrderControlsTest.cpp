// The order window's small decisions as tables: the status kept when the list shows none (a
// cancelled order stays cancelled), the delayed ownership by payment mode, the statuses of each
// materials kind and a raw material's remainder.
#include "client/warehouse/rules/OrderControls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using namespace Clientwarehouse;

TEST(OrderControlsTest, TheStoredStatusStaysWhenNoneIsSelected)
{
    EXPECT_EQ(OrderStatusToStore(0, 256), 256u);
    EXPECT_EQ(OrderStatusToStore(0, 16), 16u);
    EXPECT_EQ(OrderStatusToStore(256, 8), 256u);
    EXPECT_EQ(OrderStatusToStore(4, 256), 4u);
    bool listsCancelled = false;
    for (const TOrderChoice& status : OrderStatuses)
        listsCancelled = listsCancelled || status.value == 256;
    EXPECT_TRUE(listsCancelled) << "a cancelled order shows as cancelled";
}

TEST(OrderControlsTest, DelayedOwnershipShowsForUnpaidModesOnly)
{
    const std::pair<std::uint32_t, bool> cases[] = {{0, true}, {1, true}, {2, false}, {7, false}, {12, false}};
    for (const auto& [mode, shown] : cases)
        EXPECT_EQ(DelayedOwnershipShown(mode), shown) << mode;
}

TEST(OrderControlsTest, EachMaterialsKindHasItsStatuses)
{
    EXPECT_EQ(MaterialStatuses(DeviceMaterial).size(), 4u);
    EXPECT_EQ(MaterialStatuses(RawMaterial).size(), 3u);
    EXPECT_EQ(std::string(MaterialStatuses(RawMaterial)[2].key), "RAWSTATUS_SETTLED");
    EXPECT_TRUE(MaterialStatuses(0).empty());
}

TEST(OrderControlsTest, TheRemainderTakesTheFinerResolution)
{
    const struct
    {
        double quantity;
        int quantityResolution;
        double processed;
        int processedResolution;
        const char* text;
    } cases[] = {
        {2.5, -1, 1, -1, "1.5"}, {2.5, 1, 2.5, 0, "0"},   {2.5, 2, 1, 3, "1.5"},
        {10, 0, 3, 0, "7"},      {1, 2, 2.25, 2, "-1.25"}, {0.3, 3, 0.1, 3, "0.2"},
    };
    for (const auto& c : cases) {
        std::string text = RemainingMaterialText(c.quantity, c.quantityResolution, c.processed, c.processedResolution);
        std::replace(text.begin(), text.end(), ',', '.');
        EXPECT_EQ(text, c.text) << c.quantity << " - " << c.processed;
    }
}

} // namespace
