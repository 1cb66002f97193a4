// Invoices of the data model turned into FA(3) trees by the generator, then into pages, pinned line
// for line (KV_UPDATE_GOLDEN=1 rewrites the golden files after an intended change).
#include "VisualizerFixture.h"

#include "testsupport/files/TestFiles.h"
#include "testsupport/statutory/KsefGeneratorFixture.h"

#include "shared/datamodel/corrections/CrtDocumentData.h"
#include "shared/datamodel/margin/MarginInvoice.h"
#include "shared/datamodel/margin/MarginInvoiceData.h"
#include "shared/datamodel/margin/MarginInvoiceRecordsList.h"
#include "shared/datamodel/parties/ThirdPartiesList.h"
#include "shared/datamodel/parties/ThirdParty.h"
#include "shared/datamodel/products/NewMeansOfTransport.h"
#include "shared/foundation/numbers/InvoiceArithmetic.h"

#include "testsupport/datamodel/CorrectionFixture.h"
#include "testsupport/datamodel/GrossRowsFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace VisualizerTest {
namespace {

using GxdataspaceTest::Date;
using GxdataspaceTest::TRowSpec;
using GxdataspaceTest::TTestVatDocument;

// Builds invoices in the data model, has the generator turn them into a tree, renders that tree
// and compares the joined lines with a golden page. The correction and the margin invoice are made
// inside their tests; the other tests fill the document inherited from the base class, starting
// with FillPlainInvoice and then adding rows and the settings under test. ExpectPage closes every
// test, so whatever the page should show has to be set before that call. Its change callback is
// where a test can reach the tree between generation and rendering.
class VisualizerGenerated : public GxdataspaceTest::VatRowsTestBase
{
protected:
    // The page of the generated tree, as the invoice window shows it; change may add rows to the
    // tree before it is rendered.
    static void ExpectPage(const Gxdataspace::TBasicInvoice& invoice, const std::string& golden,
                           const std::function<void(KsefFa_v3_0::TKsefFa_FakturaFa&)>& change = {})
    {
        const KsefGeneratorTest::TGenerated generated = KsefGeneratorTest::Generate(invoice);
        // A generator message counts as a failure of its own; EXPECT instead of ASSERT lets the
        // page still be compared afterwards.
        EXPECT_EQ(generated.Messages, std::vector<std::string>());
        // An empty std::function tests as false, so without a callback the tree is rendered just
        // as generated.
        if (change)
            change(generated.Document->Document().Fa);
        const TLines page = Render(*generated.Document);
        TestSupport::ExpectMatchesGoldenFile(Joined(page), TestSupport::SourceFolder() + "/" + golden);
    }

    void AddRows(std::initializer_list<TRowSpec> rows)
    {
        for (const TRowSpec& row : rows)
            GxdataspaceTest::AddRow(*document.records, row);
    }
};

TEST_F(VisualizerGenerated, ACorrectionWithRowsBeforeAndAfter)
{
    Gxdataspace::TCrtInvoice correction;
    correction.Header<"document_type">().SetValue(5u);
    correction.Header<"serial_no">().SetValue("KOR 3/03/2026");
    correction.Header<"date_of_issue">().SetValue(Date(2026, 3, 20));
    correction.Header<"base_currency">().SetValue(1u);
    correction.Corrected<"ci_type">().SetValue(1u);
    correction.Corrected<"ci_serial_no">().SetValue("FV 12/03/2026");
    correction.Corrected<"ci_date_of_issue">().SetValue(Date(2026, 3, 14));
    correction.Corrected<"ci_ksef_no">().SetValue("5261040828-20260314-0100A0B1C2D3-4E");
    correction.CrtData<"crt_reason">().SetValue("Obniżka ceny & zwrot");
    correction.CrtData<"crt_mode">().SetValue(1u);
    correction.InvoiceData<"calculation_mode">().SetValue(1u);
    GxdataspaceTest::SetParty(*correction.GetIssuer(), "Przedsiębiorstwo Źdźbło Sp. z o.o.",
                              "ul. Ślusarska 5\r\n90-001 Łódź", "5261040828");
    GxdataspaceTest::SetParty(*correction.GetRecipient(), "Hurtownia Świętokrzyska S.A.",
                              "ul. Żeromskiego 12\r\n25-001 Kielce", "6570011469");
    // Four equal items. The amounts fit a 23% rate: 10000 + 2300 = 12300 before and 8000 + 1840 =
    // 9840 after, so an item falls by 2460 in total.
    for (int i = 0; i < 4; ++i)
        GxdataspaceTest::AddItem(correction, {23, 10000, 2300, 12300, 2}, {23, 8000, 1840, 9840, 2});
    // The generator writes each item as its row before (StanPrzed) and its row after, numbered
    // apart; a document that numbers the two alike shows them as a pair. Items 1, 3 and 4 so: a
    // pair first, a pair after the single rows of item 2, two pairs in a row.
    ExpectPage(correction, "VisualizerGeneratedTest.correction.html", [](KsefFa_v3_0::TKsefFa_FakturaFa& fa) {
        // Four items at two rows each give eight. A failed ASSERT leaves the lambda before Item is
        // called with an index that may not exist, but ExpectPage still goes on to render.
        ASSERT_EQ(fa.FaWiersz.ChildCount(), 8);
        // The row before of item n sits at index 2(n - 1), so 0, 4 and 6 are items 1, 3 and 4;
        // item 2, at 2 and 3, keeps its two different numbers.
        for (int before : {0, 4, 6}) {
            auto& row = fa.FaWiersz.Item(before);
            // Makes sure the index points at a row before; otherwise the next line would give a
            // number to the wrong row and pair unrelated items.
            ASSERT_EQ(row.StanPrzed.Value->GetText(), "1");
            row.NrWierszaFa.Value->SetText(fa.FaWiersz.Item(before + 1).NrWierszaFa.Value->GetText());
        }
    });
}

TEST_F(VisualizerGenerated, AMarginInvoice)
{
    Gxdataspace::TMarginInvoice invoice;
    invoice.Header<"document_type">().SetValue(9u);
    invoice.Header<"serial_no">().SetValue("FM 1/03/2026");
    invoice.Header<"date_of_issue">().SetValue(Date(2026, 3, 14));
    invoice.Header<"base_currency">().SetValue(1u);
    GxdataspaceTest::SetParty(*invoice.GetIssuer(), "Antykwariat Łąka", "ul. Żółkiewskiego 12\r\n00-950 Warszawa",
                              "5261040828");
    GxdataspaceTest::SetParty(*invoice.GetRecipient(), "Jan Kowalski", "ul. Długa 1\r\n30-001 Kraków", "6570011469");
    // The sale date is one day before the date of issue, so a page that mixed up the two would
    // differ from the golden one.
    invoice.GetSaleDocumentData()->Prop<"date_of_sale">().SetValue(Date(2026, 3, 13));
    invoice.GetMarginInvoiceData()->Prop<"procedure">().SetValue(3u);
    GxdataspaceTest::TGrossRowSpec row{61500};
    row.name = "Obraz olejny \"Pejzaż\"";
    GxdataspaceTest::AddGrossRow(*invoice.GetRecords(), row);
    ExpectPage(invoice, "VisualizerGeneratedTest.margin.html");
}

TEST_F(VisualizerGenerated, AForeignCurrencyInvoiceWithVatInZloty)
{
    KsefGeneratorTest::FillPlainInvoice(document);
    AddRows({{10000, 23, 1}, {5000, 8, 3}});
    // The exchange rate is 4.3, at which 100.00 in the foreign currency corresponds to 430.00
    // zloty.
    document.SetRecalculation(false, 4.3, 1);
    ExpectPage(document.invoice, "VisualizerGeneratedTest.currency.html");
}

TEST_F(VisualizerGenerated, AnAdvanceInvoiceWithItsOrder)
{
    KsefGeneratorTest::FillPlainInvoice(document);
    // This row is the advance itself; the goods ordered go into document.specification, a separate
    // list that AddRows does not touch.
    AddRows({{50000, 23, 1}});
    document.invoice.InvoiceData<"scope">().SetValue(2u);
    document.invoice.InvoiceData<"order_specification_mode">().SetValue(1u);
    // Order rows are entered by gross amount. At 23%, 12300 splits into 10000 and 2300, and the
    // 4920 below into 4000 and 920, so no rounding blurs the expected page.
    TRowSpec table{12300, 23, 2, Gxdataspace::CalcByGross};
    table.name = "Stół dębowy";
    GxdataspaceTest::AddRow(*document.specification, table);
    TRowSpec chairs{4920, 23, 4, Gxdataspace::CalcByGross};
    // The angle brackets must reach the page as entities, or a browser would take the word for a
    // tag.
    chairs.name = "Krzesło <tapicerowane>";
    GxdataspaceTest::AddRow(*document.specification, chairs);
    ExpectPage(document.invoice, "VisualizerGeneratedTest.advance.html");
}

TEST_F(VisualizerGenerated, ThreeThirdParties)
{
    KsefGeneratorTest::FillPlainInvoice(document);
    AddRows({{10000, 23, 1}});
    // The roles come in the order 4, 2, 1, so the golden page also pins the order in which the
    // parties are listed.
    const std::pair<std::uint32_t, const char*> parties[] = {
        {4, "Wspólnik Zbigniew Łęcki"}, {2, "Odbiorca Ćma & S-ka"}, {1, "Faktor Żuraw"}};
    for (const auto& [role, name] : parties) {
        auto& third = *document.invoice.GetThirdParties()->AddNew();
        third.Prop<"role">().SetValue(role);
        third.GetParty()->Prop<"name">().SetValue(name);
        // The three parties share one tax number, which leaves role and name to tell them apart.
        third.GetParty()->Prop<"nip">().SetValue("7811767696");
        third.GetParty()->Prop<"nip_type">().SetValue(1u);
    }
    ExpectPage(document.invoice, "VisualizerGeneratedTest.thirdparties.html");
}

TEST_F(VisualizerGenerated, AnExemptionWithItsBasis)
{
    KsefGeneratorTest::FillPlainInvoice(document);
    AddRows({{12000, Velmocommons::VatRateExempt, 1}});
    document.SetTax(0, false, true);
    document.invoice.InvoiceData<"exemption_title">().SetValue(1u);
    document.invoice.InvoiceData<"exemption_title_description">().SetValue("art. 43 ust. 1 pkt 37 ustawy o VAT");
    ExpectPage(document.invoice, "VisualizerGeneratedTest.exemption.html");
}

TEST_F(VisualizerGenerated, NewMeansOfTransport)
{
    KsefGeneratorTest::FillPlainInvoice(document);
    AddRows({{8000000, 0, 1}});
    document.SetTax(1, false, false);
    document.invoice.InvoiceData<"isg">().SetValue(true);
    // Overwrites the buyer that FillPlainInvoice left. Number, number type, country and address
    // change together, so that the buyer is consistently a foreign one.
    auto& buyer = *document.invoice.GetPurchaser();
    buyer.Prop<"nip">().SetValue("DE123456789");
    buyer.Prop<"nip_type">().SetValue(2u);
    buyer.Prop<"country">().SetValue(2u);
    buyer.Prop<"address">().SetValue("Hauptstraße 1\r\n10115 Berlin");
    // GetProduct is reached through the derived row type. A cast to a reference throws
    // std::bad_cast on a mismatch instead of giving null, and index 0 is the row added above.
    auto& row = dynamic_cast<Gxdataspace::TRegInvoiceRecordBase&>(*document.records->GetItem(0));
    // The vehicle belongs to the row's product, not to the invoice, so the row has to exist first.
    auto& car = *row.GetProduct()->GetNewMeansOfTransport()->AddNew();
    car.Prop<"type">().SetValue(1u);
    car.Prop<"commision_date">().SetValue(Date(2026, 2, 1));
    car.Prop<"brand">().SetValue("Škoda");
    car.Prop<"land_mileage">().SetValue("120");
    car.Prop<"land_identifier_type">().SetValue(1u);
    car.Prop<"land_vin">().SetValue("TMBJJ7NE1L0123456");
    ExpectPage(document.invoice, "VisualizerGeneratedTest.transport.html");
}

} // namespace
} // namespace VisualizerTest
