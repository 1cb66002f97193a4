// A receipt or return of a supply's rows: each move is cut to what the row still awaits or to what
// it received (5 on ordered 10, received 8 takes 2; a negative move 0); a receipt that skips the
// stocks, or moves nothing of a stock item, sends nothing; one the server refuses gives every row
// back its received quantity.
#include "client/warehouse/supplies/SupplyStockMoves.h"

#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/documents/ProductQuantity.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/supplies/Supply.h"
#include "shared/datamodel/supplies/SupplyItemsList.h"
#include "testsupport/client/RecordingServerConnection.h"

#include <gtest/gtest.h>

namespace SupplyStockMovesTest {
namespace {

using namespace Clientwarehouse;
using Gxdataspace::TSupplyItem;

// Each test starts with two rows: a product on stock item 11, ordered 10 and received 8, and a
// service without a stock item, ordered 4 and received 1. So the first row still awaits 2 and the
// second 3.
class SupplyStockMovesTest : public testing::Test
{
protected:
    // Runs once before the first fixture object is made, so the data model is registered when the
    // supply member is constructed.
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }
    void SetUp() override
    {
        supply.Header<"serial_no">().SetValue("DST/3/2026");
        Add("Wiertarka", "10", 8, 11);
        Add("Usługa montażu", "4", 1, 0);
    }
    TSupplyItem& Add(const char* name, const char* ordered, double received, std::uint32_t stockItem)
    {
        auto& item = *static_cast<TSupplyItem*>(supply.GetItems()->AddNew());
        item.SetInserted(true);
        item.GetProduct()->Prop<"name">().SetValue(name);
        item.GetQuantityObject()->SetFromText(ordered, true);
        item.Prop<"accepted_quantity">().SetValue(received);
        // An id of 0 stands for a row without a stock item, as the service has.
        item.stockItemId = stockItem;
        return item;
    }
    TSupplyItem& Item(int index) { return *supply.GetItems()->GetSupplyItem(index); }
    // Sets the move quantities directly, in place of the dispatch window.
    void MoveAll(double first, double second)
    {
        Item(0).SetQuantity(first);
        Item(1).SetQuantity(second);
    }

    // Records what is sent, so an empty request list shows that the server was left alone.
    ClientTest::TRecordingServerConnection connection;
    Companysettings::TMySettings settings;
    Gxdataspace::TSupply supply;
};

TEST_F(SupplyStockMovesTest, MovesAreCutToWhatTheRowsAwaitOrReceived)
{
    // Each case gives the moves asked for, then the received quantities and the moves expected
    // afterwards. In the third, a return of 9 is cut to the 8 received and one of 2 to the 1
    // received, which leaves 0 on both rows.
    const struct
    {
        TMoveMode mode;
        double first, second;
        double receivedFirst, receivedSecond;
        double movedFirst, movedSecond;
    } cases[] = {
        {TMoveMode::Acceptance, 5, -1, 10, 1, 2, 0},
        {TMoveMode::Acceptance, 1, 3, 9, 4, 1, 3},
        {TMoveMode::DeliveryReturn, 9, 2, 0, 0, 8, 1},
        {TMoveMode::DeliveryReturn, 3, -2, 5, 1, 3, 0},
    };
    for (const auto& c : cases) {
        // Every case changes the received quantities, so they are set back first. Otherwise the
        // second case would start with 10 of 10 received and have nothing left to accept.
        Item(0).Prop<"accepted_quantity">().SetValue(8.0);
        Item(1).Prop<"accepted_quantity">().SetValue(1.0);
        MoveAll(c.first, c.second);
        // Skip ends the operation after the quantities, so the cutting is tested without a server
        // reply.
        EXPECT_EQ(MoveSupplyItems(connection, settings, supply, c.mode, TStockOperation::Skip), "");
        EXPECT_EQ(Item(0).Prop<"accepted_quantity">().GetValue(), c.receivedFirst) << c.first;
        EXPECT_EQ(Item(1).Prop<"accepted_quantity">().GetValue(), c.receivedSecond) << c.second;
        // The row's own quantity is checked too, because the cut move is written back to it.
        EXPECT_EQ(Item(0).GetQuantity(), c.movedFirst) << c.first;
        EXPECT_EQ(Item(1).GetQuantity(), c.movedSecond) << c.second;
    }
    EXPECT_TRUE(connection.requests.empty());
}

TEST_F(SupplyStockMovesTest, OnlyTheServiceMovingSendsNothing)
{
    // The row with a stock item moves 0 and the row that moves 2 has no stock item, so no stock is
    // left to move even though a document was asked for.
    MoveAll(0, 2);
    EXPECT_EQ(MoveSupplyItems(connection, settings, supply, TMoveMode::Acceptance, TStockOperation::MoveAndDocument),
              "");
    // The service still counts as received, 1 + 2 = 3, since sending nothing for lack of stocks is
    // no failure and undoes nothing.
    EXPECT_EQ(Item(1).Prop<"accepted_quantity">().GetValue(), 3);
    EXPECT_TRUE(connection.requests.empty());
}

TEST_F(SupplyStockMovesTest, ARefusedOperationLeavesTheReceivedQuantitiesAsBefore)
{
    // Both modes are needed, as a receipt and a return are undone by different calls.
    for (const TMoveMode mode : {TMoveMode::Acceptance, TMoveMode::DeliveryReturn}) {
        for (const TStockOperation operation : {TStockOperation::MoveOnly, TStockOperation::MoveAndDocument}) {
            // Cleared so that the check for a sent request below speaks of this round alone.
            connection.requests.clear();
            // A move of 1 fits both modes uncut. Before the undo a receipt makes the quantities 9
            // and 2, a return 7 and 0.
            MoveAll(1, 1);
            // An empty reply is no stored document.
            EXPECT_ANY_THROW(MoveSupplyItems(connection, settings, supply, mode, operation));
            // Shows that the failure came after a request went out and not before the server was
            // asked.
            EXPECT_FALSE(connection.requests.empty());
            // The quantities are not reset between rounds, so each round also relies on the undo
            // of the one before.
            EXPECT_EQ(Item(0).Prop<"accepted_quantity">().GetValue(), 8);
            EXPECT_EQ(Item(1).Prop<"accepted_quantity">().GetValue(), 1);
        }
    }
}

} // namespace
} // namespace SupplyStockMovesTest
