// One rich invoice pinned byte for byte: contacts, registers, correspondence address, a third
// party, the authorised party, three rates with codes, payment terms and a partial payment, the
// seller's accounts, settlements, an additional description and the footer. KV_UPDATE_GOLDEN=1
// rewrites the file after an intended change.
#include "testsupport/statutory/KsefGeneratorFixture.h"

#include "shared/datamodel/documents/PaymentTerms.h"
#include "shared/datamodel/invoiceparts/KsefAdditionalDescription.h"
#include "shared/datamodel/invoiceparts/Settlement.h"
#include "shared/datamodel/parties/AuthorizedParty.h"
#include "shared/datamodel/parties/BankAccount.h"
#include "shared/datamodel/parties/BankAccountsList.h"
#include "shared/datamodel/parties/ThirdPartiesList.h"
#include "shared/datamodel/parties/ThirdParty.h"
#include "shared/datamodel/payments/InvoicePaymentsList.h"
#include "shared/datamodel/payments/Payment.h"

#include "testsupport/files/TestFiles.h"

#include <gtest/gtest.h>

namespace KsefGeneratorTest {
namespace {

using GxdataspaceTest::Date;
using GxdataspaceTest::Grosze;
using GxdataspaceTest::TRowSpec;
using GxdataspaceTest::TTestVatDocument;

// Starts from the plain invoice and adds to it. The result is compared byte for byte, so a change
// to a value here that reaches the XML, or to the order in which list items are added, needs the
// golden file to be rewritten.
void FillRichInvoice(TTestVatDocument& document)
{
    FillPlainInvoice(document);
    auto& invoice = document.invoice;
    auto& seller = *invoice.GetSeller();
    seller.Prop<"email">().SetValue("biuro@zdzblo.pl");
    seller.Prop<"phone">().SetValue("+48 42 123 45 67");
    seller.Prop<"krs">().SetValue("0000123456");
    seller.Prop<"regon">().SetValue("123456785");
    seller.Prop<"bdo">().SetValue("000012345");
    seller.Prop<"taxpayer_status">().SetValue(1u);
    // The middle account has the ksef flag off between two that have it on, so the pinned file
    // shows what the flag does to an account and to its neighbours.
    for (const auto& [number, ksef] : {std::pair<const char*, bool>{"PL61109010140000071219812874", true},
                                       {"PL27114020040000300201355387", false},
                                       {"PL83101010230000261395100000", true}}) {
        auto& account = *seller.GetBankAccounts()->AddNew();
        account.Prop<"number">().SetValue(number);
        account.Prop<"ksef">().SetValue(ksef);
        account.Prop<"bank_name">().SetValue("Bank Śląski");
        account.Prop<"swift">().SetValue("BSKPPLPP");
    }
    auto& buyer = *invoice.GetPurchaser();
    buyer.Prop<"correspondence_address">().SetValue("skr. poczt. 15\r\n25-900 Kielce");
    buyer.Prop<"correspondence_country">().SetValue(1u);
    // The spaces around the number are deliberate input: the pinned bytes fix what becomes of
    // them.
    buyer.Prop<"customer_no">().SetValue(" K/0042 ");
    buyer.Prop<"email">().SetValue("zakupy@hurtownia.pl");
    auto& third = *invoice.GetThirdParties()->AddNew();
    third.Prop<"role">().SetValue(4u);
    third.Prop<"share">().SetValue(0.25);
    third.GetParty()->Prop<"name">().SetValue("Wspólnik Zbigniew Łęcki");
    third.GetParty()->Prop<"nip">().SetValue("7811767696");
    third.GetParty()->Prop<"nip_type">().SetValue(1u);
    auto& authorized = *invoice.GetAuthorizedParties()->AddNew();
    authorized.Prop<"role">().SetValue(1u);
    authorized.GetParty()->Prop<"name">().SetValue("Komornik Sądowy Jan Żak");
    authorized.GetParty()->Prop<"nip">().SetValue("5213000000");
    authorized.GetParty()->Prop<"address">().SetValue("ul. Sądowa 1\r\n00-001 Warszawa");
    authorized.GetParty()->Prop<"country">().SetValue(1u);
    auto& terms = *invoice.GetPaymentTerms();
    // The same terms on the same plain invoice give a due date of 2026-03-28 in the kinds test, 14
    // days after 14 March.
    terms.Prop<"mode">().SetValue(1u);
    terms.Prop<"timing">().SetValue(1u);
    terms.Prop<"counter">().SetValue(14);
    auto& payment = *invoice.GetPayments()->AddNew();
    payment.Prop<"date">().SetValue(Date(2026, 3, 14));
    // 100.00 is less than the gross of the three rows below, about 114.36, so the payment stays
    // partial. Raising it or lowering the prices could turn it into a full one.
    payment.Prop<"amount">().SetValue(Grosze(10000));
    payment.Prop<"on_invoice">().SetValue(true);
    payment.Prop<"payment_mode">().SetValue(5u);
    // One positive and one negative amount, 50.00 and -20.00, so both directions of a settlement
    // are pinned.
    for (const auto& [amount, reason] : {std::pair<std::int64_t, const char*>{5000, "Transport"}, {-2000, "Rabat posprzedażny"}}) {
        auto& settlement = *invoice.GetSettlements()->AddNew();
        settlement.Prop<"amount">().SetValue(Grosze(amount));
        settlement.Prop<"reason">().SetValue(reason);
    }
    auto& description = *invoice.GetKsefAdditionalDescriptions()->AddNew();
    description.Prop<"key">().SetValue("Numer zamówienia");
    description.Prop<"value">().SetValue("ZAM/7/2026");
    invoice.InvoiceData<"ksef_footer">().SetValue("Dziękujemy za zakupy – zapraszamy ponownie!");
    TRowSpec screws{1234, 23, 3};
    // Polish letters, typographic quotes and a multiplication sign take several bytes each in
    // UTF-8, so a fault in the encoding shows up in the comparison.
    screws.name = "Wkręty „Łoś” 4×40";
    auto* first = GxdataspaceTest::AddRow(*document.records, screws);
    first->GetProduct()->Prop<"groups">().SetValue(0x400u);
    first->GetProduct()->Prop<"own_code">().SetValue("WK-440");
    TRowSpec book{4500, 5, 1};
    book.name = "Poradnik stolarza";
    GxdataspaceTest::AddRow(*document.records, book);
    // 7.99 x 2.5 is 19.975, which falls on half a grosz, so the file also pins how a row's net is
    // rounded.
    TRowSpec cable{799, 8, 2.5};
    cable.name = "Przewód";
    cable.unit = "m";
    GxdataspaceTest::AddRow(*document.records, cable);
}

// Adds nothing to its base; it gives the test a suite name of its own.
class KsefGeneratorGolden : public GxdataspaceTest::VatRowsTestBase
{
};

TEST_F(KsefGeneratorGolden, ARichInvoiceKeepsItsExactBytes)
{
    TTestVatDocument built;
    FillRichInvoice(built);
    const TGenerated generated = Generate(built.invoice);
    // EXPECT does not end the test, so the golden comparison runs even when the messages or the
    // schema check fail. When rewriting the file, look at these results as well.
    EXPECT_EQ(generated.Messages, std::vector<std::string>());
    EXPECT_EQ(SchemaErrors(generated.Xml), std::vector<std::string>());
    TestSupport::ExpectMatchesGoldenFile(generated.Xml, TestSupport::SourceFolder() + "/KsefGeneratorGoldenTest.rich.xml");
}

} // namespace
} // namespace KsefGeneratorTest
