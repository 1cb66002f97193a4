// Inventory insertions: their first values, net values, and the initial stocks that put them in stock.

#include "shared/datamodel/warehouse/InventoryInsertion.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/products/Product.h"

#include <gtest/gtest.h>

using namespace Gxdataspace;
using Velmocommons::Currency;

namespace {

// Builds inventory insertions in a list and checks their worth, the total and the initial stocks
// derived from them. The data model is registered once, before the first test, and each test then
// starts with an empty list.
class InventoryInsertionTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { RegisterDataModel(); }

    // The id goes on the product, since InitialStocksOf reports product ids. Prices are in
    // ten-thousandths: 12345 is 1.2345.
    TInventoryInsertion& Add(std::uint32_t productId, double quantity, std::int64_t priceScaled)
    {
        TInventoryInsertion& insertion = *insertions.AddNew();
        insertion.GetProduct()->SetId(productId);
        insertion.SetQuantity(quantity);
        insertion.GetProduct()->Prop<"net_price">().SetValue(Currency::FromScaled(priceScaled));
        return insertion;
    }

    TInventoryInsertionsList insertions;
};

TEST_F(InventoryInsertionTest, NewInsertionIsWorthNothing)
{
    TInventoryInsertion insertion;
    ASSERT_NE(insertion.GetProduct(), nullptr);
    ASSERT_NE(insertion.GetQuantityObject(), nullptr);
    EXPECT_EQ(insertion.GetSubObjectCount(), 2);
    EXPECT_EQ(insertion.GetProduct()->Prop<"price_resolution">().GetValue(), 2);
    EXPECT_DOUBLE_EQ(insertion.GetQuantity(), 0);
    EXPECT_EQ(insertion.GetNetValue().Scaled(), 0);
}

TEST_F(InventoryInsertionTest, NetValuesAndTheInitialStocks)
{
    Add(11, 2.5, 12345);
    // Counted in, this line would add 100000 to the total and put 12 between the ids 11 and 13.
    Add(12, 1, 99990).SetDeleted(true);
    Add(13, 3, 3333);
    // 2.5 x 1.2345 = 3.08625 -> 3.09; 3 x 0.3333 = 0.9999 -> 1.00.
    EXPECT_EQ(insertions.GetItem(0)->GetNetValue().Scaled(), 30900);
    EXPECT_EQ(insertions.GetTotalNetValue().Scaled(), 40900);
    const TInitialStocks stocks = InitialStocksOf(insertions);
    // The three strings are parallel: position n in each belongs to the same insertion.
    EXPECT_EQ(stocks.ids, "11;13");
    EXPECT_EQ(stocks.quantities, "2.5;3");
    // Prices carry the full 1.2345, not a value rounded to two places.
    EXPECT_EQ(stocks.prices, "1.234500;0.333300");
}

TEST_F(InventoryInsertionTest, NoInitialStocksWhenAllAreDeleted)
{
    // An empty list and a list holding only deleted insertions must give the same empty result.
    EXPECT_TRUE(InitialStocksOf(insertions).ids.empty());
    Add(1, 1, 1).SetDeleted(true);
    const TInitialStocks stocks = InitialStocksOf(insertions);
    EXPECT_TRUE(stocks.ids.empty());
    EXPECT_TRUE(stocks.quantities.empty());
    EXPECT_TRUE(stocks.prices.empty());
    EXPECT_EQ(insertions.GetTotalNetValue().Scaled(), 0);
}

} // namespace
