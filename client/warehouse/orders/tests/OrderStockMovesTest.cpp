// A dispatch or return of an order's items whose stock operation the server refuses gives every
// item back its dispatched quantity and status; one that skips the stocks, or moves nothing of a
// stock item, sends nothing.
#include "client/warehouse/orders/OrderStockMoves.h"

#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/documents/ProductQuantity.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/orders/Order.h"
#include "shared/datamodel/orders/OrderItemsList.h"
#include "shared/datamodel/products/Product.h"
#include "testsupport/client/RecordingServerConnection.h"

#include <gtest/gtest.h>

#include <exception>

namespace {

using namespace Clientwarehouse;
using Gxdataspace::TOrderItem;

// The fixture holds an order with one item kept in stock and one service, and a connection that
// records what is sent. The tests set the quantities to move, call MoveOrderItems and compare the
// items and the recorded requests.
class OrderStockMovesTest : public testing::Test
{
protected:
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }
    void SetUp() override
    {
        order.Header<"serial_no">().SetValue("ZAM/7/2026");
        // Six ordered and two already dispatched leave four to dispatch. The service below has
        // stock item 0, which means that no stock is moved for it.
        Add("Wiertarka", 6, 2, 11);
        Add("Usługa montażu", 1, 0, 0);
    }
    TOrderItem& Add(const char* name, double ordered, double dispatched, std::uint32_t stockItem)
    {
        auto& item = *static_cast<TOrderItem*>(order.GetItems()->AddNew());
        item.SetInserted(true);
        item.GetProduct()->Prop<"name">().SetValue(name);
        // The cast to int makes the text "6" and not "6.000000"; a fractional quantity would lose
        // its fraction here.
        item.GetQuantityObject()->SetFromText(std::to_string(static_cast<int>(ordered)), true);
        item.Prop<"dispatched_qty">().SetValue(dispatched);
        item.stockItemId = stockItem;
        return item;
    }
    TOrderItem& Item(int index) { return *order.GetItems()->GetOrderItem(index); }
    // Sets how much of each item the next operation moves, which is apart from the ordered
    // quantity set in Add.
    void MoveAll(double first, double second)
    {
        Item(0).SetQuantity(first);
        Item(1).SetQuantity(second);
    }

    ClientTest::TRecordingServerConnection connection;
    Companysettings::TMySettings settings;
    Gxdataspace::TOrder order;
};

TEST_F(OrderStockMovesTest, ARefusedOperationLeavesTheQuantitiesAndStatusesAsBefore)
{
    // All four combinations run on the same order, so each pass also depends on the one before
    // having restored the items.
    for (const TMoveMode mode : {TMoveMode::Dispatch, TMoveMode::OrderReturn}) {
        for (const TStockOperation operation : {TStockOperation::MoveOnly, TStockOperation::MoveAndDocument}) {
            // Drops the requests of the previous pass, so that the check below proves that this
            // one reached the server.
            connection.requests.clear();
            MoveAll(2, 1);
            // An empty reply is no stored document.
            EXPECT_ANY_THROW(MoveOrderItems(connection, settings, order, mode, operation));
            EXPECT_FALSE(connection.requests.empty());
            // A dispatch that was kept would leave 2 + 2 = 4 here and a return 2 - 2 = 0.
            EXPECT_EQ(Item(0).Prop<"dispatched_qty">().GetValue(), 2);
            EXPECT_EQ(Item(1).Prop<"dispatched_qty">().GetValue(), 0);
            // The fixture sets no status, so this is the one a new item starts with.
            EXPECT_EQ(Item(0).Prop<"status">().GetValue(), Gxdataspace::OrderItemAwaiting);
            EXPECT_EQ(Item(1).Prop<"status">().GetValue(), Gxdataspace::OrderItemAwaiting);
        }
    }
}

TEST_F(OrderStockMovesTest, SkippedStocksOrNoStockMoveSendNothingButTheItemsTakeTheMoves)
{
    MoveAll(4, 1);
    EXPECT_EQ(MoveOrderItems(connection, settings, order, TMoveMode::Dispatch, TStockOperation::Skip), "");
    // 2 + 4 = 6, the whole ordered quantity.
    EXPECT_EQ(Item(0).Prop<"dispatched_qty">().GetValue(), 6);
    EXPECT_EQ(Item(0).Prop<"status">().GetValue(), settings.OrderItemDispatchedStatus);
    EXPECT_EQ(Item(1).Prop<"dispatched_qty">().GetValue(), 1);

    // Only the service moves: no stock item takes part.
    MoveAll(0, 1);
    // The stock item moves 0, so even an operation that moves stocks and makes a document has
    // nothing to send; the service still goes from 1 back to 0.
    EXPECT_EQ(MoveOrderItems(connection, settings, order, TMoveMode::OrderReturn, TStockOperation::MoveAndDocument), "");
    EXPECT_EQ(Item(1).Prop<"dispatched_qty">().GetValue(), 0);
    EXPECT_EQ(Item(1).Prop<"status">().GetValue(), static_cast<std::uint32_t>(settings.OrderItemReturnedStatus));
    // The requests are not cleared between the two calls, so this covers both.
    EXPECT_TRUE(connection.requests.empty());
}

} // namespace
