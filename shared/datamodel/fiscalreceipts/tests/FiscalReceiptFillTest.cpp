// Fiscal receipts without a device: the new receipt, the payment forms, filling from a VAT invoice
// and from a goods dispatched note, the note derived from a receipt, the VAT invoice made from a
// receipt, and the checks before printing.

#include "shared/datamodel/documents/PaymentTerms.h"
#include "shared/datamodel/fiscalreceipts/FiscalPaymentModes.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNote.h"
#include "shared/foundation/dates/DateUtils.h"

#include "testsupport/datamodel/RecordingFiscalDevice.h"

#include "FiscalReceiptFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace Gxdataspace;
using namespace GxdataspaceTest;
using Velmocommons::Currency;

// Adds a source invoice to the receipt, rows and data accessor of the base fixture. The invoice
// stays empty until a test calls PrepareInvoice, and tests then change single values before
// filling.
class FiscalReceiptTest : public FiscalReceiptTestBase
{
protected:
    // A VAT invoice of two fiscal rows and a deleted one, with all the values a fill takes.
    void PrepareInvoice()
    {
        // This id must come back as the receipt's invoice_id.
        invoice.SetId(77);
        invoice.GetIssuer()->Prop<"name">().SetValue("Sklep Pod Lipą");
        invoice.GetIssuer()->Prop<"address">().SetValue("Długa 1, Kraków");
        invoice.GetRecipient()->Prop<"name">().SetValue("Nabywca");
        invoice.GetRecipient()->Prop<"nip">().SetValue("5260250274");
        invoice.GetRecipient()->Prop<"discount">().SetValue(0.15);
        invoice.Header<"base_currency">().SetValue(1);
        // Type 1 takes the recipient's discount, so the 0.15 set above has to turn up as the
        // receipt's own discount.
        invoice.InvoiceData<"discount_type">().SetValue(1);
        invoice.InvoiceData<"price_list">().SetValue(4);
        // Relation 2 is the one value a fill resets to 0.
        invoice.InvoiceData<"price_list_relation">().SetValue(2);
        // The next five values are those FillFromInvoice copies column by column, and none is zero
        // or false, so a column left out of the loop would show.
        invoice.InvoiceData<"inventory_parent_id">().SetValue(12);
        invoice.InvoiceData<"inventory_parent_type">().SetValue(18);
        invoice.InvoiceData<"stocks_updated">().SetValue(true);
        invoice.InvoiceData<"order_id">().SetValue(9);
        invoice.InvoiceData<"scope">().SetValue(1);
        invoice.GetPaymentTerms()->Prop<"mode">().SetValue(4);
        AddFiscalRow(*invoice.GetRecords(), {700, 23.0, 2.0});
        // This row is neither fiscal nor named for the device. It would make the fill refuse the
        // invoice if deleted rows were counted.
        AddFiscalRow(*invoice.GetRecords(), {1, 5.0, 1.0, "Stary", "", false}).SetDeleted(true);
        AddFiscalRow(*invoice.GetRecords(), {350, 8.0, 3.0, "Mleko", "MLEKO"});
    }

    TRegularInvoice invoice;
};

// Checks the defaults, the links between receipt, data level and rows, and that the kind cannot be
// changed.
TEST_F(FiscalReceiptTest, ANewReceipt)
{
    EXPECT_EQ(receipt.GetTypeId(), 86);
    EXPECT_EQ(receipt.Header<"document_type">().GetValue(), 22u);
    EXPECT_EQ(receipt.InvoiceData<"calculation_mode">().GetValue(), 2u);
    EXPECT_EQ(receipt.Header<"base_currency">().GetValue(), 1u);
    // The constructor passes the full current time, but the date columns keep the whole day only,
    // hence the floor.
    const double today = std::floor(Velmocommons::Now());
    EXPECT_EQ(receipt.Header<"date_of_issue">().GetValue(), today);
    EXPECT_EQ(receipt.GetSaleDocumentData()->Prop<"date_of_sale">().GetValue(), today);
    EXPECT_EQ(Data().Prop<"payment_mode">().GetValue(), 0u);
    EXPECT_FALSE(Data().Prop<"printed">().GetValue());
    EXPECT_EQ(Data().Prop<"invoice_id">().GetValue(), 0u);
    ASSERT_NE(rows, nullptr);
    // The rows hang on the receipt column of their own table, and the data level on the receipt's
    // column 1762.
    EXPECT_EQ(rows->GetLinkColumn(), 1782);
    EXPECT_EQ(rows->GetOwner()->GetLinkColumn(), 1762);
    EXPECT_EQ(rows->GetQuery().GetQueryId(), 92u);
    EXPECT_EQ(rows->GetFiscalReceipt(), &receipt);
    // A row finds the receipt through its list and the data level, so this covers the whole owner
    // chain.
    EXPECT_EQ(rows->AddNew()->GetFiscalReceipt(), &receipt);
    EXPECT_EQ(rows->GetCalculationMode(), 2u);
    // The base class must see the same list object as the receipt, not a second one.
    EXPECT_EQ(receipt.TStockManagingDocument::GetRecords(), rows);
    // Includes 0, the receipt's own kind and its neighbour 23; each attempt must read back as 22.
    for (const std::uint32_t kind : {1u, 0u, 7u, 22u, 23u}) {
        receipt.Header<"document_type">().SetValue(kind);
        EXPECT_EQ(receipt.Header<"document_type">().GetValue(), 22u) << kind;
    }
    // The third argument makes the receipt light, which leaves out the data level and with it the
    // rows.
    const TFiscalReceipt bare(nullptr, 0, true);
    EXPECT_EQ(bare.GetRecords(), nullptr);
    EXPECT_EQ(bare.GetFiscalReceiptData(), nullptr);
}

TEST_F(FiscalReceiptTest, IssueDateTimeJoinsDateAndDeviceTime)
{
    const Velmocommons::TDateTime day = *Velmocommons::TryEncodeDate(2024, 5, 10);
    receipt.Header<"date_of_issue">().SetValue(day);
    // 14.5 hours as a fraction of a day, that is 14:30.
    Data().Prop<"time">().SetValue(14.5 / 24);
    EXPECT_DOUBLE_EQ(receipt.GetIssueDateTime(), day + 14.5 / 24);
}

// A receipt's payment mode with the invoice form and the device mode expected for it.
struct TPaymentModeCase
{
    unsigned paymentMode;
    unsigned invoiceForm;
    TFiscalDevicePaymentMode device;
};

class FiscalPaymentModeTest : public ::testing::TestWithParam<TPaymentModeCase>
{
};

// Both directions are checked from one case, since both functions read the same table row.
TEST_P(FiscalPaymentModeTest, ToInvoiceAndDevice)
{
    EXPECT_EQ(InvoicePaymentFormOf(GetParam().paymentMode), GetParam().invoiceForm);
    EXPECT_EQ(DevicePaymentModeOf(GetParam().paymentMode), GetParam().device);
}

// Modes 0, 7 and 200 have no table row and fall back to form 7 and cash. Mode 6 also gives form 7,
// but has a row and keeps the device's own Other mode.
INSTANTIATE_TEST_SUITE_P(Modes, FiscalPaymentModeTest,
                         ::testing::Values(TPaymentModeCase{0, 7, TFiscalDevicePaymentMode::fdpmCash},
                                           TPaymentModeCase{1, 2, TFiscalDevicePaymentMode::fdpmCash},
                                           TPaymentModeCase{2, 4, TFiscalDevicePaymentMode::fdpmCard},
                                           TPaymentModeCase{3, 8, TFiscalDevicePaymentMode::fdpmVoucher},
                                           TPaymentModeCase{4, 9, TFiscalDevicePaymentMode::fdpmCheckque},
                                           TPaymentModeCase{5, 10, TFiscalDevicePaymentMode::fdpmCredit},
                                           TPaymentModeCase{6, 7, TFiscalDevicePaymentMode::fdpmOther},
                                           TPaymentModeCase{7, 7, TFiscalDevicePaymentMode::fdpmCash},
                                           TPaymentModeCase{200, 7, TFiscalDevicePaymentMode::fdpmCash}));

// Runs the reverse mapping over a range of forms, most of which must give None.
TEST(FiscalPaymentModeFromInvoice, EveryInvoicePaymentForm)
{
    // The invoice's forms 0 to 12: only cash, card, voucher, cheque and credit have a counterpart.
    const unsigned expected[] = {0, 0, 1, 0, 2, 0, 0, 0, 3, 4, 5, 0, 0};
    for (unsigned form = 0; form < std::size(expected); ++form)
        EXPECT_EQ(FiscalPaymentModeOf(form), expected[form]) << form;
}

// Follows one invoice through the whole fill: parties, discount, price list, payment, rows, links,
// total and hook.
TEST_F(FiscalReceiptTest, FillsFromAVatInvoice)
{
    PrepareInvoice();
    // Created after the preparation and just before the fill, so the single call expected below
    // belongs to the fill.
    const THookRecorder hooks;
    ASSERT_TRUE(receipt.FillFromInvoice(invoice));
    EXPECT_EQ(receipt.GetIssuer()->Prop<"name">().GetValue(), "Sklep Pod Lipą");
    EXPECT_EQ(receipt.GetIssuer()->GetId(), 0u);
    // The purchaser only as a NIP.
    EXPECT_EQ(receipt.GetPurchaser()->Prop<"nip">().GetValue(), "5260250274");
    // The invoice's recipient has the name Nabywca, so a blank name shows that only the NIP was
    // taken.
    EXPECT_TRUE(receipt.GetPurchaser()->Prop<"name">().IsBlank());
    // The flag is set although a NIP was copied; the NIP is not printed until someone clears it.
    EXPECT_TRUE(receipt.Header<"undefined_recipient">().GetValue());
    // The recipient's discount becomes the receipt's own.
    EXPECT_EQ(receipt.InvoiceData<"discount_type">().GetValue(), 2u);
    // The value comes from the recipient, as the invoice's own discount was never set.
    EXPECT_DOUBLE_EQ(receipt.InvoiceData<"discount">().GetValue(), 0.15);
    EXPECT_EQ(receipt.InvoiceData<"price_list">().GetValue(), 4u);
    // The invoice had 2 here.
    EXPECT_EQ(receipt.InvoiceData<"price_list_relation">().GetValue(), 0u);
    // Form 4 on the invoice is card, which is mode 2 on the receipt.
    EXPECT_EQ(Data().Prop<"payment_mode">().GetValue(), 2u);
    // The invoice has three rows, and the deleted one between the other two is not copied.
    ASSERT_EQ(rows->GetItemCount(), 2);
    for (int i = 0; i < 2; ++i) {
        // The copies must count as new rows of the receipt, to be inserted when it is saved.
        EXPECT_TRUE(rows->GetRecord(i)->IsInserted());
        EXPECT_EQ(rows->GetRecord(i)->GetProduct()->Prop<"calc_by">().GetValue(), CalcByGross);
    }
    // MLEKO was the invoice's third row and moves up to index 1.
    EXPECT_EQ(rows->GetRecord(1)->GetProduct()->Prop<"fiscal_name">().GetValue(), "MLEKO");
    EXPECT_DOUBLE_EQ(rows->GetRecord(1)->GetQuantity(), 3.0);
    EXPECT_EQ(Data().Prop<"invoice_id">().GetValue(), 77u);
    // The type id of a VAT invoice, which SendSystemNumber requires before it loads the number.
    EXPECT_EQ(Data().Prop<"invoice_object_type">().GetValue(), 28u);
    EXPECT_EQ(receipt.InvoiceData<"inventory_parent_id">().GetValue(), 12u);
    EXPECT_EQ(receipt.InvoiceData<"inventory_parent_type">().GetValue(), 18u);
    EXPECT_TRUE(receipt.InvoiceData<"stocks_updated">().GetValue());
    EXPECT_EQ(receipt.InvoiceData<"order_id">().GetValue(), 9u);
    EXPECT_EQ(receipt.InvoiceData<"scope">().GetValue(), 1u);
    // 7.00 less 1.05 = 5.95, × 2 = 11.90; 3.50 less 0.53 (0.525 rounded) = 2.97, × 3 = 8.91.
    EXPECT_EQ(receipt.GetGrossTotal(), Grosze(1190 + 891));
    ASSERT_EQ(hooks.calls.size(), 1u);
    EXPECT_EQ(hooks.calls[0].hook, "prepared");
    EXPECT_EQ(hooks.calls[0].source, &invoice);
    EXPECT_EQ(hooks.calls[0].target, &receipt);
    std::vector<std::string> names;
    // The names are the fiscal ones, not the product names such as Mleko.
    receipt.ListProductNames(names, false);
    EXPECT_EQ(names, (std::vector<std::string>{"CHLEB", "MLEKO"}));
}

// Covers the branches the previous test does not take: no named recipient, a discount type and a
// price list relation that pass unchanged, and a payment form without a counterpart.
TEST_F(FiscalReceiptTest, AnUndefinedRecipientGivesNoNip)
{
    PrepareInvoice();
    // The recipient still has a NIP, so the blank one expected below comes from this flag alone.
    invoice.Header<"undefined_recipient">().SetValue(true);
    // Type 3, the product's own discount, needs no conversion.
    invoice.InvoiceData<"discount_type">().SetValue(3);
    invoice.InvoiceData<"price_list_relation">().SetValue(1);
    invoice.GetPaymentTerms()->Prop<"mode">().SetValue(PaymentFormTransfer);
    ASSERT_TRUE(receipt.FillFromInvoice(invoice));
    EXPECT_TRUE(receipt.GetPurchaser()->Prop<"nip">().IsBlank());
    EXPECT_EQ(receipt.InvoiceData<"discount_type">().GetValue(), 3u);
    EXPECT_EQ(receipt.InvoiceData<"price_list_relation">().GetValue(), 1u);
    // A transfer has no receipt mode, so the result is None and no payment line would be sent.
    EXPECT_EQ(Data().Prop<"payment_mode">().GetValue(), 0u);
}

// One reason for refusing an invoice: its currency, or the fiscal flag or fiscal name of an added
// row. The text names the case in a failed check.
struct TRefusalCase
{
    const char* what;
    std::uint32_t baseCurrency;
    bool fiscal;
    const char* fiscalName;
};

// Joins the prepared invoice of the fixture with the parameters of a refusal case.
class FiscalReceiptRefusalTest : public FiscalReceiptTest, public ::testing::WithParamInterface<TRefusalCase>
{
};

TEST_P(FiscalReceiptRefusalTest, LeavesTheReceiptUnchanged)
{
    const TRefusalCase& c = GetParam();
    PrepareInvoice();
    invoice.Header<"base_currency">().SetValue(c.baseCurrency);
    // The added row comes after rows that are in order, so one bad row must be enough to refuse
    // the whole invoice.
    AddFiscalRow(*invoice.GetRecords(), {100, 23.0, 1.0, "Inny", c.fiscalName, c.fiscal});
    std::string before;
    // Comparing the written XML before and after catches a change in any written field without
    // listing the fields.
    receipt.WriteXml(before, true, true);
    const THookRecorder hooks;
    EXPECT_FALSE(receipt.FillFromInvoice(invoice)) << c.what;
    std::string after;
    receipt.WriteXml(after, true, true);
    EXPECT_EQ(after, before) << c.what;
    // A refused fill must not reach the hooks either.
    EXPECT_TRUE(hooks.calls.empty());
}

// Each case breaks a single condition and keeps the others valid. The name of two spaces shows
// that blank is more than empty.
INSTANTIATE_TEST_SUITE_P(Cases, FiscalReceiptRefusalTest,
                         ::testing::Values(TRefusalCase{"foreign currency", 2, true, "INNY"},
                                           TRefusalCase{"product not fiscal", 1, false, "INNY"},
                                           TRefusalCase{"blank fiscal name", 1, true, "  "}));

// Fills from a stock document, where the discount comes through property getters and the receipt
// links to the note as its parent.
TEST_F(FiscalReceiptTest, FillsFromAGoodsDispatchedNote)
{
    TGoodsDispatchedNote note;
    note.SetId(31);
    note.GetIssuer()->Prop<"name">().SetValue("Magazyn");
    note.GetRecipient()->Prop<"nip">().SetValue("7740001454");
    note.GetRecipient()->Prop<"discount">().SetValue(0.1);
    note.Header<"base_currency">().SetValue(1);
    // Again the recipient's type, so the 0.1 above has to become the receipt's own discount.
    note.GetDiscountTypeProperty()->SetValue(1);
    note.GetInventoryDocumentData()->Prop<"order_id">().SetValue(8);
    auto* noteRow = dynamic_cast<TStockManagingRecordBase*>(note.GetRecords()->AddNew());
    noteRow->GetProduct()->Prop<"name">().SetValue("Cukier");
    noteRow->GetProduct()->Prop<"fiscal">().SetValue(true);
    noteRow->GetProduct()->Prop<"fiscal_name">().SetValue("CUKIER");
    noteRow->GetProduct()->Prop<"tax_rate">().SetValue(5.0);
    noteRow->GetProduct()->Prop<"gross_price">().SetValue(Grosze(420));
    noteRow->SetQuantity(5);
    // Both values are set beforehand to tell them apart afterwards: the fill must leave payment
    // mode 3 alone and reset scope 2 to 0.
    Data().Prop<"payment_mode">().SetValue(3);
    receipt.InvoiceData<"scope">().SetValue(2);
    const THookRecorder hooks;
    receipt.FillFromDocumentWithRecords(note);
    EXPECT_EQ(receipt.GetIssuer()->Prop<"name">().GetValue(), "Magazyn");
    EXPECT_EQ(receipt.GetPurchaser()->Prop<"nip">().GetValue(), "7740001454");
    EXPECT_TRUE(receipt.Header<"undefined_recipient">().GetValue());
    EXPECT_EQ(receipt.InvoiceData<"discount_type">().GetValue(), 2u);
    EXPECT_DOUBLE_EQ(receipt.InvoiceData<"discount">().GetValue(), 0.1);
    EXPECT_EQ(receipt.InvoiceData<"inventory_parent_id">().GetValue(), 31u);
    // 18 is the note's document kind, not its type id.
    EXPECT_EQ(receipt.InvoiceData<"inventory_parent_type">().GetValue(), 18u);
    EXPECT_EQ(receipt.InvoiceData<"scope">().GetValue(), 0u);
    EXPECT_EQ(receipt.InvoiceData<"order_id">().GetValue(), 8u);
    EXPECT_EQ(Data().Prop<"payment_mode">().GetValue(), 3u);
    ASSERT_EQ(rows->GetItemCount(), 1);
    EXPECT_EQ(rows->GetRecord(0)->GetProduct()->Prop<"calc_by">().GetValue(), CalcByGross);
    // 4.20 less 10 % = 3.78, × 5.
    EXPECT_EQ(receipt.GetGrossTotal(), Grosze(1890));
    ASSERT_EQ(hooks.calls.size(), 1u);
    EXPECT_EQ(hooks.calls[0].source, &note);

    // A second, empty receipt meets the same note with only the currency changed, so the refusal
    // can have no other cause.
    TFiscalReceipt refused;
    note.Header<"base_currency">().SetValue(2);
    refused.FillFromDocumentWithRecords(note);
    EXPECT_EQ(refused.GetRecords()->GetItemCount(), 0);
    EXPECT_TRUE(refused.GetIssuer()->Prop<"name">().IsBlank());
}

// Goes the other way, from receipt to note, and checks what the receipt passes on with a named and
// with an undefined recipient.
TEST_F(FiscalReceiptTest, DerivesAGoodsDispatchedNote)
{
    receipt.GetIssuer()->Prop<"name">().SetValue("Sklep");
    receipt.GetPurchaser()->Prop<"nip">().SetValue("5260250274");
    receipt.InvoiceData<"discount_type">().SetValue(2);
    receipt.InvoiceData<"discount">().SetValue(0.05);
    receipt.InvoiceData<"order_id">().SetValue(6);
    AddFiscalRow(*rows, {700});
    // The NIP stays on the receipt in both rounds, so only the flag decides whether the note gets
    // it.
    for (const bool undefinedRecipient : {false, true}) {
        receipt.Header<"undefined_recipient">().SetValue(undefinedRecipient);
        // A new note and a new recorder in each round keep the first round's values and hook calls
        // out of the second.
        TGoodsDispatchedNote note;
        const THookRecorder hooks;
        receipt.FillDerivedDocument(note);
        EXPECT_EQ(note.GetIssuer()->Prop<"name">().GetValue(), "Sklep");
        EXPECT_EQ(note.Header<"undefined_recipient">().GetValue(), undefinedRecipient);
        EXPECT_EQ(note.GetRecipient()->Prop<"nip">().GetValue(), undefinedRecipient ? "" : "5260250274");
        EXPECT_EQ(note.Header<"base_currency">().GetValue(), 1u);
        // The receipt's fixed mode, computing from the gross sum per rate, is carried to the note.
        EXPECT_EQ(note.GetCalculationModeProperty()->GetValue(), 2u);
        EXPECT_EQ(note.GetDiscountTypeProperty()->GetValue(), 2u);
        EXPECT_DOUBLE_EQ(note.GetDiscountProperty()->GetValue(), 0.05);
        EXPECT_EQ(note.GetInventoryDocumentData()->Prop<"order_id">().GetValue(), 6u);
        // No row of the receipt draws on a stock item.
        EXPECT_EQ(note.GetRecords()->GetItemCount(), 0);
        ASSERT_EQ(hooks.calls.size(), 1u);
        EXPECT_EQ(hooks.calls[0].hook, "derived");
    }
}

// A receipt's payment mode, recipient flag and NIP, with the payment form and NIP expected on the
// invoice made from it.
struct TInvoiceFromReceiptCase
{
    unsigned paymentMode;
    bool undefinedRecipient;
    const char* nip;
    unsigned expectedForm;
    const char* expectedNip;
};

class InvoiceFromFiscalReceiptTest : public FiscalReceiptTest,
                                     public ::testing::WithParamInterface<TInvoiceFromReceiptCase>
{
};

// Makes a VAT invoice from a receipt and checks that both come to the same totals.
TEST_P(InvoiceFromFiscalReceiptTest, FillsANewVatInvoice)
{
    const TInvoiceFromReceiptCase& c = GetParam();
    receipt.GetIssuer()->Prop<"name">().SetValue("Sklep");
    // The purchaser's name is filled in on purpose, since the invoice must take the NIP and leave
    // the name behind.
    receipt.GetPurchaser()->Prop<"name">().SetValue("Nie przechodzi");
    receipt.GetPurchaser()->Prop<"nip">().SetValue(c.nip);
    receipt.Header<"undefined_recipient">().SetValue(c.undefinedRecipient);
    receipt.InvoiceData<"discount_type">().SetValue(2);
    receipt.InvoiceData<"discount">().SetValue(0.05);
    receipt.InvoiceData<"order_id">().SetValue(3);
    receipt.InvoiceData<"inventory_parent_id">().SetValue(44);
    Data().Prop<"payment_mode">().SetValue(c.paymentMode);
    AddFiscalRow(*rows, {700, 23.0, 2.0});
    // Left out of the invoice, which therefore has one row.
    AddFiscalRow(*rows, {100}).SetDeleted(true);
    TRegularInvoice made;
    const THookRecorder hooks;
    EXPECT_TRUE(made.FillFromFiscalReceipts(receipt));
    EXPECT_EQ(made.GetIssuer()->Prop<"name">().GetValue(), "Sklep");
    EXPECT_EQ(made.GetPurchaser()->Prop<"nip">().GetValue(), c.expectedNip);
    EXPECT_TRUE(made.GetPurchaser()->Prop<"name">().IsBlank());
    EXPECT_EQ(made.GetPaymentTerms()->Prop<"mode">().GetValue(), c.expectedForm);
    EXPECT_EQ(made.InvoiceData<"calculation_mode">().GetValue(), 2u);
    EXPECT_EQ(made.InvoiceData<"discount_type">().GetValue(), 2u);
    EXPECT_EQ(made.InvoiceData<"order_id">().GetValue(), 3u);
    EXPECT_EQ(made.InvoiceData<"inventory_parent_id">().GetValue(), 44u);
    EXPECT_EQ(made.Header<"base_currency">().GetValue(), 1u);
    ASSERT_EQ(made.GetRecords()->GetItemCount(), 1);
    EXPECT_TRUE(made.GetRecords()->GetRecord(0)->IsInserted());
    // 7.00 less 5 % is 6.65, times 2 is 13.30 gross. Comparing with the receipt also ties the
    // invoice to the same discount and calculation mode.
    EXPECT_EQ(made.GetGrossTotal(), receipt.GetGrossTotal());
    EXPECT_EQ(made.GetVatTotal(), receipt.GetVatTotal());
    ASSERT_EQ(hooks.calls.size(), 1u);
    EXPECT_EQ(hooks.calls[0].source, &receipt);
    EXPECT_EQ(hooks.calls[0].target, &made);
}

// Mode 6 has no invoice form and gives 7. The second case has a NIP but an undefined recipient, so
// it is dropped. The last shows that 123 is passed on without a check of its form, and that mode 0
// gives 7.
INSTANTIATE_TEST_SUITE_P(Cases, InvoiceFromFiscalReceiptTest,
                         ::testing::Values(TInvoiceFromReceiptCase{6, false, "5260250274", 7, "5260250274"},
                                           TInvoiceFromReceiptCase{3, true, "5260250274", 8, ""},
                                           TInvoiceFromReceiptCase{1, false, "", 2, ""},
                                           TInvoiceFromReceiptCase{0, false, "123", 7, "123"}));

// Rates are compared without a tolerance, so a difference of one millionth is enough to miss.
TEST_F(FiscalReceiptTest, DeviceRatesCompareExactly)
{
    TRecordingFiscalDevice device;
    AddFiscalRow(*rows, {700, 23.0});
    AddFiscalRow(*rows, {700, 8.0});
    EXPECT_TRUE(receipt.HasOnlyDeviceTaxRates(device));
    // Its rate is not in the device, yet the row is deleted and must not count.
    AddFiscalRow(*rows, {700, 23.000001}).SetDeleted(true);
    EXPECT_TRUE(receipt.HasOnlyDeviceTaxRates(device));
    // The same kind of near miss on an active row now fails the whole receipt.
    AddFiscalRow(*rows, {700, 22.999999});
    EXPECT_FALSE(receipt.HasOnlyDeviceTaxRates(device));
    // Adding exactly this rate to the device is the only change, and the receipt passes again.
    device.taxRates.push_back(22.999999);
    EXPECT_TRUE(receipt.HasOnlyDeviceTaxRates(device));
}

// Checks a zero price and a zero value separately, and that deleting the offending row clears the
// finding.
TEST_F(FiscalReceiptTest, ZeroPricesAndValuesAreFound)
{
    AddFiscalRow(*rows, {700, 23.0, 2.0});
    EXPECT_TRUE(receipt.HasNoZeroValues());
    // The reference is kept so that this row can be deleted below.
    Datacore::TBasicDataObject& free = AddFiscalRow(*rows, {0, 23.0, 2.0});
    EXPECT_FALSE(receipt.HasNoZeroValues());
    free.SetDeleted(true);
    EXPECT_TRUE(receipt.HasNoZeroValues());
    // The price is 7.00 here, so only the test of the value can find the row.
    AddFiscalRow(*rows, {700, 23.0, 0.0});
    EXPECT_FALSE(receipt.HasNoZeroValues());
}

} // namespace
