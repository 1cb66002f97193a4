// The payment documents an invoice prints after itself, by table: KP slips before KW slips, each in
// its list's order, only those marked to print with the invoice, not deleted and complete; then
// the remittance forms so marked; each laid out as a document of its own.
#include "client/printouts/paymentdocs/AttachedSlipsPrintout.h"

#include "shared/companysettings/layouts/LayoutTemplate.h"
#include "shared/datamodel/dictionaries/Currency.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/paymentdocs/PaymentReceipt.h"
#include "shared/datamodel/paymentdocs/RemittanceForm.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/foundation/translation/Languages.h"
#include "testsupport/datacore/RecordingDatabaseClient.h"
#include "testsupport/datamodel/SelectReplies.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Gxdataspace::TPaymentReceipt;

struct TSlip
{
    std::uint32_t kind;
    const char* number;
    bool withParent;
    bool deleted = false;
};

class AttachedSlipsPrintoutTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        Gxdataspace::RegisterDataModel();
        ASSERT_TRUE(Velmocommons::LoadEmbeddedDocLang(0, 20111));
    }

    // No currencies are stored: the documents' amounts print without one.
    AttachedSlipsPrintoutTest()
    {
        connection.client.AddReply(GxdataspaceTest::SelectReply({321}, {}));
        connection.client.AddReply(GxdataspaceTest::XmlLines(Gxdataspace::TCurrenciesList()));
        Gxdataspace::ReloadCurrencies();
        Gxdataspace::Currencies();
    }

    void Attach(const std::vector<TSlip>& slips)
    {
        std::uint32_t id = 1;
        for (const TSlip& s : slips) {
            TPaymentReceipt* slip = invoice.GetPaymentReceipts()->AddNew();
            slip->SetId(id++);
            slip->Header<"document_type">().SetValue(s.kind);
            slip->Header<"serial_no">().SetValue(s.number);
            slip->Header<"print_with_parent">().SetValue(s.withParent);
            slip->GetPaymentDocumentData()->Prop<"amount_from_parent">().SetValue(false);
            slip->SetRemitterText("Kawiarnia Żuraw");
            slip->SetRecipientText("Orvanta Handel sp. z o.o.");
            slip->SetAmount(Velmocommons::Currency::FromDouble(50));
            if (s.deleted) {
                invoice.GetPaymentReceipts()->MarkDeletedOrRemove(slip);
            }
        }
    }

    std::vector<std::string> Printed() const
    {
        std::vector<std::string> numbers;
        for (const TPaymentReceipt* slip : Docoutput::SlipsPrintedWithParent(invoice)) {
            numbers.push_back(slip->Header<"serial_no">().GetValue());
        }
        return numbers;
    }

    DatacoreTest::TRecordingConnection connection;
    Gxdataspace::TRegularInvoice invoice;
};

TEST_F(AttachedSlipsPrintoutTest, OnlyMarkedCompleteSlipsPrintKpBeforeKw)
{
    struct TCase
    {
        const char* name;
        std::vector<TSlip> slips;
        std::vector<std::string> printed;
    };
    constexpr std::uint32_t KP = Gxdataspace::KindCashReceived;
    constexpr std::uint32_t KW = Gxdataspace::KindCashPaidOut;
    const TCase cases[] = {
        {"none attached", {}, {}},
        {"a KW listed first prints after the KPs", {{KW, "KW/1", true}, {KP, "KP/1", true}, {KP, "KP/2", true}},
         {"KP/1", "KP/2", "KW/1"}},
        {"not marked to print with the invoice", {{KP, "KP/1", false}, {KW, "KW/1", true}}, {"KW/1"}},
        {"without a number: missing data", {{KP, "", true}, {KP, "KP/2", true}}, {"KP/2"}},
        {"deleted from the invoice", {{KP, "KP/1", true, true}, {KW, "KW/1", true}}, {"KW/1"}},
    };
    for (const TCase& c : cases) {
        invoice.GetPaymentReceipts()->Clear();
        Attach(c.slips);
        EXPECT_EQ(Printed(), c.printed) << c.name;
    }
}

TEST_F(AttachedSlipsPrintoutTest, EachDocumentIsLaidOutOnItsOwnTransfersLast)
{
    Attach({{Gxdataspace::KindCashReceived, "KP/1", true}, {Gxdataspace::KindCashPaidOut, "KW/9", true},
            {Gxdataspace::KindCashReceived, "KP/2", false}});
    const Docoutput::TFixedSheetSizeSource a4;
    const Companysettings::TInvoiceTemplate layout;
    // A remittance form marked to print with the invoice, and one that needs the payee's account.
    for (const char* account : {"12 3456 7890 1234 5678 9012 3456", ""}) {
        Gxdataspace::TRemittanceForm* transfer = invoice.GetRemittanceForms()->AddNew();
        transfer->Header<"print_with_parent">().SetValue(true);
        transfer->GetPaymentDocumentData()->Prop<"amount_from_parent">().SetValue(false);
        transfer->Header<"agreement">().SetValue(account[0] != '\0' ? "Przelew A" : "Przelew B");
        transfer->SetRemitterText("Kawiarnia Żuraw");
        transfer->SetRecipientText("Orvanta Handel sp. z o.o.");
        transfer->SetRemittersAccount("61 1090 1014 0000 0712 1981 2874");
        transfer->SetRecipientsAccount(account);
        transfer->SetAmount(Velmocommons::Currency::FromDouble(50));
    }
    ASSERT_EQ(Docoutput::TransfersPrintedWithParent(invoice).size(), 1u);
    const std::vector<std::vector<std::string>> printouts =
        Docoutput::AttachedSlipsPrintouts(invoice, a4, 0, layout, {true, 7, 2});
    ASSERT_EQ(printouts.size(), 3u);
    const auto holds = [](const std::vector<std::string>& lines, const std::string& text) {
        for (const std::string& line : lines) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(holds(printouts[0], "KP/1"));
    EXPECT_FALSE(holds(printouts[0], "KW/9"));
    EXPECT_TRUE(holds(printouts[1], "KW/9"));
    EXPECT_TRUE(holds(printouts[2], "Przelew A"));
    EXPECT_TRUE(holds(printouts[2], "negativecoordinatesmode=\"crossing\">")) << "on the prepared form";
    // Below A4 no payment document is laid out, so nothing follows the invoice.
    const Docoutput::TFixedSheetSizeSource a5({148, 210});
    EXPECT_TRUE(Docoutput::AttachedSlipsPrintouts(invoice, a5, 0, layout, {}).empty());
}

} // namespace
