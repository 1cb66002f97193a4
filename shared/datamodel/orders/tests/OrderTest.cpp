// The order document: its kind, its VAT switches, its items' totals, the notes it fills and the
// stock availability that gives the order's own reservation back to its items.

#include "shared/datamodel/orders/Order.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/invoiceparts/InvoiceItemOptions.h"
#include "shared/datamodel/orders/OrderItemsList.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNote.h"
#include "shared/datamodel/warehouse/GoodsReceivedNote.h"
#include "shared/foundation/values/DbValueUtils.h"
#include "testsupport/datacore/RecordingDatabaseClient.h"

#include <gtest/gtest.h>

using namespace Gxdataspace;
using Velmocommons::Currency;

namespace {

// Shared base of the order tests. It registers the data model before a suite's first test and
// offers AddItem, so that each test states only the name, ordered quantity and stock item it
// depends on. The parameterized reservation suite further down derives from it too.
class OrderTest : public ::testing::Test
{
protected:
    // GoogleTest calls this once per suite, not once per test. OrderReservationTest inherits it,
    // so a full run registers the data model a second time.
    static void SetUpTestSuite() { RegisterDataModel(); }

    // Adds an item to the order's own list and returns a reference to it, so a test can go on
    // changing the item in place. The default stock item 0 stands for an item without one, which
    // FillDispatchNote leaves out.
    static TOrderItem& AddItem(TOrder& order, const std::string& name, double ordered, std::uint32_t stockItem = 0)
    {
        // The new object is looked up again by its index because GetOrderItem gives it back as a
        // TOrderItem.
        TOrderItem& item = *order.GetItems()->GetOrderItem(order.GetItems()->IndexOfItem(order.GetItems()->AddNew()));
        item.GetProduct()->Prop<"name">().SetValue(name);
        item.GetProduct()->Prop<"unit_type">().SetValue("szt");
        // This is the ordered quantity. The tests that fill notes also call SetQuantity, and the
        // dispatch note is expected to carry that figure: 2.5 for an item with 10 ordered.
        item.GetQuantityObject()->Prop<"value">().SetValue(ordered);
        item.stockItemId = stockItem;
        return item;
    }
};

// Two items of 0.03 net at 23 %: under mode 1 the VAT of the rate's net, outside an order the VAT
// of each line; every total of the list comes from the same pass.
TEST_F(OrderTest, ItemTotalsFollowTheOrdersModeOrEachLineOutsideAnOrder)
{
    TOrder order;
    order.GetOrderData()->Prop<"calculation_mode">().SetValue(1);
    TOrderItemsList alone;
    struct TCase
    {
        const char* name;
        TOrderItemsList& items;
        // Expected amounts in hundredths. Mode 1 takes 23 % of the summed net: 0.06 gives 0.0138,
        // rounded to 0.01. Line by line, each 0.03 gives 0.0069, rounded to 0.01, and two lines
        // make 0.02. Gross is net plus VAT in both cases, so 0.07 against 0.08.
        std::int64_t net, vat, gross;
    } const cases[] = {{"mode 1", *order.GetItems(), 6, 1, 7}, {"outside an order", alone, 6, 2, 8}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (int row = 0; row < 2; ++row) {
            auto& item = *static_cast<TOrderItem*>(c.items.AddNew());
            TProduct& product = *item.GetProduct();
            product.Prop<"tax_rate">().SetValue(23);
            product.Prop<"calc_by">().SetValue(CalcByNet);
            product.Prop<"net_price">().SetValue(Currency::FromScaled(300));
            // Must follow the rate, the calculation base and the net price, since the dependent
            // price is worked out from them.
            product.RecalculateDependentPrice();
            item.GetQuantityObject()->Prop<"value">().SetValue(1);
        }
        const TLineAmounts totals = c.items.GetTotals();
        // Currency is scaled by 10000, so a hundredth is 100 units: 6 becomes 600, which is 0.06.
        EXPECT_EQ(totals.net, Currency::FromScaled(c.net * 100));
        EXPECT_EQ(totals.vat, Currency::FromScaled(c.vat * 100));
        EXPECT_EQ(totals.gross, Currency::FromScaled(c.gross * 100));
        // The single getters must agree with GetTotals. A getter that rounded in another way would
        // show up here, most likely in the VAT.
        EXPECT_EQ(c.items.GetNetTotal(), totals.net);
        EXPECT_EQ(c.items.GetVatTotal(), totals.vat);
        EXPECT_EQ(c.items.GetGrossTotal(), totals.gross);
    }
}

TEST_F(OrderTest, NewOrderKeepsItsKind)
{
    TOrder order;
    // An order's kind is fixed: writing 1 to document_type is accepted without an error but the
    // value stays 23.
    EXPECT_EQ(order.Header<"document_type">().GetValue(), 23u);
    order.Header<"document_type">().SetValue(1);
    EXPECT_EQ(order.Header<"document_type">().GetValue(), 23u);
    EXPECT_EQ(order.GetOrderData()->Prop<"status">().GetValue(), 8u);
    // These compare addresses, not values: the order's accessors must hand out the very objects
    // held by its data, so that a change through one path is seen through the other.
    EXPECT_EQ(order.GetCalculationModeProperty(), &order.GetOrderData()->Prop<"calculation_mode">());
    EXPECT_EQ(order.GetRecords(), order.GetItems());
    EXPECT_EQ(order.GetPaymentTerms(), order.GetOrderData()->GetPaymentTerms());
    // The third argument makes a light order. It still has its basic document data but no item
    // list, so code that may get a light order has to check GetItems for null.
    TOrder light(nullptr, 0, true);
    EXPECT_NE(light.GetBasicDocumentData(), nullptr);
    EXPECT_EQ(light.GetItems(), nullptr);
}

TEST_F(OrderTest, ExemptionSwitchesItemsToExemptGrossPrices)
{
    TOrder order;
    // The order starts with mode 1 and reverse charge on, so that the checks below can see
    // SetExempted change the one to 2 and switch the other off.
    order.GetCalculationModeProperty()->SetValue(1);
    order.GetOrderData()->Prop<"reverse_charge">().SetValue(true);
    TOrderItem& item = AddItem(order, "a", 1);
    TProduct& product = *item.GetProduct();
    product.Prop<"tax_rate">().SetValue(23);
    product.Prop<"calc_by">().SetValue(1);
    // 10.00 net and 12.30 gross at 23 %. After the exemption the gross price leads, so 12.30 stays
    // and the net price rises from 10.00 to 12.30.
    product.Prop<"net_price">().SetValue(Currency::FromScaled(100000));
    product.Prop<"gross_price">().SetValue(Currency::FromScaled(123000));
    TOrderItem& deleted = AddItem(order, "b", 1);
    deleted.GetProduct()->Prop<"tax_rate">().SetValue(8);
    // An item marked deleted must be passed over: its rate is still 8 after SetExempted.
    deleted.SetDeleted(true);
    ASSERT_TRUE(order.SetExempted());
    EXPECT_TRUE(order.GetOrderData()->Prop<"exempted">().GetValue());
    EXPECT_FALSE(order.GetOrderData()->Prop<"reverse_charge">().GetValue());
    EXPECT_EQ(order.GetCalculationModeProperty()->GetValue(), 2u);
    EXPECT_DOUBLE_EQ(product.Prop<"tax_rate">().GetValue(), -1);
    EXPECT_EQ(product.Prop<"calc_by">().GetValue(), 2u);
    // Exempt: the net price follows the gross one at no VAT.
    EXPECT_EQ(product.Prop<"net_price">().GetValue().Scaled(), 123000);
    EXPECT_DOUBLE_EQ(deleted.GetProduct()->Prop<"tax_rate">().GetValue(), 8);
    // The exemption now prescribes one rate for the whole document, -1, the same value that was
    // written into the item.
    EXPECT_TRUE(order.HasDocumentVatRate());
    EXPECT_DOUBLE_EQ(order.GetDocumentVatRate(), -1);
    // The deleted item's 8 does not count as a deviation. Once it is restored below, 8 differs
    // from -1 and the order reports one.
    EXPECT_FALSE(order.RecordsDeviateFromDocumentVatRate());
    deleted.SetDeleted(false);
    EXPECT_TRUE(order.RecordsDeviateFromDocumentVatRate());
    EXPECT_TRUE(order.ClearExempted());
    EXPECT_FALSE(order.GetOrderData()->Prop<"exempted">().GetValue());
}

TEST_F(OrderTest, JpkMarkersFromItems)
{
    TOrder order;
    TOrderItem& first = AddItem(order, "a", 1);
    TOrderItem& second = AddItem(order, "b", 1);
    TOrderItem& deleted = AddItem(order, "c", 1);
    // The markers are bit sets, one bit per value, so the order can combine those of its items
    // with a bitwise or.
    first.GetItemOptions()->Prop<"procedure">().SetValue(1);
    second.GetItemOptions()->Prop<"procedure">().SetValue(8);
    // The deleted item carries bits that no other item has, 64 and 1024, so they would be easy to
    // spot if it were counted.
    deleted.GetItemOptions()->Prop<"procedure">().SetValue(64);
    first.GetProduct()->Prop<"groups">().SetValue(2);
    second.GetProduct()->Prop<"groups">().SetValue(32);
    deleted.GetProduct()->Prop<"groups">().SetValue(1024);
    deleted.SetDeleted(true);
    TOrderData& data = *order.GetOrderData();
    data.Prop<"tp">().SetValue(true);
    order.UpdateJpkMarkersFromRecords();
    // 1 and 8 come from the two live items and 4 from the order's own tp switch. The 64 of the
    // deleted item is missing.
    EXPECT_EQ(data.Prop<"procedures">().GetValue(), 1u | 8u | 4u);
    // 2 from the first item and 32 from the second make 34, without the deleted item's 1024.
    EXPECT_EQ(data.Prop<"product_groups">().GetValue(), 34u);

    // With the legacy switches on, the order's stored markers are kept as they are. 512 is in none
    // of the items, so a recalculation would replace it and fail the checks.
    data.Prop<"legacy_procedures">().SetValue(true);
    data.Prop<"legacy_product_groups">().SetValue(true);
    data.Prop<"procedures">().SetValue(512);
    data.Prop<"product_groups">().SetValue(512);
    order.UpdateJpkMarkersFromRecords();
    EXPECT_EQ(data.Prop<"procedures">().GetValue(), 512u);
    EXPECT_EQ(data.Prop<"product_groups">().GetValue(), 512u);
}

TEST_F(OrderTest, MissingDataFlags)
{
    TOrder order;
    // With the serial number given, two flags are left. The next three assignments, one about the
    // recipient and two on the issuer, clear both of them.
    order.Header<"serial_no">().SetValue("ZAM 1");
    EXPECT_EQ(order.GetMissingDataFlags(), 0x2u | 0x4u);
    order.Header<"undefined_recipient">().SetValue(true);
    order.GetIssuer()->Prop<"name">().SetValue("F");
    order.GetIssuer()->Prop<"address">().SetValue("A");
    EXPECT_EQ(order.GetMissingDataFlags(), 0u);
    AddItem(order, "", 1);
    // The flags are worked out anew at each call: the item just added raises 0x80 alone, and the
    // two cleared above do not come back.
    EXPECT_EQ(order.GetMissingDataFlags(), 0x80u);
}

TEST_F(OrderTest, DispatchNoteTakesSelectedItemsWithStockItems)
{
    TOrder order;
    // The note refers back to its order through this id, which is checked as order_id below.
    order.SetId(31);
    order.Header<"base_currency">().SetValue(4);
    order.GetDiscountTypeProperty()->SetValue(2);
    order.GetDiscountProperty()->SetValue(0.1);
    order.GetCalculationModeProperty()->SetValue(1);
    order.GetRecipient()->Prop<"name">().SetValue("Klient");
    TOrderItem& a = AddItem(order, "a", 10, 5);
    TOrderItem& b = AddItem(order, "b", 10, 6);
    TOrderItem& noStock = AddItem(order, "c", 10, 0);
    // These are the quantities the note is to take, each below the 10 ordered.
    a.SetQuantity(2.5);
    b.SetQuantity(3);
    noStock.SetQuantity(1);

    // Nothing is selected yet, so every item with a stock item goes into the note: a and b, but
    // not c, whose stock item is 0.
    TGoodsDispatchedNote all;
    order.FillDispatchNote(all);
    ASSERT_EQ(all.GetNoteRecords()->GetItemCount(), 2);
    const TStockManagingRecordBase& first = *all.GetNoteRecords()->GetRecordAt(0);
    EXPECT_TRUE(first.IsInserted());
    EXPECT_EQ(first.GetProduct()->Prop<"name">().GetValue(), "a");
    EXPECT_DOUBLE_EQ(first.GetQuantity(), 2.5);
    // The resolution follows the quantity: 2.5 has one decimal place and gives 1, while the whole
    // number 3 gives -1.
    EXPECT_EQ(first.GetQuantityObject()->Prop<"resolution">().GetValue(), 1);
    EXPECT_EQ(all.GetNoteRecords()->GetRecordAt(1)->GetQuantityObject()->Prop<"resolution">().GetValue(), -1);
    EXPECT_EQ(all.GetInventoryDocumentData()->Prop<"order_id">().GetValue(), 31u);
    EXPECT_EQ(all.Header<"base_currency">().GetValue(), 4u);
    EXPECT_EQ(all.GetRecipient()->Prop<"name">().GetValue(), "Klient");
    EXPECT_EQ(all.GetDiscountTypeProperty()->GetValue(), 2u);
    EXPECT_DOUBLE_EQ(all.GetDiscountProperty()->GetValue(), 0.1);
    EXPECT_EQ(all.GetCalculationModeProperty()->GetValue(), 1u);

    b.SetSelected(true);
    // Being selected does not help an item without a stock item: two items are selected, but only
    // b reaches the note.
    noStock.SetSelected(true);
    // A fresh note, so that its record count shows this one call only.
    TGoodsDispatchedNote selected;
    order.FillDispatchNote(selected);
    ASSERT_EQ(selected.GetNoteRecords()->GetItemCount(), 1);
    EXPECT_EQ(selected.GetNoteRecords()->GetRecordAt(0)->GetProduct()->Prop<"name">().GetValue(), "b");
}

TEST_F(OrderTest, ReceivedNoteCarriesReturnedGoodsWithoutPrice)
{
    TOrder order;
    order.SetId(8);
    order.GetIssuer()->Prop<"name">().SetValue("My");
    order.GetRecipient()->Prop<"name">().SetValue("Klient");
    TOrderItem& item = AddItem(order, "a", 4, 2);
    // A price of 9.99 at 23 %, so that the zero price and changed rate in the note can only come
    // from FillReceivedNote.
    item.GetProduct()->Prop<"net_price">().SetValue(Currency::FromScaled(99900));
    item.GetProduct()->Prop<"tax_rate">().SetValue(23);
    item.SetQuantity(1);
    TGoodsReceivedNote note;
    order.FillReceivedNote(note);
    EXPECT_EQ(note.GetIssuer()->Prop<"name">().GetValue(), "My");
    // Goods come back from the customer, so the order's recipient becomes the note's supplier,
    // while the issuer stays the issuer.
    EXPECT_EQ(note.GetSupplier()->Prop<"name">().GetValue(), "Klient");
    ASSERT_EQ(note.GetNoteRecords()->GetItemCount(), 1);
    const TProduct& product = *note.GetNoteRecords()->GetRow(0)->GetProduct();
    // The product in the note has its prices, rate, calculation base and price resolution reset.
    // This must happen on a copy, as the last check of the test shows.
    EXPECT_EQ(product.Prop<"net_price">().GetValue().Scaled(), 0);
    EXPECT_EQ(product.Prop<"gross_price">().GetValue().Scaled(), 0);
    EXPECT_DOUBLE_EQ(product.Prop<"tax_rate">().GetValue(), -2);
    EXPECT_EQ(product.Prop<"calc_by">().GetValue(), 1u);
    EXPECT_EQ(product.Prop<"price_resolution">().GetValue(), 2);
    EXPECT_EQ(note.GetInventoryDocumentData()->Prop<"order_id">().GetValue(), 8u);
    // The order's own item keeps its price.
    EXPECT_EQ(item.GetProduct()->Prop<"net_price">().GetValue().Scaled(), 99900);
}

// The stored order as the server sends it back, in lines.
std::vector<std::string> ObjectReply(const TOrder& order)
{
    std::string xml;
    order.WriteXml(xml, true, false);
    // The recording client takes a reply as a list of lines, so the XML is split before it is
    // queued.
    return Datacore::SplitReplyLines(xml);
}

// One way the stored order may or may not count as a reservation. The dates are SQL text and pass
// through SqlTextToDate. The name becomes part of the test's name, so it has to be unique and made
// of letters, digits or underscores.
struct TReservationCase
{
    const char* name;
    std::uint32_t savedStatus;
    const char* completion;
    const char* periodEnd;
    // Availability expected for the first item. The stock reply reports 1. If the stored order
    // reserves goods, its open 6 are added, giving 7; if not, 1 remains. The finished item's 7 is
    // never added, which would give 14.
    double expectedAvailable;
};

// The stored order reserves 6 (10 ordered, 4 dispatched) of stock item 5 in an unfinished item and
// 7 in a finished one.
const TReservationCase ReservationCases[] = {
    {"Confirmed", 8, "", "", 1 + 6},
    {"Offer", 4, "", "", 1},
    {"DueInPeriod", 8, "2026-03-01", "2026-03-01", 7},
    {"DueAfterPeriod", 8, "2026-03-02", "2026-03-01", 1},
    {"NoDueDateWithPeriod", 8, "", "2026-03-01", 1},
};

// Uses WithParamInterface because OrderTest already derives from testing::Test, and TestWithParam
// would bring in that base a second time.
class OrderReservationTest : public OrderTest, public ::testing::WithParamInterface<TReservationCase>
{
};

TEST_P(OrderReservationTest, OwnReservationGivenBack)
{
    const TReservationCase& c = GetParam();
    DatacoreTest::TRecordingConnection connection;
    // The order as the server knows it. It has the same id as the order refreshed below but other
    // quantities, so the result shows which of the two the reservation is taken from.
    TOrder stored;
    stored.SetId(12);
    stored.GetOrderData()->Prop<"status">().SetValue(c.savedStatus);
    stored.GetOrderData()->Prop<"completion_date">().SetValue(Velmocommons::SqlTextToDate(c.completion));
    // Partly dispatched: 10 ordered less 4 dispatched leaves 6 reserved.
    AddItem(stored, "a", 10).Prop<"dispatched_qty">().SetValue(4);
    AddItem(stored, "a", 7).Prop<"status">().SetValue(OrderItemFinished);
    AddItem(stored, "other", 3);

    // The order in memory has only 1 of each item. That figure must not enter the result, since
    // the reservation on the server comes from the stored quantities.
    TOrder order;
    order.SetId(12);
    AddItem(order, "a", 1);
    AddItem(order, "other", 1);
    TStockAvailabilityOptions options;
    options.includeAvailability = true;
    options.availabilityOption = TStockAvailabilityOptions::CountOrdered;
    options.orderedEndDate = Velmocommons::SqlTextToDate(c.periodEnd);
    // Replies are queued in the order of the requests: first the stock of this order's two items,
    // as stock item and available quantity, then the stored order, then one line for each of its
    // three items. The last reply ties both "a" rows to stock item 5 and "other" to 9.
    connection.client.AddReply({"5;1", "9;0"});
    connection.client.AddReply(ObjectReply(stored));
    connection.client.AddReply({"5;0", "5;0", "9;0"});
    order.GetItems()->RefreshStockInfoWithOptions(connection.Sender(), options);
    // Three requests are expected in every case, also in those that give nothing back.
    EXPECT_EQ(connection.client.posts.size(), 3u);
    EXPECT_DOUBLE_EQ(order.GetItems()->GetOrderItem(0)->availableQuantity, c.expectedAvailable);
    // An expected 1 means that nothing was given back, so the second item keeps the 0 from the
    // stock reply. Otherwise it gets the 3 of its stored item. A new case has to keep to this
    // reading of 1.
    const double otherExpected = c.expectedAvailable == 1 ? 0 : 3;
    EXPECT_DOUBLE_EQ(order.GetItems()->GetOrderItem(1)->availableQuantity, otherExpected);
}

INSTANTIATE_TEST_SUITE_P(Cases, OrderReservationTest, ::testing::ValuesIn(ReservationCases),
                         [](const auto& test) { return std::string(test.param.name); });

// The stored order is looked up only if the order has an id and ordered quantities count towards
// availability. Each refresh here lacks one of the two.
TEST_F(OrderTest, NoReservationLookUpWithoutOrderedQuantitiesOrStoredOrder)
{
    DatacoreTest::TRecordingConnection connection;
    // No id is set, so there is no stored order whose reservation could be given back, although
    // ordered quantities are counted.
    TOrder order;
    AddItem(order, "a", 1);
    TStockAvailabilityOptions options;
    options.includeAvailability = true;
    options.availabilityOption = TStockAvailabilityOptions::CountOrdered;
    connection.client.AddReply({"5;1"});
    order.GetItems()->RefreshStockInfoWithOptions(connection.Sender(), options);
    // Now the order has an id, but the option chosen next does not count ordered quantities.
    order.SetId(3);
    options.availabilityOption = TStockAvailabilityOptions::CountPlannedSupplies;
    connection.client.AddReply({"5;1"});
    order.GetItems()->RefreshStockInfoWithOptions(connection.Sender(), options);
    // One request per refresh. A look-up of the stored order would have raised the count.
    EXPECT_EQ(connection.client.posts.size(), 2u);
    EXPECT_DOUBLE_EQ(order.GetItems()->GetOrderItem(0)->availableQuantity, 1);
}

} // namespace
