// Extended action 61: the prices of past stock events recalculated over HTTP.
#include "testsupport/business/GxObjectRequests.h"

#include "shared/datamodel/orders/Order.h"
#include "shared/datamodel/orders/OrderItemsList.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/stockrecords/StockManagingRecordBase.h"
#include "shared/datamodel/supplies/Supply.h"
#include "shared/datamodel/supplies/SupplyItemsList.h"

#include <gtest/gtest.h>

namespace {

using namespace GxObjectTest;

// Stores one supply and one order with a single row each, prices them in SQL and adds two stock
// items. Tests insert events with Event, run the action over HTTP and compare Prices with the
// starting 7.77/8.88, which marks an untouched event.
class StockEventPrices : public GxObjectFixture
{
protected:
    void SetUp() override
    {
        GxObjectFixture::SetUp();
        Gxdataspace::TSupply supply;
        // The row names here and in the order differ from product 101's "Kołek" in case or outer
        // spaces, yet the first test expects the rows' prices 3.5 and 9.25 for events of that
        // product's stock item.
        AddRow(supply, " KOŁEK ");
        ASSERT_TRUE(Store(supply));
        Gxdataspace::TOrder order;
        order.Header<"serial_no">().SetValue("Z/1");
        AddRow(order, "kołek");
        ASSERT_TRUE(Store(order));
        // The copies get their prices; the supply row its purchase price.
        Sql("UPDATE tb_products SET net_price = 5, price_resolution = 2 WHERE id = (SELECT product FROM "
            "tb_supplyitems);"
            "UPDATE tb_supplyitems SET purchase_price = 3.5, purchase_price_resolution = 2;"
            "UPDATE tb_products SET net_price = 9.25, price_resolution = 2 WHERE id = (SELECT product FROM "
            "tb_orderitems);");
        FSupply = supply.GetId();
        FOrder = order.GetId();
        // Only product 101 gets a row in tb_productsdiritems, which sets stock item 1 apart from
        // stock item 2. Both cost 1.0, a price neither source has, so a 1.0 in a result comes from
        // the stock item.
        Sql("INSERT INTO tb_products (id, name, net_price) VALUES (101, 'Kołek', 0), (102, 'Klin', 0);"
            "INSERT INTO tb_productsdiritems (object) VALUES (101);"
            "INSERT INTO tb_stockitems (id, product_id, stock, purchase_price, purchase_price_resolution) "
            "VALUES "
            "(1, 101, 1, 1.0, 2), (2, 102, 1, 1.0, 2);");
    }

    void AddRow(Gxdataspace::TStockManagingDocument& document, const std::string& name)
    {
        Datacore::TBasicObjectList& rows = *document.GetRecords();
        rows.AddNew()->SetInserted(true);
        // The new row is fetched back as item 0, so the helper suits an empty document only: a
        // second call would rename the first row.
        dynamic_cast<Gxdataspace::TStockManagingRecordBase&>(*rows.GetItem(0))
            .GetProduct()
            ->Prop<"name">()
            .SetValue(name);
    }

    // An event of the stock item on the day with the quantity change and sources; prices 7.77/8.88.
    void Event(int id, int stockItem, const std::string& day, double change, std::uint32_t supply,
               std::uint32_t order, int kind = 0, int document = 0)
    {
        // The event names its quantity row by id, here 1000 plus the event id: event 3 uses
        // quantity 1003. Event ids must therefore differ within a test. Zero for supply, order or
        // document stands for none.
        Sql("INSERT INTO tb_productquantities (id, is_decimal, value, resolution) VALUES (" +
            std::to_string(1000 + id) + ", 1, " + std::to_string(change) +
            ", 0);"
            "INSERT INTO tb_stockitemevents (id, stock_item, time, document_type, document_id, "
            "quantity_change, "
            "purchase_price, purchase_price_resolution, sale_price, sale_price_resolution, order_id, supply) "
            "VALUES (" +
            std::to_string(id) + ", " + std::to_string(stockItem) + ", strftime('%s', '" + day + "'), " +
            std::to_string(kind) + ", " + std::to_string(document) + ", " + std::to_string(1000 + id) +
            ", 7.77, 2, 8.88, 2, " + std::to_string(order) + ", " + std::to_string(supply) + ")");
    }

    std::vector<std::string> Prices() const
    {
        return Rows(
            "SELECT id || ':' || purchase_price || '/' || sale_price FROM tb_stockitemevents ORDER BY id");
    }

    std::uint32_t FSupply = 0;
    std::uint32_t FOrder = 0;
};

// The events build on each other in time order. Event 1 takes 3.5 from the supply and that price
// runs on, so events 2 and 3 get 3.5 though neither names a supply. Only event 2 has an order,
// hence its new sale price 9.25.
TEST_F(StockEventPrices, TheRunningPurchasePriceAndTheSourcesSalePricesAreWritten)
{
    Event(1, 1, "2026-01-01", 5, FSupply, 0);    // in: the supply's purchase price
    Event(2, 1, "2026-01-02", -2, 0, FOrder);    // out: the running price, the order's sale price
    Event(3, 1, "2026-01-03", 1, 0, 0);          // in without a source: the running price
    Event(4, 1, "2026-01-04", 3, 999, 0);        // its supply is gone: unchanged
    Event(5, 1, "2026-01-05", -1, 0, 0, 1, 999); // its invoice is gone: unchanged
    Event(6, 1, "2026-01-06", 0, 0, 0);          // no movement: nothing set
    Event(7, 1, "2026-02-01", -1, 0, FOrder);    // on the cut-off day: untouched
    Event(8, 2, "2026-01-01", 1, 0, 0);          // not a dictionary product's stock: untouched
    EXPECT_EQ(Extended(TExtendedAction::RecalculateStockEventPrices, "&date=2026-02-01"),
              (std::vector<std::string>{"OK"}));
    EXPECT_EQ(Prices(),
              (std::vector<std::string>{"1:3.5/8.88", "2:3.5/9.25", "3:3.5/8.88", "4:7.77/8.88",
                                        "5:7.77/8.88", "6:7.77/8.88", "7:7.77/8.88", "8:7.77/8.88"}));
    // The running price goes into the events only: the stock item keeps its 1.0 although event 1
    // brought 3.5.
    EXPECT_EQ(Value("SELECT purchase_price FROM tb_stockitems WHERE id = 1"), "1.0");
}

// No earlier event brings a price here, so the run starts from the stock item's 1.0; without an
// order the sale price stays 8.88.
TEST_F(StockEventPrices, WithoutASourceTheStockItemsPriceRuns)
{
    Event(1, 1, "2026-01-01", -2, 0, 0);
    EXPECT_EQ(Extended(TExtendedAction::RecalculateStockEventPrices, "&date=2026-02-01"),
              (std::vector<std::string>{"OK"}));
    EXPECT_EQ(Prices(), (std::vector<std::string>{"1:1.0/8.88"}));
}

TEST_F(StockEventPrices, AnEventOpenElsewhereChangesNothing)
{
    const std::string other = OtherSession();
    ASSERT_FALSE(other.empty());
    Event(1, 1, "2026-01-01", 5, FSupply, 0);
    Event(2, 1, "2026-01-02", -2, 0, FOrder);
    // Only event 2 is held by the other session. Event 1 could be priced but must keep 7.77 too,
    // since the action fails as a whole with 6.
    Lock(other, 76, 2);
    EXPECT_TRUE(IsFailure(Extended(TExtendedAction::RecalculateStockEventPrices, "&date=2026-02-01"), 6));
    EXPECT_EQ(Prices(), (std::vector<std::string>{"1:7.77/8.88", "2:7.77/8.88"}));
}

TEST_F(StockEventPrices, AMissingOrUnreadableDateChangesNothing)
{
    Event(1, 1, "2026-01-01", 5, FSupply, 0);
    EXPECT_TRUE(IsFailure(Extended(TExtendedAction::RecalculateStockEventPrices), 7));
    // An unreadable date still answers OK, unlike an absent one, so only the stored prices show
    // that nothing was written.
    EXPECT_EQ(Extended(TExtendedAction::RecalculateStockEventPrices, "&date=never"),
              (std::vector<std::string>{"OK"}));
    EXPECT_EQ(Prices(), (std::vector<std::string>{"1:7.77/8.88"}));
}

} // namespace
