// Who prints a VAT RR invoice, by table: items to values and back, an unknown value keeping the
// selection.
#include "client/sales/options/RRPrintedByChoices.h"

#include <gtest/gtest.h>

namespace {

using namespace Clientsales;

TEST(RRPrintedByChoices, ItemsAndValuesMapBothWays)
{
    struct TCase
    {
        int item;
        std::uint32_t printedBy;
    } const cases[] = {{0, RRPrintedByPurchaser}, {1, RRPrintedBySupplier}};
    for (const TCase& c : cases) {
        EXPECT_EQ(RRPrintedByOfItem(c.item), c.printedBy) << c.item;
        EXPECT_EQ(RRPrintedByItem(c.printedBy), c.item) << c.printedBy;
    }
    EXPECT_EQ(RRPrintedByOfItem(-1), RRPrintedByPurchaser) << "no selection";
    EXPECT_EQ(RRPrintedByItem(5), std::nullopt) << "5 keeps the selection";
}

} // namespace
