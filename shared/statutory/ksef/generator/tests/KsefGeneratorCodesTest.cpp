// The generator's codes and decimals: rate codes by the invoice's tax settings, product groups and
// procedures by single bits, payment forms, the decimals of quantities and prices, and the seller's
// "PL" prefix by the invoice's territoriality.
#include "testsupport/statutory/KsefGeneratorFixture.h"

#include "shared/datamodel/corrections/CrtDocumentData.h"
#include "shared/datamodel/corrections/CrtInvoice.h"
#include "shared/datamodel/documents/ProductQuantity.h"
#include "shared/datamodel/parties/ThirdPartiesList.h"
#include "shared/datamodel/parties/ThirdParty.h"
#include "shared/datamodel/products/TranslatedValue.h"
#include "shared/datamodel/products/TranslatedValuesList.h"
#include "shared/foundation/numbers/InvoiceArithmetic.h"
#include "shared/statutory/ksef/generator/KsefNumberDecimals.h"

#include <gtest/gtest.h>

namespace KsefGeneratorTest {
namespace {

using GxdataspaceTest::TTestVatDocument;
using KsefGenerator::TKSeFGenerator;

// Tests either ask a generator for single codes or generate the fixture's document and read the
// XML. The document starts anew for each test but is shared by the steps within one.
class KsefGeneratorCodes : public GxdataspaceTest::VatRowsTestBase
{
protected:
    // Builds a new generator on each call, with the fixed moment in place of the clock. It points
    // at the fixture's invoice without owning it, so changes to the document made before the call
    // are what it sees.
    std::unique_ptr<TKSeFGenerator> Generator(KsefGenerator::TKsefGeneratorSettings settings = TestSettings())
    {
        auto generator = std::make_unique<TKSeFGenerator>(codes, std::move(settings), FixedMoment);
        generator->Invoice = &document.invoice;
        return generator;
    }

    TFixedCodes codes;
};

TEST_F(KsefGeneratorCodes, RateCodesFollowTheInvoicesTaxSettings)
{
    // An empty code means that the rate has none under those settings: 12 is no known rate, 23 has
    // none under OSS, -3 has none with territoriality 1 and -2 none with territoriality 0. A zero
    // rate depends on the territoriality, and within 1 on isg: 0 WDT with it, 0 KR without.
    struct
    {
        unsigned territoriality;
        bool isg, reverseCharge, byCustomer, oss;
        double rate;
        const char* code;
    } const cases[] = {
        {0, false, false, false, false, 23, "23"}, {0, false, false, false, false, 7, "7"},
        {0, false, false, false, false, 0, "0 KR"}, {1, false, false, false, false, 0, "0 KR"},
        {1, true, false, false, false, 0, "0 WDT"}, {2, false, false, false, false, 0, "0 EX"},
        {0, false, false, false, false, -1, "zw"},  {0, false, true, false, false, -3, "oo"},
        {1, false, true, false, false, -3, ""},     {1, false, false, false, false, -2, "np I"},
        {1, false, false, true, false, -2, "np II"}, {2, false, false, false, false, -2, "np I"},
        {0, false, false, false, false, -2, ""},    {0, false, false, false, true, 23, ""},
        {0, false, false, false, false, 12, ""},
    };
    // The document is reused, so all five settings are written on each pass; leaving one out would
    // let the previous case's value through.
    for (const auto& c : cases) {
        document.SetTax(c.territoriality, c.reverseCharge, false);
        document.invoice.InvoiceData<"isg">().SetValue(c.isg);
        document.invoice.InvoiceData<"taxated_by_customer">().SetValue(c.byCustomer);
        document.invoice.InvoiceData<"oss">().SetValue(c.oss);
        EXPECT_EQ(Generator()->VatRateCode(c.rate), c.code) << c.territoriality << " " << c.rate;
    }
}

TEST_F(KsefGeneratorCodes, GroupsProceduresAndFormsNeedExactlyOneKnownValue)
{
    const auto generator = Generator();
    // Group numbers don't follow the bits evenly. Bit 0 is GTU_01, but bit 9 is GTU_09 and bit 13
    // is GTU_13, because bit 8 (0x100) has no group.
    EXPECT_EQ(generator->GtuCode(0x1), "GTU_01");
    EXPECT_EQ(generator->GtuCode(0x200), "GTU_09");
    EXPECT_EQ(generator->GtuCode(0x2000), "GTU_13");
    EXPECT_EQ(generator->GtuCode(0x100), "");
    // Two bits at once give no code rather than the first match; 0x90 below is the same for
    // procedures.
    EXPECT_EQ(generator->GtuCode(0x3), "");
    EXPECT_EQ(generator->ProcedureCode(0x8000), "IED");
    EXPECT_EQ(generator->ProcedureCode(0x90), "");
    EXPECT_EQ(generator->PaymentFormKind(1), 6);
    EXPECT_EQ(generator->PaymentFormKind(12), 7);
    // Kind 0 means that the form has no code of its own. PaymentFormText still gives a text, even
    // for 40.
    EXPECT_EQ(generator->PaymentFormKind(5), 0);
    EXPECT_EQ(generator->PaymentFormText(6), "Potrącenie");
    EXPECT_EQ(generator->PaymentFormText(40), "Nieokreślona");
}

TEST_F(KsefGeneratorCodes, DecimalsFollowThePrintoutOrTheFixedWidths)
{
    Gxdataspace::TProductQuantity quantity;
    quantity.Prop<"value">().SetValue(2.5);
    // A quantity not marked as decimal shows as many decimals as its value needs, one for 2.5.
    // Once marked, its resolution decides, so the same 2.5 gets three.
    quantity.Prop<"is_decimal">().SetValue(false);
    EXPECT_EQ(Generator()->QuantityDecimals(quantity), 1);
    quantity.Prop<"is_decimal">().SetValue(true);
    quantity.Prop<"resolution">().SetValue(3);
    EXPECT_EQ(Generator()->QuantityDecimals(quantity), 3);
    // Of the asked decimals 0 gives 2, 4 stays and 12 is cut to 8.
    EXPECT_EQ(Generator()->PriceDecimals({}, 0), 2);
    EXPECT_EQ(Generator()->PriceDecimals({}, 4), 4);
    EXPECT_EQ(Generator()->PriceDecimals({}, 12), 8);
    EXPECT_EQ(Generator()->AmountDecimals(25), 0);
    KsefGenerator::TKsefGeneratorSettings fixed = TestSettings();
    // With the printout rule off the widths are fixed: the quantity still has resolution 3 but
    // gets six decimals, and the whole amount 25 gets six instead of none.
    fixed.KsefNumbersMimicRender = false;
    EXPECT_EQ(Generator(fixed)->QuantityDecimals(quantity), 6);
    EXPECT_EQ(Generator(fixed)->PriceDecimals({}, 0), 8);
    EXPECT_EQ(Generator(fixed)->AmountDecimals(25), 6);
}

// Whole numbers, large and negative ones too, need none; others as many as their six rounded
// decimals show.
TEST(KsefNumberDecimals, SignificantDecimalsOfTheRoundedNumber)
{
    // Rounding to six decimals comes before counting: 1.0000004 becomes 1.000000 and needs none,
    // while 0.0000005 becomes 0.000001 and needs all six.
    const std::pair<double, int> cases[] = {
        {0.0, 0}, {-0.0, 0},   {7.0, 0},       {-3.0, 0},      {1e14, 0},      {1e15, 0}, {123456789.0, 0},
        {2.5, 1}, {-7.125, 3}, {0.1234567, 6}, {1.0000004, 0}, {0.0000005, 6}, {12.3, 1}, {-0.02, 2}};
    for (const auto& [number, decimals] : cases)
        EXPECT_EQ(KsefGenerator::SignificantDecimals(number), decimals) << number;
}

TEST_F(KsefGeneratorCodes, TheSellersPrefixFollowsTheTerritorialityBits)
{
    FillPlainInvoice(document);
    GxdataspaceTest::AddRow(*document.records, GxdataspaceTest::TRowSpec{10000, 23, 1});
    KsefGenerator::TKsefGeneratorSettings settings = TestSettings();
    // The mask has one bit for each territoriality value: 0x5 sets bits 0 and 2, so 0 gets the
    // prefix and 1, whose bit is 0x2, does not.
    settings.SellerAddKsefTaxpayerPrefix = 0x5;
    document.SetTax(0, false, false);
    EXPECT_EQ(ElementsNamed(Generate(document.invoice, settings).Xml, "PrefiksPodatnika"),
              std::vector<std::string>{"PrefiksPodatnika=PL"});
    document.SetTax(1, false, false);
    EXPECT_EQ(ElementsNamed(Generate(document.invoice, settings).Xml, "PrefiksPodatnika"), std::vector<std::string>());
}

TEST_F(KsefGeneratorCodes, QuantitiesAndPricesGetSixAndEightDecimalsWithoutThePrintoutRule)
{
    FillPlainInvoice(document);
    // Two pieces at 12.34. The wider quantity and price must not spread to the row's value P_11,
    // which stays 24.68.
    GxdataspaceTest::AddRow(*document.records, GxdataspaceTest::TRowSpec{1234, 23, 2});
    KsefGenerator::TKsefGeneratorSettings settings = TestSettings();
    settings.KsefNumbersMimicRender = false;
    const TGenerated generated = Generate(document.invoice, settings);
    EXPECT_EQ(ElementsNamed(generated.Xml, "P_8B|P_9A|P_11"),
              (std::vector<std::string>{"P_8B=2.000000", "P_9A=12.34000000", "P_11=24.68"}));
    EXPECT_EQ(SchemaErrors(generated.Xml), std::vector<std::string>());
}

TEST_F(KsefGeneratorCodes, RowsTakeTheDocumentsLanguageAndSkipDeletedRecords)
{
    FillPlainInvoice(document);
    // Must equal the language that translate gives its values, or the rows would keep their own
    // texts.
    document.invoice.Header<"language">().SetValue(1u);
    // Column 462 ends up in P_7, the name, and 464 in P_8A, the unit.
    const auto translate = [](Gxdataspace::TProduct& product, std::uint32_t column, const char* text) {
        auto& value = *product.GetTranslatedValues()->AddNew();
        value.Prop<"column">().SetValue(column);
        value.Prop<"language">().SetValue(1u);
        value.SetValue(text);
    };
    GxdataspaceTest::TRowSpec chair{10000, 23, 1};
    chair.name = "Krzesło";
    auto* first = GxdataspaceTest::AddRow(*document.records, chair);
    // The spaces around the text are trimmed in P_7.
    translate(*first->GetProduct(), 462, " Oak chair ");
    translate(*first->GetProduct(), 464, "pcs");
    // Deleted between two live rows, so the numbering would show a gap if it counted records: the
    // table must be row 2, not 3.
    GxdataspaceTest::AddRow(*document.records, GxdataspaceTest::TRowSpec{500, 23, 1})->SetDeleted(true);
    GxdataspaceTest::TRowSpec table{20000, 23, 1};
    table.name = "Stół";
    auto* third = GxdataspaceTest::AddRow(*document.records, table);
    // A blank translation counts as none, so the name falls back to Stół. The unit has no
    // translation at all and stays szt.
    translate(*third->GetProduct(), 462, "  ");
    const TGenerated generated = Generate(document.invoice);
    EXPECT_EQ(ElementsNamed(generated.Xml, "NrWierszaFa|P_7|P_8A"),
              (std::vector<std::string>{"NrWierszaFa=1", "P_7=Oak chair", "P_8A=pcs", "NrWierszaFa=2", "P_7=Stół",
                                        "P_8A=szt."}));
    EXPECT_EQ(SchemaErrors(generated.Xml), std::vector<std::string>());
}

TEST_F(KsefGeneratorCodes, ThirdPartiesAreIdentifiedByTheirNumberType)
{
    FillPlainInvoice(document);
    GxdataspaceTest::AddRow(*document.records, GxdataspaceTest::TRowSpec{10000, 23, 1});
    // Type 3 turns the 15 digits into an internal identifier, split after the tenth:
    // 1234567890-12345. An empty number gives BrakID=1. The share is a fraction written as a
    // percentage, 0.5 as 50; shares of 1 and 1.5 write no Udzial.
    struct
    {
        const char* nip;
        unsigned nipType, role;
        double share;
    } const parties[] = {{"123456789012345", 3, 2, 1}, {"7811767696", 0, 4, 1.5}, {"", 0, 4, 0.5}};
    for (const auto& p : parties) {
        auto& party = *document.invoice.GetThirdParties()->AddNew();
        party.Prop<"role">().SetValue(p.role);
        party.Prop<"share">().SetValue(p.share);
        party.GetParty()->Prop<"name">().SetValue("Podmiot");
        party.GetParty()->Prop<"nip">().SetValue(p.nip);
        party.GetParty()->Prop<"nip_type">().SetValue(p.nipType);
    }
    // Not in use, so it must leave no trace; a fourth Rola or a second BrakID would show that it
    // was written.
    auto& unused = *document.invoice.GetThirdParties()->AddNew();
    unused.Prop<"use">().SetValue(false);
    const TGenerated generated = Generate(document.invoice);
    EXPECT_EQ(generated.Messages, std::vector<std::string>());
    EXPECT_EQ(ElementsNamed(generated.Xml, "IDWew|BrakID|Rola|Udzial"),
              (std::vector<std::string>{"IDWew=1234567890-12345", "Rola=2", "Rola=4", "BrakID=1", "Rola=4", "Udzial=50"}));
    EXPECT_EQ(SchemaErrors(generated.Xml), std::vector<std::string>());
}

TEST_F(KsefGeneratorCodes, ACorrectionOfAnRrInvoiceIsNeverABuyerCorrection)
{
    Gxdataspace::TCrtInvoice correction;
    // Type 5 with a corrected ci_type of 3 makes this a correction of an RR invoice.
    correction.Header<"document_type">().SetValue(5u);
    correction.Corrected<"ci_type">().SetValue(3u);
    // The recipient adjustment and the purchaser id are both filled in, so the absence of
    // IDNabywcy can't come from missing data.
    correction.CrtData<"adjust_recipient">().SetValue(true);
    correction.GetCorrectedPurchaser()->Prop<"purchaser_id">().SetValue("N-1");
    // Built directly because Generator() would point it at the fixture's document. The correction
    // is declared first and so outlives the generator that points at it.
    TKSeFGenerator generator(codes, TestSettings(), FixedMoment);
    generator.Invoice = &correction;
    std::unique_ptr<KsefFa_v3_0::TKsefFa> generated;
    generator.Generate(generated);
    // Both flags are read after Generate has run on the correction.
    EXPECT_TRUE(generator.IsRRCorrection);
    EXPECT_FALSE(generator.IsRecipientCorrection);
    Xsd::TXmlLineList lines;
    generated->RootDocument->WriteXml(lines);
    // Searching the whole text catches the element wherever it might be written.
    EXPECT_EQ(lines.Text().find("IDNabywcy"), std::string::npos);
}

} // namespace
} // namespace KsefGeneratorTest
