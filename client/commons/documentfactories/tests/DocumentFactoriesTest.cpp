// Orders, supplies, warehouse, vindication, accounting and fiscal documents made with the
// company's defaults, and copies of saved ones, edited in a recording editor.
#include "testsupport/client/FactoryFixture.h"

#include "client/commons/documentfactories/DictionaryClones.h"
#include "client/commons/documentfactories/FiscalReceiptFactories.h"
#include "client/commons/documentfactories/GoodsNoteFactories.h"
#include "client/commons/documentfactories/OrderFactories.h"
#include "client/commons/documentfactories/VindicationFactories.h"
#include "shared/printouts/templates/DocumentTemplateItem.h"
#include "shared/datamodel/documents/StockRows.h"
#include "shared/datamodel/orders/OrderItem.h"
#include "shared/datamodel/parties/ThirdPartiesList.h"
#include "shared/foundation/dates/DateUtils.h"

#include <cmath>
#include <functional>

namespace {

using namespace Gxdataspace;
using namespace Clientcommons;
using Clientcommons::TEditMode;

// Tests call WhenEdited before a factory, then compare the returned id and the inspected counter.
// The counter matters because the expectations sit inside a callback: if the editor were not
// called, they would not run and the test would pass without having checked anything.
class DocumentFactoriesTest : public CommonsTest::FactoryFixture
{
protected:
    // Runs check on the document the editor is given, as T; the editor saves it with id 52.
    template <class T> void WhenEdited(const std::function<void(T&)>& check)
    {
        // Set on every call, so a test that wants a cancelled window has to put savedId back to 0
        // afterwards.
        editor.savedId = 52;
        // The check is captured by value, because the callback runs later, when the factory opens
        // the editor and WhenEdited has already returned.
        editor.inspect = [this, check](Datacore::TBasicDataObject& object) {
            auto* document = dynamic_cast<T*>(&object);
            // A document of another class ends the callback here, before the counter goes up, so
            // the test's count is wrong too.
            ASSERT_NE(document, nullptr);
            ++inspected;
            check(*document);
        };
    }

    // The prices agree with the rate: 25000 net at 23 percent is 30750 gross, both in scaled
    // units. Tests that expect zero prices or another rate start from these values.
    static void AddTwoProducts(TProductsList& products)
    {
        for (const char* name : {"Śruba M8", "Nakrętka M8"}) {
            TProduct& product = *products.AddNew();
            product.Prop<"name">().SetValue(name);
            product.Prop<"net_price">().SetValue(Velmocommons::Currency::FromScaled(25000));
            product.Prop<"gross_price">().SetValue(Velmocommons::Currency::FromScaled(30750));
            product.Prop<"tax_rate">().SetValue(23.0);
            product.Prop<"calc_by">().SetValue(1u);
        }
    }

    // Dates are numbers of days with the time as the fraction, so rounding down leaves the date
    // alone and adding 14 moves it by two weeks.
    static double Today() { return std::floor(Velmocommons::Now()); }

    int inspected = 0;
};

TEST_F(DocumentFactoriesTest, AnOrderIsCompletedTheCompanysDaysFromTodayOnlyInTheOrderStatus)
{
    // Applies to both orders below. The one of status 8 is due today plus 14, while the draft of
    // status 1 keeps a completion date of 0.
    settings->OrderCompletionDate = 14;
    WhenEdited<TOrder>([](TOrder& order) {
        EXPECT_EQ(order.GetOrderData()->Prop<"completion_date">().GetValue(), Today() + 14);
        EXPECT_EQ(order.GetItems()->GetItemCount(), 0);
    });
    // 52 is the editor's saved id passed through by the factory.
    EXPECT_EQ(NewOrder(8, nullptr, nullptr, Context()), 52u);
    // Replaces the previous check, so the second order is inspected by this one alone.
    WhenEdited<TOrder>([](TOrder& order) { EXPECT_EQ(order.GetOrderData()->Prop<"completion_date">().GetValue(), 0.0); });
    NewOrder(1, nullptr, nullptr, Context());
    EXPECT_EQ(inspected, 2);
    // Both windows were opened to save a new document.
    EXPECT_EQ(editor.modes, (std::vector<TEditMode>{TEditMode::SaveAsNew, TEditMode::SaveAsNew}));
}

TEST_F(DocumentFactoriesTest, AnOrderWithTwoProductsHasTwoItemsInTheCompanysItemStatus)
{
    settings->OrderItemStatus = 4;
    // An exempted company's items take the rate -1 in place of the 23 the products come with.
    settings->Exempted = true;
    TProductsList products;
    AddTwoProducts(products);
    WhenEdited<TOrder>([](TOrder& order) {
        ASSERT_EQ(order.GetItems()->GetItemCount(), 2);
        // Both items are checked, since the status and the rate have to be applied to every row
        // and not just the first.
        for (int i = 0; i < 2; ++i) {
            auto& item = dynamic_cast<TOrderItem&>(*order.GetItems()->GetItem(i));
            EXPECT_EQ(item.Prop<"status">().GetValue(), 4u);
            EXPECT_TRUE(item.IsInserted());
            EXPECT_DOUBLE_EQ(RowProduct(item)->Prop<"tax_rate">().GetValue(), -1.0);
        }
        // The second product is the second item, so the order of the list is kept.
        EXPECT_EQ(RowProduct(*order.GetItems()->GetItem(1))->Prop<"name">().GetValue(), "Nakrętka M8");
    });
    NewOrder(8, nullptr, &products, Context());
    EXPECT_EQ(inspected, 1);
}

TEST_F(DocumentFactoriesTest, AFiscalReceiptTakesAWholeDiscountAndNoDictionaryRelation)
{
    // The receipt does not take these settings as they stand. Discount type 1 becomes 2 and price
    // list relation 2 becomes 0, while price list 6 and payment mode 3 are carried over.
    settings->DiscountType = 1;
    settings->PriceListRelation = 2;
    settings->PriceListId = 6;
    settings->FiscalPaymentMode = 3;
    TProductsList products;
    AddTwoProducts(products);
    WhenEdited<TFiscalReceipt>([](TFiscalReceipt& receipt) {
        EXPECT_EQ(receipt.GetDiscountTypeProperty()->GetValue(), 2u);
        EXPECT_EQ(receipt.GetPriceListRelationProperty()->GetValue(), 0u);
        EXPECT_EQ(receipt.GetPriceListProperty()->GetValue(), 6u);
        EXPECT_EQ(receipt.GetFiscalReceiptData()->Prop<"payment_mode">().GetValue(), 3u);
        // No party was given, so the recipient is marked as undefined.
        EXPECT_TRUE(receipt.Header<"undefined_recipient">().GetValue());
        ASSERT_EQ(receipt.GetRecords()->GetItemCount(), 2);
        // The products came with calculation mode 1 and the receipt's rows change it to 2.
        EXPECT_EQ(RowProduct(*receipt.GetRecords()->GetItem(0))->Prop<"calc_by">().GetValue(), 2u);
    });
    EXPECT_EQ(NewFiscalReceipt(nullptr, &products, Context()), 52u);
    EXPECT_EQ(inspected, 1);
}

TEST_F(DocumentFactoriesTest, AReminderAndADemandTakeTheTextsOfTheirOwnLayouts)
{
    // The opening texts differ between the two layouts, so a text taken from the wrong one shows
    // up. FindItem gives the block inside the settings, and writing to it changes what the factory
    // reads.
    settings->ReminderTemplate().FindItem(Docoutput::diForeText)->Text = "Przypominamy o zapłacie";
    settings->DemandTemplate().FindItem(Docoutput::diForeText)->Text = "Wzywamy do zapłaty";
    settings->DemandTemplate().FindItem(Docoutput::diAfterText)->Text = "W razie braku wpłaty sprawa trafi do sądu";
    WhenEdited<TReminder>([](TReminder& demand) {
        EXPECT_EQ(demand.Header<"document_type">().GetValue(), 15u);
        EXPECT_EQ(demand.GetVindicationData()->Prop<"fore_text">().GetValue(), "Wzywamy do zapłaty");
        EXPECT_EQ(demand.GetVindicationData()->Prop<"after_text">().GetValue(), "W razie braku wpłaty sprawa trafi do sądu");
        // There is no invoice to take a currency from, so the home currency stays.
        EXPECT_EQ(demand.Header<"base_currency">().GetValue(), 1u);
    });
    NewReminder(15, nullptr, nullptr, Context());
    // The kind changes to 14 for the second document, which has to take the reminder's text
    // although the demand's is still in the same settings.
    WhenEdited<TReminder>([](TReminder& reminder) {
        EXPECT_EQ(reminder.GetVindicationData()->Prop<"fore_text">().GetValue(), "Przypominamy o zapłacie");
    });
    NewReminder(14, nullptr, nullptr, Context());
    EXPECT_EQ(inspected, 2);
}

// A cloned receipt keeps its serial number, where cloned reminders lose theirs. What ties the
// source to a printout or an invoice is reset: the printed mark, the invoice id and the ordinal
// number.
TEST_F(DocumentFactoriesTest, AClonedFiscalReceiptKeepsItsNumberButIsNotPrintedNorLinked)
{
    TFiscalReceipt source;
    // A source with an id of its own, so the 0 expected in the copy shows that it is a new
    // document.
    source.SetId(9);
    source.Header<"serial_no">().SetValue("PAR 17/2024");
    source.GetFiscalReceiptData()->Prop<"printed">().SetValue(true);
    source.GetFiscalReceiptData()->Prop<"invoice_id">().SetValue(33u);
    source.GetFiscalReceiptData()->Prop<"ordinal_number">().SetValue(17);
    WhenEdited<TFiscalReceipt>([](TFiscalReceipt& copy) {
        EXPECT_EQ(copy.Header<"serial_no">().GetValue(), "PAR 17/2024");
        EXPECT_FALSE(copy.GetFiscalReceiptData()->Prop<"printed">().GetValue());
        EXPECT_EQ(copy.GetFiscalReceiptData()->Prop<"invoice_id">().GetValue(), 0u);
        EXPECT_EQ(copy.GetFiscalReceiptData()->Prop<"ordinal_number">().GetValue(), 0);
        EXPECT_EQ(copy.GetId(), 0u);
    });
    EXPECT_EQ(CloneFiscalReceiptObject(source, Context()), 52u);
    EXPECT_EQ(inspected, 1);
}

TEST_F(DocumentFactoriesTest, AClonedReminderWritesBackTheKindItWasSavedAs)
{
    TReminder source;
    source.SetId(3);
    source.Header<"document_type">().SetValue(14u);
    source.Header<"serial_no">().SetValue("PRZ 3/2024");
    // An old date, so that today's date in the copy can only come from the reset.
    source.Header<"date_of_issue">().SetValue(45000.0);
    WhenEdited<TReminder>([](TReminder& copy) {
        EXPECT_EQ(copy.Header<"serial_no">().GetValue(), "");
        EXPECT_EQ(copy.Header<"date_of_issue">().GetValue(), Today());
        // The user turns the reminder into a demand before saving.
        copy.Header<"document_type">().SetValue(15u);
    });
    TDocumentType kind = 14;
    EXPECT_EQ(CloneReminderObject(source, kind, Context()), 52u);
    EXPECT_EQ(kind, 15u);
    // Stands for a cancelled window. The callback still runs and turns the copy into a demand, but
    // kind must stay 14. It is set again below because the first clone left 15 in it.
    editor.savedId = 0;
    kind = 14;
    EXPECT_EQ(CloneReminderObject(source, kind, Context()), 0u);
    EXPECT_EQ(kind, 14u);
    // The window was opened both times, the cancelled one included.
    EXPECT_EQ(editor.modes, (std::vector<TEditMode>{TEditMode::SaveAsNew, TEditMode::SaveAsNew}));
}

// The field that names the object is cleared and the rest is kept. For a price list that is the
// name, with the description surviving. For a cycle it is the description, with document type 7
// surviving.
TEST_F(DocumentFactoriesTest, AClonedPriceListAndACyclicInvoiceLoseTheirNames)
{
    TPriceList priceList;
    priceList.Prop<"name">().SetValue("Hurt 2024");
    priceList.Prop<"description">().SetValue("dla hurtowni");
    WhenEdited<TPriceList>([](TPriceList& copy) {
        EXPECT_EQ(copy.Prop<"name">().GetValue(), "");
        EXPECT_EQ(copy.Prop<"description">().GetValue(), "dla hurtowni");
    });
    ClonePriceListObject(priceList, Context());
    TInvoiceCycle cycle;
    cycle.Prop<"description">().SetValue("Abonament");
    cycle.Prop<"document_type">().SetValue(7u);
    WhenEdited<TInvoiceCycle>([](TInvoiceCycle& copy) {
        EXPECT_EQ(copy.Prop<"description">().GetValue(), "");
        EXPECT_EQ(copy.Prop<"document_type">().GetValue(), 7u);
    });
    CloneInvoiceCycleObject(cycle, Context());
    EXPECT_EQ(inspected, 2);
}

TEST_F(DocumentFactoriesTest, AReceivedNoteWithProductsHasRowsWithoutPrices)
{
    // With purchase prices switched off, the products' 25000 and 30750 must become 0 in the rows,
    // while their names are kept. The flag itself is also copied to the note.
    settings->GRNIncludePurchasePrices = false;
    TProductsList products;
    AddTwoProducts(products);
    WhenEdited<TGoodsReceivedNote>([](TGoodsReceivedNote& note) {
        EXPECT_EQ(note.Header<"document_type">().GetValue(), 20u);
        EXPECT_FALSE(note.GetNoteData()->Prop<"include_purchase_prices">().GetValue());
        ASSERT_EQ(note.GetRecords()->GetItemCount(), 2);
        const TProduct& product = *RowProduct(*note.GetRecords()->GetItem(0));
        EXPECT_EQ(product.Prop<"name">().GetValue(), "Śruba M8");
        EXPECT_EQ(product.Prop<"net_price">().GetValue().Scaled(), 0);
        EXPECT_EQ(product.Prop<"gross_price">().GetValue().Scaled(), 0);
    });
    NewGoodsReceivedNote(20, nullptr, &products, Context());
    EXPECT_EQ(inspected, 1);
}

TEST_F(DocumentFactoriesTest, ADispatchedNoteForACustomerGetsNoSellerThirdParties)
{
    // A third party is set up for the seller so that the count of 0 in the note means it was left
    // out, and not that there was none to add.
    settings->SellerThirdParties().AddItem()->Name = "Faktor S.A.";
    settings->SellerName = "Orvanta sp. z o.o.";
    TCustomer customer;
    customer.Prop<"name">().SetValue("Hurtownia Pod Lipą");
    WhenEdited<TGoodsDispatchedNote>([](TGoodsDispatchedNote& note) {
        EXPECT_EQ(note.Header<"document_type">().GetValue(), 18u);
        EXPECT_EQ(note.GetThirdParties()->CountNotDeleted(), 0);
        // The issuer is the company from the settings and the recipient is the customer passed in.
        EXPECT_EQ(note.GetIssuer()->Prop<"name">().GetValue(), "Orvanta sp. z o.o.");
        EXPECT_EQ(note.GetRecipient()->Prop<"name">().GetValue(), "Hurtownia Pod Lipą");
    });
    NewGoodsDispatchedNote(18, &customer, nullptr, Context());
    EXPECT_EQ(inspected, 1);
}

// Calls the copy function directly, so no editor and no inspected counter are involved. The note
// passed in is filled in place and the result tells whether the copy was made.
TEST_F(DocumentFactoriesTest, ACopiedInventoryDocumentIsANewUnacceptedNoteOfToday)
{
    TGoodsDispatchedNote source;
    source.SetId(4);
    source.Header<"serial_no">().SetValue("WZ 4/2024");
    // The source gets a value other than the default in each field that is checked for a reset,
    // otherwise an untouched field would look the same as a cleared one.
    source.GetInventoryDocumentData()->Prop<"accepted">().SetValue(true);
    source.GetInventoryDocumentData()->Prop<"order_id">().SetValue(8u);
    source.GetInventoryDocumentData()->Prop<"referential_document">().SetValue("FV 1/2024");
    TGoodsDispatchedNote note;
    EXPECT_TRUE(CopyAsGoodsDispatchedNote(note, source));
    EXPECT_EQ(note.GetId(), 0u);
    EXPECT_EQ(note.Header<"serial_no">().GetValue(), "");
    EXPECT_EQ(note.Header<"date_of_issue">().GetValue(), Today());
    EXPECT_FALSE(note.GetInventoryDocumentData()->Prop<"accepted">().GetValue());
    // The links to the order and to the referenced document do not go over to the copy.
    EXPECT_EQ(note.GetInventoryDocumentData()->Prop<"order_id">().GetValue(), 0u);
    EXPECT_EQ(note.GetInventoryDocumentData()->Prop<"referential_document">().GetValue(), "");
}

TEST_F(DocumentFactoriesTest, AnAccountingNoteHasOneEmptyRowAndACancelledWindowGivesNoId)
{
    settings->PaymentMode = 2;
    WhenEdited<TAccountingNote>([](TAccountingNote& note) {
        // An assertion and not an expectation, because the next line reaches into row 0.
        ASSERT_EQ(note.GetRecords()->GetItemCount(), 1);
        EXPECT_TRUE(note.GetRecords()->GetItem(0)->IsInserted());
        EXPECT_EQ(note.GetPaymentTerms()->Prop<"mode">().GetValue(), 2u);
    });
    // Comes after WhenEdited, which has just set 52. The note is still shown and inspected once,
    // but the factory returns 0.
    editor.savedId = 0;
    EXPECT_EQ(NewAccountingNote(nullptr, Context()), 0u);
    EXPECT_EQ(inspected, 1);
}

} // namespace
