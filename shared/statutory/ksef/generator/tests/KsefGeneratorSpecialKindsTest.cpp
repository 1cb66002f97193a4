// Margin invoices of each procedure and a correction of a margin invoice, built as data-model
// objects; each validates against the official FA(3) schema and carries its key elements as worked
// out here. A VAT RR invoice and its correction are refused.
#include "testsupport/statutory/KsefGeneratorFixture.h"

#include "shared/datamodel/corrections/CrtDocumentData.h"
#include "shared/datamodel/invoiceparts/Settlement.h"
#include "shared/datamodel/margin/MarginInvoice.h"
#include "shared/datamodel/margin/MarginInvoiceData.h"
#include "shared/datamodel/margin/MarginInvoiceRecordsList.h"
#include "shared/datamodel/rrinvoices/RRInvoice.h"
#include "shared/datamodel/rrinvoices/RRInvoiceRecordsList.h"

#include "testsupport/datamodel/CorrectionFixture.h"
#include "testsupport/datamodel/GrossRowsFixture.h"

#include <gtest/gtest.h>

namespace KsefGeneratorTest {
namespace {

using GxdataspaceTest::Date;

// Shares the data-model registration and a common header among documents of different types. Each
// test adds its own rows and the data peculiar to its kind.
class KsefGeneratorSpecialKinds : public ::testing::Test
{
protected:
    // Runs once, before the first test of the suite builds a data-model object.
    static void SetUpTestSuite() { Gxdataspace::RegisterDataModel(); }

    // A template because the margin, RR and correction invoices are separate types that offer the
    // same header and party accessors. The date of sale is left out: the margin and RR tests set
    // it themselves, and the corrections go without it.
    template <class TInvoice> static void FillHeader(TInvoice& invoice, std::uint32_t kind, const char* number)
    {
        invoice.template Header<"document_type">().SetValue(kind);
        invoice.template Header<"serial_no">().SetValue(number);
        invoice.template Header<"date_of_issue">().SetValue(Date(2026, 3, 14));
        invoice.template Header<"base_currency">().SetValue(1u);
        // The address is one text whose lines are parted by CR LF, the street first, then the
        // postcode and town.
        GxdataspaceTest::SetParty(*invoice.GetIssuer(), "Antykwariat Łąka", "ul. Żółkiewskiego 12\r\n00-950 Warszawa",
                                  "5261040828");
        GxdataspaceTest::SetParty(*invoice.GetRecipient(), "Jan Kowalski", "ul. Długa 1\r\n30-001 Kraków", "6570011469");
    }
};

// The row carries only a gross amount, 61500 grosze, which must appear as 615.00 both in P_13_11
// and in P_15, with no tax shown anywhere.
TEST_F(KsefGeneratorSpecialKinds, MarginInvoicesOfEveryProcedureWriteTheirMarkerAndTotalOnly)
{
    // Indexed by procedure - 1, so the order must follow the procedure numbers: procedure 3 takes
    // P_PMarzy_3_2.
    const char* markers[] = {"P_PMarzy_2", "P_PMarzy_3_1", "P_PMarzy_3_2", "P_PMarzy_3_3"};
    for (std::uint32_t procedure = 1; procedure <= 4; ++procedure) {
        SCOPED_TRACE(procedure);
        Gxdataspace::TMarginInvoice invoice;
        FillHeader(invoice, 9, "FM 1/03/2026");
        invoice.GetSaleDocumentData()->Prop<"date_of_sale">().SetValue(Date(2026, 3, 13));
        invoice.GetMarginInvoiceData()->Prop<"procedure">().SetValue(procedure);
        GxdataspaceTest::TGrossRowSpec row{61500};
        row.name = "Obraz olejny";
        GxdataspaceTest::AddGrossRow(*invoice.GetRecords(), row);
        const TGenerated generated = Generate(invoice);
        EXPECT_EQ(generated.Messages, std::vector<std::string>());
        EXPECT_EQ(SchemaErrors(generated.Xml), std::vector<std::string>()) << generated.Xml;
        // The pattern also names elements that must not be written. As the whole list is compared,
        // a P_14 amount, a unit price in P_9A or P_9B, a P_11 or a rate in P_12 would fail the
        // test.
        EXPECT_EQ(ElementsNamed(generated.Xml, "P_13_[0-9_]+|P_14_[0-9]+|P_15|P_9A|P_9B|P_11|P_12|RodzajFaktury"),
                  (std::vector<std::string>{"P_13_11=615.00", "P_15=615.00", "RodzajFaktury=VAT"}));
        // The N in the pattern lets a P_PMarzyN show up too, which would deny the margin procedure
        // that P_PMarzy=1 declares.
        EXPECT_EQ(ElementsNamed(generated.Xml, "P_PMarzy[_0-9N]*"),
                  (std::vector<std::string>{"P_PMarzy=1", std::string(markers[procedure - 1]) + "=1"}));
    }
}

// Here the procedure comes from the correction's own data, not from a margin invoice object:
// crt_margin_procedure 3 gives P_PMarzy_3_2, the same marker as procedure 3 in the test above.
TEST_F(KsefGeneratorSpecialKinds, AMarginCorrectionKeepsTheProcedureAndTheMarginTotal)
{
    Gxdataspace::TCrtInvoice correction;
    FillHeader(correction, 5, "KOR 1/03/2026");
    correction.InvoiceData<"calculation_mode">().SetValue(2u);
    // The type 9, the number and the date repeat those that the margin test gives its invoice, so
    // this is a correction of that very document.
    correction.Corrected<"ci_type">().SetValue(9u);
    correction.Corrected<"ci_serial_no">().SetValue("FM 1/03/2026");
    correction.Corrected<"ci_date_of_issue">().SetValue(Date(2026, 3, 14));
    correction.CrtData<"crt_margin_procedure">().SetValue(3u);
    correction.CrtData<"crt_mode">().SetValue(1u);
    // The figures are rate, net, tax and gross, before and after. P_15 is the change in gross,
    // 492.00 - 615.00 = -123.00. Both states carry the rate 23, yet the expected list has no P_12.
    GxdataspaceTest::AddItem(correction, {23, 50000, 11500, 61500}, {23, 40000, 9200, 49200});
    const TGenerated generated = Generate(correction);
    EXPECT_EQ(generated.Messages, std::vector<std::string>());
    EXPECT_EQ(SchemaErrors(generated.Xml), std::vector<std::string>()) << generated.Xml;
    EXPECT_EQ(ElementsNamed(generated.Xml, "P_PMarzy[_0-9N]*|RodzajFaktury|TypKorekty|P_12"),
              (std::vector<std::string>{"P_PMarzy=1", "P_PMarzy_3_2=1", "RodzajFaktury=KOR", "TypKorekty=1"}));
    EXPECT_EQ(ElementsNamed(generated.Xml, "P_15"), std::vector<std::string>{"P_15=-123.00"});
}

// FA(3) has no kind for a VAT RR invoice nor for its correction: the generator refuses both rather
// than send them as a VAT invoice or its correction, and the document it leaves holds nothing that
// could pass for one.
TEST_F(KsefGeneratorSpecialKinds, AVatRrInvoiceAndItsCorrectionAreRefused)
{
    Gxdataspace::TRRInvoice invoice;
    FillHeader(invoice, 3, "RR 1/03/2026");
    invoice.GetSaleDocumentData()->Prop<"date_of_sale">().SetValue(Date(2026, 3, 13));
    invoice.InvoiceData<"calculation_mode">().SetValue(1u);
    // Five units at 200.00 make 1000.00 net, and 7% adds 70.00, which is the state before
    // correction used further down.
    GxdataspaceTest::TRowSpec row{20000, 7, 5};
    row.name = "Pszenica";
    row.unit = "dt";
    GxdataspaceTest::AddRow(*invoice.GetRecords(), row);

    Gxdataspace::TCrtInvoice correction;
    FillHeader(correction, 5, "KOR RR 1/03/2026");
    correction.InvoiceData<"calculation_mode">().SetValue(1u);
    correction.Corrected<"ci_type">().SetValue(3u);
    correction.Corrected<"ci_serial_no">().SetValue("RR 1/03/2026");
    correction.Corrected<"ci_date_of_issue">().SetValue(Date(2026, 3, 14));
    correction.CrtData<"crt_mode">().SetValue(2u);
    // The corrected purchaser and its purchaser_id give the correction more content that might
    // slip into the output; the search for IDNabywcy below covers it.
    correction.CrtData<"adjust_recipient">().SetValue(true);
    GxdataspaceTest::SetParty(*correction.GetCorrectedPurchaser(), "Jan Kowalski", "ul. Długa 1\r\n30-001 Kraków",
                              "6570011469");
    correction.GetCorrectedPurchaser()->Prop<"purchaser_id">().SetValue("N-1");
    // Gross falls from 1070.00 to 963.00, so a generator that wrote this correction would put
    // -107.00 in P_15. That is why the text <P_15>-107 is among those that must be absent.
    GxdataspaceTest::AddItem(correction, {7, 100000, 7000, 107000}, {7, 90000, 6300, 96300});

    // Both documents are held by reference to their common base, so one loop serves them and they
    // must outlive the table. The absent texts are either values filled in above or marks of the
    // kind the document could be mistaken for.
    const struct
    {
        const Gxdataspace::TBasicInvoice& document;
        std::string message;
        std::vector<const char*> absent;
    } cases[] = {
        {invoice,
         KsefGenerator::TKSeFGenerator::RrInvoiceMessage(),
         {"RR 1/03/2026", "Pszenica", "Jan Kowalski", "<RodzajFaktury>VAT"}},
        {correction,
         KsefGenerator::TKSeFGenerator::RrCorrectionMessage(),
         {"RR 1/03/2026", "Jan Kowalski", "<RodzajFaktury>KOR", "<P_15>-107", "IDNabywcy"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const TGenerated generated = Generate(c.document);
        EXPECT_EQ(generated.Messages, std::vector<std::string>{c.message});
        for (const char* filled : c.absent)
            EXPECT_EQ(generated.Xml.find(filled), std::string::npos) << filled;
        // Unlike the other tests here, this one demands schema errors: what remains after a
        // refusal must not validate as an invoice.
        EXPECT_FALSE(SchemaErrors(generated.Xml).empty());
    }
}

} // namespace
} // namespace KsefGeneratorTest
