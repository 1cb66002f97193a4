// The follow-ups of a new sale document: a transfer form, a full payment and a numbered KP or KW,
// each by the settings, the payment mode and what the document already holds.
#include "client/commons/paymentdocs/SaleFollowUps.h"

#include "FollowUpFixtures.h"

#include "shared/datamodel/accounting/AccountingNote.h"
#include "shared/datamodel/accounting/AccountingNoteRecordsList.h"
#include "shared/datamodel/helpers/DictionaryLookups.h"
#include "shared/datamodel/corrections/CrtNote.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/paymentdocs/PaymentReceipt.h"
#include "shared/datamodel/paymentdocs/RemittanceForm.h"
#include "shared/datamodel/rrinvoices/RRInvoice.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/foundation/dates/DateTimeCore.h"
#include "shared/protocol/BusinessFields.h"
#include "testsupport/datamodel/VatRowsFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Gxdataspace;
using namespace Clientcommons;
using Velmocommons::Currency;

using namespace FollowUpsTest;

// The starting settings number documents automatically, add a receipt under option 1 and register
// payments for mode 2. The tests change single settings from there; a change lasts through the
// cases of a loop but not into the next test.
class SaleFollowUpsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { RegisterDataModel(); }

    SaleFollowUpsTest()
    {
        settings.SeqNoMode = 2;
        settings.PaymentReceiptAutoCreate = true;
        settings.PaymentReceiptAutoCreateOption = 1;
        // Modes have their own auto-paid settings: with these two values an invoice of mode 0 gets
        // no payment and one of mode 2 does.
        settings.CashAutoPaid = false;
        settings.PaidInCashAutoPaid = true;
        settings.SellerName = "Sklep";
        settings.SellerAddress = "ul. Krótka 1";
        settings.SeqNoTemplates().Clear();
        // After the Clear above, the KP template is the single one in the list. The case that ends
        // in a KW therefore runs without a template of its kind.
        settings.SeqNoTemplates().AddItem(KindCashReceived, "KP ", "/#RRRR#", 0);
    }

    // The three follow-ups in the order a save runs them.
    void RunFollowUps(TBasicInvoice& invoice)
    {
        AutoCreateRemittance(invoice, settings);
        AutoRegisterPayment(invoice, settings);
        // Comes after the payment because recorded payments decide the receipt's amount: 40 and 30
        // on an invoice of 123 give a receipt of 70. Without payments the amount due is taken.
        AutoCreatePaymentReceipt(invoice, settings, connection);
    }

    // Gives the KP if there is one, else the KW, else null, since dynamic_cast passes a null
    // pointer through. An invoice holding both would show just its KP.
    static TPaymentDocument* Receipt(const TBasicInvoice& invoice)
    {
        auto* kp = invoice.GetFirstKp();
        return dynamic_cast<TPaymentDocument*>(kp != nullptr ? kp : invoice.GetFirstKw());
    }

    Companysettings::TMySettings settings;
    // Stands in for the server: it keeps the number requests it receives, so tests can count them
    // and read their fields.
    TNumberingConnection connection;
};

// Follows one invoice of 123 in mode 2 through the whole sequence. No transfer form is expected,
// as the fixture does not switch RemittanceAutoCreate on.
TEST_F(SaleFollowUpsTest, ANewInvoicePaidInCashGetsItsPaymentAndANumberedKp)
{
    TDueInvoice invoice(123, 2);
    RunFollowUps(invoice);
    const TInvoicePaymentsList& payments = *invoice.GetPayments();
    ASSERT_EQ(payments.GetItemCount(), 1);
    EXPECT_TRUE(payments.GetItem(0)->IsInserted());
    EXPECT_EQ(payments.GetItem(0)->Prop<"amount">().GetValue(), Money(123));
    EXPECT_EQ(payments.GetItem(0)->Prop<"date">().GetValue(), Day(13));
    auto* kp = dynamic_cast<TPaymentDocument*>(invoice.GetFirstKp());
    ASSERT_NE(kp, nullptr);
    EXPECT_EQ(invoice.GetFirstKw(), nullptr);
    EXPECT_TRUE(kp->IsInserted());
    // The receipt holds the 123 as its own amount instead of reading it from the invoice, so it is
    // stored with an explicit value.
    EXPECT_FALSE(kp->GetPaymentDocumentData()->Prop<"amount_from_parent">().GetValue());
    EXPECT_EQ(kp->GetPaymentDocumentData()->Prop<"amount">().GetValue(), Money(123));
    EXPECT_EQ(kp->GetCurrency(), 3u);
    EXPECT_EQ(kp->Header<"agreement">().GetValue(), "FV 1/2026");
    EXPECT_EQ(kp->Header<"serial_no">().GetValue(), "KP 7/2026");
    // One receipt costs one number request. A second request would use up a number that no
    // document carries.
    ASSERT_EQ(connection.requests.size(), 1u);
    EXPECT_EQ(connection.Field(0, Protocol::BusinessFields::SeqNoPrefix), "KP ");
    // Prefix and suffix travel as the template spells them, with the year pattern unfilled; the
    // finished number, KP 7/2026, is the one put in serial_no.
    EXPECT_EQ(connection.Field(0, Protocol::BusinessFields::SeqNoSuffix), "/#RRRR#");
    EXPECT_EQ(connection.Field(0, Protocol::BusinessFields::DocumentType), "11");
    // The derived parties are stored in the KP itself.
    EXPECT_EQ(kp->GetPaymentDocumentData()->Prop<"remitter">().GetValue(), kp->GetRemitterText());
    EXPECT_EQ(invoice.GetFirstRemittanceForm(), nullptr);
}

// An invoice with its settings, and the receipt it should hold afterwards. expectedKind describes
// the receipt found on the invoice, whether it was added by the call or was there before;
// expectedAmount is not read when a KW was there before or no receipt is expected.
struct TReceiptCase
{
    const char* name;
    double due;
    std::uint32_t mode;
    std::int32_t numberingMode;
    std::int32_t option;
    // Payments already recorded, by amount.
    std::vector<double> payments;
    bool withKw;
    // 0: no receipt is added.
    std::uint32_t expectedKind;
    double expectedAmount;
};

// In these cases option 1 adds a receipt for mode 2 but not for mode 1, while option 2 adds one
// for mode 1 too. The sign picks the kind and is then dropped: a total of -80 becomes a KW of 80.
// Payments of 50 and -50 sum to 0, so no receipt is added although 123 was due.
TEST_F(SaleFollowUpsTest, AReceiptIsAddedOnlyWhenTheSettingsAndTheAmountAsk)
{
    const TReceiptCase cases[] = {
        {"paid in cash, option 1", 123, 2, 2, 1, {}, false, KindCashReceived, 123},
        {"manual numbering", 123, 2, 1, 1, {}, false, 0, 0},
        {"transfer, option 1", 123, 1, 2, 1, {}, false, 0, 0},
        {"transfer, option 2", 123, 1, 2, 2, {}, false, KindCashReceived, 123},
        {"negative total", -80, 1, 2, 2, {}, false, KindCashPaidOut, 80},
        {"payments summing to 0", 123, 1, 2, 2, {50, -50}, false, 0, 0},
        {"payments decide", 123, 1, 2, 2, {40, 30}, false, KindCashReceived, 70},
        {"a KW already there", 123, 2, 2, 2, {}, true, KindCashPaidOut, 0},
    };
    for (const TReceiptCase& c : cases) {
        SCOPED_TRACE(c.name);
        settings.SeqNoMode = c.numberingMode;
        settings.PaymentReceiptAutoCreateOption = c.option;
        TDueInvoice invoice(c.due, c.mode);
        for (const double amount : c.payments) {
            invoice.GetPayments()->AddNew()->Prop<"amount">().SetValue(Money(amount));
        }
        if (c.withKw) {
            // A receipt of either kind blocks a new one: this invoice would otherwise get a KP,
            // yet it must keep its single KW.
            invoice.AddKw();
        }
        const bool added = AutoCreatePaymentReceipt(invoice, settings, connection);
        // The row with the KW expects a receipt but no addition, hence the second condition.
        EXPECT_EQ(added, c.expectedKind != 0 && !c.withKw);
        const TPaymentDocument* receipt = Receipt(invoice);
        if (c.expectedKind == 0) {
            EXPECT_EQ(receipt, nullptr);
            continue;
        }
        ASSERT_NE(receipt, nullptr);
        EXPECT_EQ(receipt->Header<"document_type">().GetValue(), c.expectedKind);
        EXPECT_EQ(invoice.GetPaymentReceipts()->GetItemCount(), 1);
        if (!c.withKw) {
            EXPECT_EQ(receipt->GetAmount(), Money(c.expectedAmount));
        }
    }
}

// The inputs that decide whether a full payment is registered. An id other than 0 marks an invoice
// that was saved before.
struct TPaymentCase
{
    const char* name;
    std::uint32_t mode;
    bool skipAutoPaid;
    bool storePayments;
    std::uint32_t id;
    bool added;
};

// The row "paid in cash, on" is the base: "no payment information" and "saved before" each change
// one input of it and lose the payment. The two rows of mode 7 differ just in SkipAutoPaid, so
// that mode follows its own setting.
TEST_F(SaleFollowUpsTest, AFullPaymentFollowsTheModesSettingAndOnlyANewDocument)
{
    const TPaymentCase cases[] = {
        {"cash, off", 0, true, true, 0, false},
        {"paid in cash, on", 2, true, true, 0, true},
        {"skip with its setting on", 7, true, true, 0, true},
        {"skip with its setting off", 7, false, true, 0, false},
        {"no payment information", 2, true, false, 0, false},
        {"saved before", 2, true, true, 17, false},
        {"a mode without a setting", 13, true, true, 0, false},
    };
    for (const TPaymentCase& c : cases) {
        SCOPED_TRACE(c.name);
        settings.SkipAutoPaid = c.skipAutoPaid;
        TDueInvoice invoice(99, c.mode);
        invoice.SetId(c.id);
        // With this flag off the invoice does not record payments, and nothing may be added even
        // if the setting for its mode is on.
        invoice.InvoiceData<"store_payment_information">().SetValue(c.storePayments);
        EXPECT_EQ(AutoRegisterPayment(invoice, settings), c.added);
        EXPECT_EQ(invoice.GetPayments()->GetItemCount(), c.added ? 1 : 0);
    }
}

// A VAT RR invoice by who prints it and whether the fund's share is withheld, with the positive
// sum the farmer must receive.
struct TRrPaymentCase
{
    const char* name;
    std::uint32_t printedBy;
    bool fundKeptBack;
    double paid;
};

// Before, the invoice printed by its purchaser was paid -107,00 (its amount due signed by the money
// going out), which the lists count as 214,00 still to pay.
TEST_F(SaleFollowUpsTest, AVatRrInvoicePaidAtOnceIsPaidWhatTheFarmerGets)
{
    // 100,00 net at 7 %; the fund keeps back 0,1 % of the net.
    const TRrPaymentCase cases[] = {
        {"printed by the purchaser", 0, false, 107.00},
        {"printed by the farmer", 1, false, 107.00},
        {"the fund kept back", 0, true, 106.90},
    };
    for (const TRrPaymentCase& c : cases) {
        SCOPED_TRACE(c.name);
        TRRInvoice invoice;
        invoice.Header<"printed_by">().SetValue(c.printedBy);
        invoice.Header<"date_of_issue">().SetValue(Day(14));
        invoice.GetSaleDocumentData()->Prop<"date_of_sale">().SetValue(Day(13));
        invoice.InvoiceData<"store_payment_information">().SetValue(true);
        invoice.GetPaymentTerms()->Prop<"mode">().SetValue(2u);
        // The net goes in as hundredths: 10000 for 100,00.
        GxdataspaceTest::AddRow(*invoice.GetRecords(), {10000, 7, 1, CalcByNet});
        invoice.GetCompensateFundProperty()->SetValue(c.fundKeptBack);
        invoice.GetFundCompensationMethodProperty()->SetValue(2u);
        invoice.GetApproximateFundAmountProperty()->SetValue(false);
        // Checked before the payment is registered, so a wrong amount due shows up here and not as
        // a fault of the registration.
        ASSERT_EQ(invoice.GetPayments()->GetAmountDue(), Money(c.paid));
        ASSERT_TRUE(AutoRegisterPayment(invoice, settings));
        const TInvoicePaymentsList& payments = *invoice.GetPayments();
        ASSERT_EQ(payments.GetItemCount(), 1);
        EXPECT_EQ(payments.GetItem(0)->Prop<"amount">().GetValue(), Money(c.paid));
        // A payment with the wrong sign would double what is due instead of clearing it, so a zero
        // here proves amount and sign together.
        EXPECT_EQ(payments.GetAmountDue(), Currency());
        EXPECT_FALSE(AutoRegisterPayment(invoice, settings));
    }
}

TEST_F(SaleFollowUpsTest, NothingIsDueOrAlreadyPaidGivesNoPayment)
{
    TDueInvoice nothingDue(0, 2);
    EXPECT_FALSE(AutoRegisterPayment(nothingDue, settings));
    TDueInvoice partlyPaid(100, 2);
    // With 10 of 100 paid, 90 is still due, but a payment entered earlier is enough to stop the
    // automatic one; the remainder is not topped up.
    partlyPaid.GetPayments()->AddNew()->Prop<"amount">().SetValue(Money(10));
    EXPECT_FALSE(AutoRegisterPayment(partlyPaid, settings));
    EXPECT_EQ(partlyPaid.GetPayments()->GetItemCount(), 1);
}

TEST_F(SaleFollowUpsTest, AKsefPaymentCarriesItsFormAndIsOnTheInvoiceWhenNotLaterThanTheIssue)
{
    settings.PaymentsOnInvoice = true;
    // Moving the sale day alone turns the flag: 13 and 14 give a payment on the invoice, 15 does
    // not. The equal day counts as not later.
    for (const auto& [saleDay, onInvoice] : {std::pair{13, true}, {14, true}, {15, false}}) {
        SCOPED_TRACE(saleDay);
        TDueInvoice invoice(50, 2);
        invoice.GetSaleDocumentData()->Prop<"date_of_sale">().SetValue(Day(saleDay));
        ASSERT_TRUE(AutoRegisterPayment(invoice, settings));
        const TPayment& payment = *invoice.GetPayments()->GetItem(0);
        // The payment stores the form of payment derived from the invoice's mode, so the test goes
        // through the same conversion instead of a fixed number.
        EXPECT_EQ(payment.Prop<"payment_mode">().GetValue(), PaymentFormOfPayment(2));
        EXPECT_EQ(payment.Prop<"on_invoice">().GetValue(), onInvoice);
        EXPECT_FALSE(payment.Prop<"downpayment">().GetValue());
    }
}

// An option, a payment mode and whether that pair leads to a transfer form.
struct TRemittanceCase
{
    std::int32_t option;
    std::uint32_t mode;
    bool applies;
};

// Option 1 takes mode 1, option 2 takes mode 5, option 3 takes both but not mode 0, and option 4
// also lets modes 0 and 12 through.
TEST_F(SaleFollowUpsTest, TheRemittanceOptionNamesTheModesThatGetAForm)
{
    const TRemittanceCase cases[] = {
        {1, 1, true},  {1, 5, false}, {2, 5, true},  {2, 1, false}, {3, 1, true},
        {3, 5, true},  {3, 0, false}, {4, 0, true},  {4, 12, true},
    };
    settings.RemittanceAutoCreate = true;
    for (const TRemittanceCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.option) + " mode " + std::to_string(c.mode));
        settings.RemittanceAutoCreateOption = c.option;
        TDueInvoice invoice(200, c.mode);
        // The question and the action are checked side by side because they must agree: a form is
        // added exactly where RemittanceAutoCreateApplies says so.
        EXPECT_EQ(RemittanceAutoCreateApplies(invoice, settings), c.applies);
        EXPECT_EQ(AutoCreateRemittance(invoice, settings), c.applies);
        auto* form = dynamic_cast<TRemittanceForm*>(invoice.GetFirstRemittanceForm());
        ASSERT_EQ(form != nullptr, c.applies);
        if (form != nullptr) {
            EXPECT_TRUE(form->IsInserted());
            EXPECT_EQ(form->GetPaymentDocumentData()->Prop<"amount">().GetValue(), Money(200));
            // A second run finds the form already there and adds nothing, so repeating the
            // follow-up does not produce duplicates.
            EXPECT_FALSE(AutoCreateRemittance(invoice, settings));
        }
    }
}

TEST_F(SaleFollowUpsTest, OnlySaleDocumentsOfKindsWithPaymentsGetAForm)
{
    settings.RemittanceAutoCreate = true;
    // The option that lets the most modes through, so the refusals below come from the document's
    // kind and not from its payment mode.
    settings.RemittanceAutoCreateOption = 4;
    TCrtNote note;
    EXPECT_FALSE(RemittanceAutoCreateApplies(note, settings));
    EXPECT_FALSE(PaymentReceiptAutoCreateApplies(note, settings));
    EXPECT_FALSE(AutoCreateRemittance(note, settings));
    settings.PaymentReceiptAutoCreateOption = 2;
    EXPECT_FALSE(AutoCreatePaymentReceipt(note, settings, connection));
    EXPECT_EQ(note.GetPaymentReceipts()->GetItemCount(), 0);
    // With the main switch off, the option has no effect: mode 1 under option 4 would get a form
    // otherwise.
    settings.RemittanceAutoCreate = false;
    TDueInvoice switchedOff(10, 1);
    EXPECT_FALSE(AutoCreateRemittance(switchedOff, settings));
    // Walks the kind numbers 1 to 25 and expects payments for all but two of them. A change to
    // DocumentKindAllowsPayments that excludes another kind fails here with its number printed.
    for (std::uint32_t kind = 1; kind <= 25; ++kind) {
        EXPECT_EQ(DocumentKindAllowsPayments(kind),
                  kind != Protocol::Code(Protocol::TDocumentKind::CorrectingNote) &&
                      kind != Protocol::Code(Protocol::TDocumentKind::DailyReport))
            << kind;
    }
}

// Accounting notes have their own registration function. The note has no sale date set here, and
// the payment must take the date of issue.
TEST_F(SaleFollowUpsTest, AnAccountingNotePaidAtOnceIsPaidOnItsIssueDate)
{
    TAccountingNote note;
    note.Header<"document_type">().SetValue(17u);
    note.Header<"date_of_issue">().SetValue(Day(20));
    note.GetAccountingNoteData()->Prop<"store_payment_information">().SetValue(true);
    note.GetPaymentTerms()->Prop<"mode">().SetValue(2u);
    note.GetRecords()->AddNew()->Prop<"debit">().SetValue(Money(60));
    // Read before registering, because the payment itself changes what is due. The sum is then
    // compared with this value, so the test does not depend on the sign a debit of 60 gives.
    const Currency due = note.GetPayments()->GetAmountDue();
    ASSERT_NE(due, Currency());
    ASSERT_TRUE(AutoRegisterAccountingNotePayment(note, settings));
    ASSERT_EQ(note.GetPayments()->GetItemCount(), 1);
    EXPECT_EQ(note.GetPayments()->GetItem(0)->Prop<"date">().GetValue(), Day(20));
    EXPECT_EQ(note.GetPayments()->GetItem(0)->Prop<"amount">().GetValue(), due);
    // The note now has its payment, so a repeated call must add nothing.
    EXPECT_FALSE(AutoRegisterAccountingNotePayment(note, settings));
}

} // namespace
