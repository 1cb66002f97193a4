// The defaults of a new KP, KW or transfer form: parties by kind and direction, the seller's account
// from the bank templates, and an invoice's amount or an explicit one.
#include "client/commons/paymentdocs/PaymentDocumentDefaults.h"

#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/parties/BankAccount.h"
#include "shared/datamodel/parties/BankAccountsList.h"
#include "shared/datamodel/paymentdocs/PaymentReceipt.h"
#include "shared/datamodel/paymentdocs/RemittanceForm.h"
#include "shared/datamodel/sales/RegularInvoice.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Gxdataspace;
using Clientcommons::InitPaymentDocument;
using Clientcommons::SellerAccounts;
using Velmocommons::Currency;

// The line expected from the fixture's settings: SellerName, then both lines of SellerAddress,
// with ", " where the address holds a line break.
const std::string SellerLine = "Sklep Żółw, ul. Ślusarska 5, 90-001 Łódź";
const std::string PartyLine = "Hurtownia Ćma, ul. Długa 1, 00-001 Warszawa";

// The settings and the party are built anew for each test, so what one test changes stays out of
// the next. Within a test the loops share them, and a case has to set or clear what it depends on.
class PaymentDocumentDefaultsTest : public ::testing::Test
{
protected:
    // Runs once before the first test of the suite, so the data model is registered before the
    // fixture constructs its TCustomer.
    static void SetUpTestSuite() { RegisterDataModel(); }

    PaymentDocumentDefaultsTest()
    {
        settings.SellerName = "Sklep Żółw";
        settings.SellerAddress = "ul. Ślusarska 5\r\n90-001 Łódź";
        // The number stand-alone documents must report as their currency; the parties test checks
        // it for KP, KW and transfer forms alike.
        settings.Currency = 2;
        party.Prop<"name">().SetValue("Hurtownia Ćma");
        party.Prop<"address">().SetValue("ul. Długa 1\r\n00-001 Warszawa");
        party.Prop<"account">().SetValue("11 2222 3333");
    }

    // Appends at the end, so the order of the calls is the list order that decides which account
    // counts as the first.
    void AddTemplate(const std::string& number, bool preferred)
    {
        auto* added = settings.BankAccountTemplates().AddItem();
        added->Number = number;
        added->Default = preferred;
    }

    Companysettings::TMySettings settings;
    TCustomer party;
};

// One document to initialise and the two party lines it must end up with. An empty expected line
// goes with a case that has no party.
struct TPartiesCase
{
    std::uint32_t kind;
    std::int32_t remittanceType;
    bool withParty;
    std::string remitter;
    std::string recipient;
};

// For a KP the party pays and for a KW the seller does, whatever remittanceType says: the KW rows
// use 0 and 1 and keep the seller as remitter. For a transfer form the setting decides: 0 makes
// the party the remitter, 1 the seller.
TEST_F(PaymentDocumentDefaultsTest, AStandAloneDocumentGetsTheLinesOfItsKindAndDirection)
{
    const TPartiesCase cases[] = {
        {KindCashReceived, 0, true, PartyLine, SellerLine},
        {KindCashReceived, 0, false, "", SellerLine},
        {KindCashPaidOut, 0, true, SellerLine, PartyLine},
        {KindCashPaidOut, 1, false, SellerLine, ""},
        {KindRemittance, 0, true, PartyLine, SellerLine},
        {KindRemittance, 1, true, SellerLine, PartyLine},
        {KindRemittance, 1, false, SellerLine, ""},
    };
    for (const TPartiesCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.remittanceType) + (c.withParty ? " party" : ""));
        settings.RemittanceType = c.remittanceType;
        std::unique_ptr<TPaymentDocument> document;
        if (c.kind == KindRemittance) {
            document = std::make_unique<TRemittanceForm>();
        } else {
            // KP and KW share this class and differ by document_type, which must be set before
            // InitPaymentDocument because the parties are chosen by it.
            document = std::make_unique<TPaymentReceipt>();
            document->Header<"document_type">().SetValue(c.kind);
        }
        // Set to true beforehand so that the check for false below shows that InitPaymentDocument
        // cleared the flag, not that it was false from the start.
        document->GetPaymentDocumentData()->Prop<"remitter_from_parent">().SetValue(true);
        InitPaymentDocument(*document, c.withParty ? &party : nullptr, std::nullopt, settings);
        EXPECT_EQ(document->GetRemitterText(), c.remitter);
        EXPECT_EQ(document->GetRecipientText(), c.recipient);
        EXPECT_FALSE(document->GetPaymentDocumentData()->Prop<"remitter_from_parent">().GetValue());
        EXPECT_FALSE(document->GetPaymentDocumentData()->Prop<"recipient_from_parent">().GetValue());
        EXPECT_EQ(document->GetCurrency(), 2u);
    }
}

// The template list and direction of one form, with the account expected on either side. An empty
// account means there was nothing to take the number from.
struct TAccountsCase
{
    const char* name;
    std::int32_t remittanceType;
    // Templates in list order: number and whether it is the default.
    std::vector<std::pair<std::string, bool>> templates;
    std::string remittersAccount;
    std::string recipientsAccount;
};

// The seller's account is the default template's, else the first template's, else empty. With PL
// 01 and PL 02 where PL 02 is the default, type 1 writes PL 02 as the remitter's account; type 0
// writes the same number as the recipient's.
TEST_F(PaymentDocumentDefaultsTest, AStandAloneFormTakesTheSellersAndThePartysAccounts)
{
    const TAccountsCase cases[] = {
        {"default template, seller pays", 1, {{"PL 01", false}, {"PL 02", true}}, "PL 02", "11 2222 3333"},
        {"first template, seller pays", 1, {{"PL 01", false}, {"PL 02", false}}, "PL 01", "11 2222 3333"},
        {"no template, seller pays", 1, {}, "", "11 2222 3333"},
        {"default template, party pays", 0, {{"PL 01", false}, {"PL 02", true}}, "11 2222 3333", "PL 02"},
        {"no template, party pays", 0, {}, "11 2222 3333", ""},
    };
    for (const TAccountsCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The settings outlive a case, so without this the templates of earlier cases would pile
        // up and "no template" would still find one.
        settings.BankAccountTemplates().ClearItems();
        for (const auto& [number, preferred] : c.templates) {
            AddTemplate(number, preferred);
        }
        settings.RemittanceType = c.remittanceType;
        TRemittanceForm form;
        InitPaymentDocument(form, &party, std::nullopt, settings);
        EXPECT_EQ(form.GetTransactionType(), static_cast<std::uint32_t>(c.remittanceType));
        EXPECT_EQ(form.GetRemittersAccount(), c.remittersAccount);
        EXPECT_EQ(form.GetRecipientsAccount(), c.recipientsAccount);
    }
}

TEST_F(PaymentDocumentDefaultsTest, TheFormTakesTheCompanysRemittanceDefaults)
{
    settings.RemittanceType = 1;
    settings.RemittancePurpose = 0;
    settings.RemittancePaymentMode = 0;
    // The two print settings are opposite, so a form or a receipt that read the other one's
    // setting would fail.
    settings.RemittancePrintWithParent = true;
    settings.PaymentReceiptPrintWithParent = false;
    TRemittanceForm form;
    InitPaymentDocument(form, nullptr, std::nullopt, settings);
    EXPECT_EQ(form.GetPaymentMode(), 0u);
    EXPECT_EQ(form.GetPurpose(), 0u);
    EXPECT_TRUE(form.Header<"print_with_parent">().GetValue());
    TPaymentReceipt receipt;
    // The receipt starts with the opposite value, so the false expected below has to come from
    // PaymentReceiptPrintWithParent.
    receipt.Header<"print_with_parent">().SetValue(true);
    InitPaymentDocument(receipt, nullptr, std::nullopt, settings);
    EXPECT_FALSE(receipt.Header<"print_with_parent">().GetValue());
}

TEST_F(PaymentDocumentDefaultsTest, AnAttachedDocumentFollowsTheInvoiceOrKeepsAnExplicitAmountUnsigned)
{
    TRegularInvoice invoice;
    invoice.Header<"serial_no">().SetValue("FV 12/2026");
    // A default template exists and the party has an account, so the empty account fields checked
    // at the end of the loop show that neither was copied into the attached form.
    AddTemplate("PL 02", true);
    // The first pass gives -150 and expects 150 with amount_from_parent off. The second gives no
    // amount, so the flag is on and the stored 7 stays as it was. Both forms are added to the same
    // invoice.
    for (const std::optional<Currency> explicitAmount : {std::optional(Currency::FromDouble(-150)), std::optional<Currency>()}) {
        SCOPED_TRACE(explicitAmount ? "explicit" : "from the invoice");
        auto* form = dynamic_cast<TRemittanceForm*>(invoice.AddRemittanceForm());
        ASSERT_NE(form, nullptr);
        // A marker value that tells an amount left alone (7) from one that was written (150).
        form->GetPaymentDocumentData()->Prop<"amount">().SetValue(Currency::FromDouble(7));
        InitPaymentDocument(*form, &party, explicitAmount, settings);
        const TPaymentDocumentData& payment = *form->GetPaymentDocumentData();
        EXPECT_TRUE(payment.Prop<"remitter_from_parent">().GetValue());
        EXPECT_TRUE(payment.Prop<"recipient_from_parent">().GetValue());
        EXPECT_EQ(payment.Prop<"amount_from_parent">().GetValue(), !explicitAmount.has_value());
        EXPECT_EQ(payment.Prop<"amount">().GetValue(), Currency::FromDouble(explicitAmount ? 150 : 7));
        EXPECT_EQ(form->Header<"agreement">().GetValue(), "FV 12/2026");
        // The accounts of an attached form come from the invoice, not from the templates.
        EXPECT_EQ(form->GetRemittanceFormData()->Prop<"remitters_account">().GetValue(), "");
        EXPECT_EQ(form->GetRemittanceFormData()->Prop<"recipients_account">().GetValue(), "");
    }
}

TEST_F(PaymentDocumentDefaultsTest, TheSellersOwnAccountsAreTheNumberedTemplatesInOrder)
{
    EXPECT_TRUE(SellerAccounts(settings).empty());
    AddTemplate("PL61 1090 1014", false);
    // A template without a number is skipped even though it is the default.
    AddTemplate("", true);
    // Being the default does not move an account forward: this one is still expected after the
    // non-default number added before it.
    AddTemplate("PL27 1140 2004", true);
    EXPECT_EQ(SellerAccounts(settings), (std::vector<std::string>{"PL61 1090 1014", "PL27 1140 2004"}));
    // The qualified name is the function under test; the plain one is the constant at the top.
    EXPECT_EQ(Clientcommons::SellerLine(settings), SellerLine);
}

TEST_F(PaymentDocumentDefaultsTest, APartysAccountIsWrittenWhereItIsRead)
{
    // This customer has no listed bank account, so the new number replaces the "account" property,
    // and AccountOfParty reads it from there.
    TCustomer legacy;
    legacy.Prop<"account">().SetValue("11");
    SetAccountOfParty(legacy, "22 3333");
    EXPECT_EQ(AccountOfParty(&legacy), "22 3333");
    TCustomer listed;
    // The cast to a reference throws std::bad_cast if the list ever creates items of another type,
    // so a mismatch cannot pass unnoticed.
    dynamic_cast<TBankAccount&>(*listed.GetBankAccounts()->AddNew()).Prop<"number">().SetValue("44");
    SetAccountOfParty(listed, "55 6666");
    EXPECT_EQ(AccountOfParty(&listed), "55 6666");
    EXPECT_EQ(listed.Prop<"account">().GetValue(), "") << "the listed account is the one read";
}

} // namespace
