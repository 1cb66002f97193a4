// Supplies: accepting goods from the supplier and returning them, undoing either, the notes a
// supply fills and the purchase price taken from the stock.

#include "shared/datamodel/supplies/Supply.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNote.h"
#include "shared/datamodel/warehouse/GoodsReceivedNote.h"
#include "testsupport/datacore/RecordingDatabaseClient.h"

#include <gtest/gtest.h>

using namespace Gxdataspace;
using Velmocommons::Currency;

namespace {

// Gives each test a fresh, full supply with no items, so indexes in the items list follow the
// order of the AddItem calls within that test.
class SupplyTest : public ::testing::Test
{
protected:
    // Runs once before the first test of a suite; the parameterized suite derived from this
    // fixture inherits it and runs it again.
    static void SetUpTestSuite() { RegisterDataModel(); }

    // Adds an item that is complete as long as the name is not empty, since the unit is filled in
    // here. The operation quantity is not set; tests do that through SetQuantity.
    TSupplyItem& AddItem(const std::string& name, double ordered, double accepted = 0, std::uint32_t stockItem = 0)
    {
        // The new record is looked up by its index to get it back as a TSupplyItem. The list owns
        // the item, and the reference is used while the supply lives.
        TSupplyItem& item = *supply.GetItems()->GetSupplyItem(supply.GetItems()->IndexOfItem(supply.GetItems()->AddNew()));
        item.GetProduct()->Prop<"name">().SetValue(name);
        item.GetProduct()->Prop<"unit_type">().SetValue("kg");
        item.GetQuantityObject()->Prop<"value">().SetValue(ordered);
        item.Prop<"accepted_quantity">().SetValue(accepted);
        // With 0 the item is tied to no stock item, which keeps it off a received note and lets a
        // stock refresh fill in its price.
        item.stockItemId = stockItem;
        return item;
    }

    TSupply supply;
};

// One accept or return: the state before it, the quantity asked for, and the operation and
// accepted quantities expected after clamping. The accepted quantity before it is also what
// undoing must restore.
struct TOperationCase
{
    const char* name;
    double ordered, accepted, operation;
    bool accept;
    double expectedOperation, expectedAccepted;
};

// Covers both ends of the clamping. Accepting 9 with 10 ordered and 2 accepted books 8 and ends at
// 10; returning 9 with 6 accepted books 6 and ends at 0. When 12 of 10 are already accepted,
// nothing remains, so the operation becomes 0 and neither the acceptance nor its undoing moves the
// 12.
const TOperationCase OperationCases[] = {
    {"AcceptPart", 10, 2, 3, true, 3, 5},
    {"AcceptMoreThanRemains", 10, 2, 9, true, 8, 10},
    {"AcceptNegative", 10, 2, -1, true, 0, 2},
    {"AcceptWhenOverAccepted", 10, 12, 1, true, 0, 12},
    {"ReturnPart", 10, 6, 2.5, false, 2.5, 3.5},
    {"ReturnMoreThanAccepted", 10, 6, 9, false, 6, 0},
    {"ReturnNothingAccepted", 10, 0, 1, false, 0, 0},
};

class SupplyOperationTest : public SupplyTest, public ::testing::WithParamInterface<TOperationCase>
{
};

// Runs each case through the list rather than the item, so the loop over live items is exercised
// together with the clamping.
TEST_P(SupplyOperationTest, ClampedAndUndone)
{
    const TOperationCase& c = GetParam();
    TSupplyItem& item = AddItem("a", c.ordered, c.accepted);
    // SetQuantity sets the operation quantity only; the next check makes sure that the ordered
    // quantity is left alone.
    item.SetQuantity(c.operation);
    EXPECT_DOUBLE_EQ(item.GetOrderedQuantity(), c.ordered);
    if (c.accept)
        supply.GetItems()->AcceptOperationQuantities();
    else
        supply.GetItems()->ReturnOperationQuantities();
    // The item must hold the clamped quantity, not the requested one, because the undo below books
    // exactly this value back.
    EXPECT_DOUBLE_EQ(item.GetQuantity(), c.expectedOperation);
    EXPECT_DOUBLE_EQ(item.Prop<"accepted_quantity">().GetValue(), c.expectedAccepted);
    if (c.accept)
        supply.GetItems()->UndoAcceptOperationQuantities();
    else
        supply.GetItems()->UndoReturnOperationQuantities();
    EXPECT_DOUBLE_EQ(item.Prop<"accepted_quantity">().GetValue(), c.accepted);
}

INSTANTIATE_TEST_SUITE_P(Cases, SupplyOperationTest, ::testing::ValuesIn(OperationCases),
                         [](const auto& test) { return std::string(test.param.name); });

// Checks state, remaining and accepted quantity for nothing ordered, partial, full and excess
// acceptance, then the purchase values. A negative accepted quantity of -1 on 5 ordered counts as
// partly accepted, leaves 6 remaining and is shown as 0.
TEST_F(SupplyTest, QuantitiesStatesAndValues)
{
    const struct
    {
        double ordered, accepted;
        int state;
        double remaining, acceptedShown;
    } cases[] = {{0, 0, -1, 0, 0}, {0, 2, -1, 0, 2}, {5, 0, -1, 5, 0}, {5, 2, 0, 3, 2}, {5, 5, 1, 0, 5}, {5, 7, 1, 0, 7},
                 {5, -1, 0, 6, 0}};
    for (const auto& c : cases) {
        // Items pile up in the same supply, so the case number is also the item's index: below, 3
        // is the case of 5 ordered and 2 accepted.
        TSupplyItem& item = AddItem("a", c.ordered, c.accepted);
        EXPECT_EQ(item.GetAcceptanceState(), c.state) << c.ordered << " " << c.accepted;
        EXPECT_DOUBLE_EQ(item.GetRemainingQuantity(), c.remaining);
        EXPECT_DOUBLE_EQ(item.GetAcceptedQuantity(), c.acceptedShown);
    }
    TSupplyItemsList& items = *supply.GetItems();
    items.GetSupplyItem(3)->Prop<"purchase_price">().SetValue(Currency::FromScaled(12345));
    // 5 x 1.2345 = 6.1725, rounded half away from zero to 6.17.
    EXPECT_EQ(items.GetSupplyItem(3)->GetPurchaseValue().Scaled(), 61700);
    items.GetSupplyItem(4)->Prop<"purchase_price">().SetValue(Currency::FromScaled(10000));
    items.GetSupplyItem(5)->Prop<"purchase_price">().SetValue(Currency::FromScaled(10000));
    // Items 3, 4 and 5 are priced, but the deleted one must drop out of the total: 6.17 + 5 x 1.00
    // = 11.17, or 111700 scaled. The others have no price and add nothing.
    items.GetSupplyItem(5)->SetDeleted(true);
    EXPECT_EQ(items.GetTotalPurchaseValue().Scaled(), 61700 + 50000);
    EXPECT_EQ(items.GetSupplyItem(3)->GetSupply(), &supply);
    EXPECT_EQ(items.GetSupply(), &supply);
}

// Prefilling writes the operation quantity of deleted items too: 10 - 4 = 6 for the open item and
// 3 - 1 = 2 for the deleted one.
TEST_F(SupplyTest, OperationQuantitiesPrefilled)
{
    TSupplyItem& open = AddItem("a", 10, 4);
    TSupplyItem& deleted = AddItem("b", 3, 1);
    deleted.SetDeleted(true);
    supply.GetItems()->SetOperationQuantitiesToRemaining(true);
    EXPECT_DOUBLE_EQ(open.GetQuantity(), 6);
    EXPECT_DOUBLE_EQ(deleted.GetQuantity(), 2);
    supply.GetItems()->SetOperationQuantitiesToAccepted(true);
    EXPECT_DOUBLE_EQ(open.GetQuantity(), 4);
    // Passing false clears the quantities whichever of the two setters is used; the open item
    // therefore has nothing to accept further down.
    supply.GetItems()->SetOperationQuantitiesToAccepted(false);
    EXPECT_DOUBLE_EQ(open.GetQuantity(), 0);
    // Accepting skips the deleted item although it has an operation quantity.
    deleted.SetQuantity(1);
    supply.GetItems()->AcceptOperationQuantities();
    EXPECT_DOUBLE_EQ(deleted.Prop<"accepted_quantity">().GetValue(), 1);
}

// Walks the missing data flags from an empty supply to a complete one and back, after checking
// that the kind cannot be changed.
TEST_F(SupplyTest, KindAndMissingData)
{
    EXPECT_EQ(supply.Header<"document_type">().GetValue(), 24u);
    supply.Header<"document_type">().SetValue(20);
    EXPECT_EQ(supply.Header<"document_type">().GetValue(), 24u);
    EXPECT_EQ(supply.GetSupplyData()->Prop<"status">().GetValue(), 1u);
    supply.Header<"serial_no">().SetValue("ZD 1");
    // Only the bits of the two parties are expected: a supply without items does not raise the
    // items flag.
    EXPECT_EQ(supply.GetMissingDataFlags(), 0x8u | 0x2000u);
    supply.GetIssuer()->Prop<"name">().SetValue("F");
    supply.GetIssuer()->Prop<"address">().SetValue("A");
    // Clears the supplier bit without any recipient data; the issuer's name and address have
    // cleared the other.
    supply.Header<"undefined_recipient">().SetValue(true);
    EXPECT_EQ(supply.GetMissingDataFlags(), 0u);
    // A nameless product would be incomplete, but a deleted item is not examined.
    AddItem("", 1).SetDeleted(true);
    EXPECT_EQ(supply.GetMissingDataFlags(), 0u);
    // An empty unit is enough to make a named product incomplete.
    AddItem("x", 1).GetProduct()->Prop<"unit_type">().SetValue("");
    EXPECT_EQ(supply.GetMissingDataFlags(), 0x80u);
    EXPECT_EQ(supply.GetSupplyRecipient(), supply.GetRecipient());
    TSupply light(nullptr, 0, true);
    EXPECT_EQ(light.GetItems(), nullptr);
    EXPECT_EQ(light.GetBasicDocumentData(), nullptr);
}

// Three items have an operation quantity, yet only the two tied to a stock item get a row on the
// note.
TEST_F(SupplyTest, ReceivedNoteCarriesPurchasePrices)
{
    supply.SetId(17);
    supply.Header<"base_currency">().SetValue(2);
    supply.GetRecipient()->Prop<"name">().SetValue("Dostawca");
    TSupplyItem& a = AddItem("a", 10, 0, 4);
    TSupplyItem& noStock = AddItem("b", 10, 0, 0);
    TSupplyItem& c = AddItem("c", 10, 0, 6);
    a.Prop<"purchase_price">().SetValue(Currency::FromScaled(12500));
    a.Prop<"purchase_price_resolution">().SetValue(3);
    // A real rate is set so that the check for -2 below proves the note replaces it with "not
    // applicable" instead of copying it.
    a.GetProduct()->Prop<"tax_rate">().SetValue(23);
    a.SetQuantity(2.25);
    noStock.SetQuantity(1);
    c.SetQuantity(1);
    TGoodsReceivedNote note;
    supply.FillReceivedNote(note);
    const TGoodsReceivedNoteSimpleRecordsList& rows = *note.GetNoteRecords();
    ASSERT_EQ(rows.GetItemCount(), 2);
    // Row 0 comes from the first item. Its scaled price 12500 is 1.25, and gross equals net
    // because no VAT is added.
    const TProduct& product = *rows.GetRow(0)->GetProduct();
    EXPECT_EQ(product.Prop<"net_price">().GetValue().Scaled(), 12500);
    EXPECT_EQ(product.Prop<"gross_price">().GetValue().Scaled(), 12500);
    EXPECT_EQ(product.Prop<"price_resolution">().GetValue(), 3);
    EXPECT_DOUBLE_EQ(product.Prop<"tax_rate">().GetValue(), -2);
    EXPECT_EQ(product.Prop<"calc_by">().GetValue(), 1u);
    // The row carries the operation quantity of 2.25, not the 10 ordered.
    EXPECT_DOUBLE_EQ(rows.GetRow(0)->GetQuantity(), 2.25);
    EXPECT_EQ(rows.GetRow(0)->GetQuantityObject()->Prop<"resolution">().GetValue(), 2);
    EXPECT_TRUE(rows.GetRow(0)->IsInserted());
    EXPECT_EQ(note.GetInventoryDocumentData()->Prop<"supply">().GetValue(), 17u);
    EXPECT_TRUE(note.GetNoteData()->Prop<"include_purchase_prices">().GetValue());
    EXPECT_EQ(note.GetSupplier()->Prop<"name">().GetValue(), "Dostawca");
    EXPECT_EQ(note.Header<"base_currency">().GetValue(), 2u);
}

// Both items have a stock item and a quantity, so the selection alone decides that only the second
// goes on the note. In the received note test nothing is selected, and the items are taken without
// it.
TEST_F(SupplyTest, ReturnNoteTakesSelectedItems)
{
    supply.SetId(5);
    AddItem("a", 10, 5, 4).SetQuantity(1);
    TSupplyItem& b = AddItem("b", 10, 5, 5);
    b.SetQuantity(2);
    b.SetSelected(true);
    TGoodsDispatchedNote note;
    supply.FillReturnNote(note);
    ASSERT_EQ(note.GetNoteRecords()->GetItemCount(), 1);
    EXPECT_EQ(note.GetNoteRecords()->GetRecordAt(0)->GetProduct()->Prop<"name">().GetValue(), "b");
    EXPECT_DOUBLE_EQ(note.GetNoteRecords()->GetRecordAt(0)->GetQuantity(), 2);
    EXPECT_EQ(note.GetInventoryDocumentData()->Prop<"supply">().GetValue(), 5u);
    // The note refers to the supply alone; its order link stays at 0.
    EXPECT_EQ(note.GetInventoryDocumentData()->Prop<"order_id">().GetValue(), 0u);
}

// A stock refresh prices only an item that has no purchase price yet and whose stock item is new
// to it.
TEST_F(SupplyTest, PurchasePriceTakenFromTheStock)
{
    DatacoreTest::TRecordingConnection connection;
    TSupplyItem& free = AddItem("free", 1);
    TSupplyItem& priced = AddItem("priced", 1);
    TSupplyItem& same = AddItem("same", 1, 0, 3);
    priced.Prop<"purchase_price">().SetValue(Currency::FromScaled(70000));
    // One reply line per item, in list order. The fourth field is the purchase price and the fifth
    // its decimals, so 12.50 is read as 125000 scaled with resolution 2.
    connection.client.AddReply({"1;0;;12.50;2", "2;0;;9;2", "3;0;;9;2"});
    supply.GetItems()->RefreshStockInfo(connection.Sender(), false);
    EXPECT_EQ(free.Prop<"purchase_price">().GetValue().Scaled(), 125000);
    EXPECT_EQ(free.Prop<"purchase_price_resolution">().GetValue(), 2);
    EXPECT_EQ(priced.Prop<"purchase_price">().GetValue().Scaled(), 70000);
    // This item already had stock item 3, the same as in the reply, so the 9 offered there is not
    // taken although its own price is 0.
    EXPECT_EQ(same.Prop<"purchase_price">().GetValue().Scaled(), 0);
    EXPECT_EQ(connection.client.LastRequest().Fields()[3].second, "0");

    // This reply has one line for three items; the last item gets none and must keep its stock
    // item.
    connection.client.AddReply({"1;0"});
    supply.GetItems()->RefreshStockInfo(connection.Sender(), false);
    EXPECT_EQ(same.stockItemId, 3u);
}

} // namespace
