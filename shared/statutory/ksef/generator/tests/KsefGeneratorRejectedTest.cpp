// Values that the schema or the generator refuses: each gives exactly the expected messages with
// the element's path, the rest of the document is still written, and nothing past a schema's
// limit is appended; the document breaks the official schema exactly when a message is a breach.
#include "testsupport/statutory/KsefGeneratorFixture.h"

#include "shared/datamodel/parties/ThirdPartiesList.h"
#include "shared/datamodel/parties/ThirdParty.h"
#include "shared/datamodel/payments/InvoicePaymentsList.h"
#include "shared/datamodel/payments/Payment.h"

#include <gtest/gtest.h>

#include <functional>

namespace KsefGeneratorTest {
namespace {

using GxdataspaceTest::TRowSpec;
using GxdataspaceTest::TTestVatDocument;
using KsefGenerator::TKSeFGenerator;

// The text is the value as the generator tried to write it, not as it was entered: the NIP case
// enters 52A-104-08-28 and expects 52A1040828 in the message, with the hyphens gone. It is empty
// where nothing could be written, as for the tax rate of 12.
std::string Refused(const std::string& text, const std::string& path)
{
    return "Nieprawidłowa lub niedopuszczalna wartość (\"" + text + "\") pola \"" + path +
           "\" struktury KSeF.";
}

// Amounts rise by one grosz per payment, so a written amount tells which payment it came from: i =
// 30 gives 10.30, the 31st payment, and i = 31 gives 10.31, the 32nd, which must be absent.
void AddDownPayments(TTestVatDocument& document, int count)
{
    document.invoice.InvoiceData<"scope">().SetValue(2u);
    for (int i = 0; i < count; ++i) {
        auto& payment = *document.invoice.GetPayments()->AddNew();
        // The remainder keeps the day within 1 to 28: i = 27 gives 28 March and i = 28 starts
        // again at 1 March, so no count can produce a day that the month lacks.
        payment.Prop<"date">().SetValue(GxdataspaceTest::Date(2026, 3, 1 + i % 28));
        payment.Prop<"amount">().SetValue(GxdataspaceTest::Grosze(1000 + i));
        payment.Prop<"on_invoice">().SetValue(true);
        payment.Prop<"downpayment">().SetValue(true);
    }
}

// Names are numbered from 1, so the last party kept, Odbiorca 100, and the first one dropped,
// Odbiorca 101, can be told apart in the written text.
void AddThirdParties(TTestVatDocument& document, int count)
{
    for (int i = 0; i < count; ++i) {
        auto& party = *document.invoice.GetThirdParties()->AddNew();
        party.Prop<"role">().SetValue(2u);
        party.Prop<"use">().SetValue(true);
        party.GetParty()->Prop<"name">().SetValue("Odbiorca " + std::to_string(i + 1));
    }
}

// Gives the document's own product, so a value set through the result changes what is generated.
// The document must already hold a row, and the cast throws std::bad_cast if that row is of
// another record type.
Gxdataspace::TProduct& FirstProduct(TTestVatDocument& document)
{
    return *dynamic_cast<Gxdataspace::TRegInvoiceRecordBase&>(*document.records->GetItem(0)).GetProduct();
}

// One change to an otherwise plain invoice and what must come of it. A case with no messages is a
// counter-check: the name of 300 characters shows that the refusal of 600 is about length and not
// about long names as such.
struct TRejected
{
    const char* name;
    // Runs after the header and the single row are filled in, so it may overwrite their values and
    // may call FirstProduct.
    std::function<void(TTestVatDocument&)> setUp;
    // Compared as a whole list, so order and repeats matter: 33 down payments expect the same
    // limit message twice, once for each payment past the 31st.
    std::vector<std::string> messages;
    // Each occurs in the written document as often as given.
    std::vector<std::pair<std::string, int>> written;
};

class KsefGeneratorRejected : public GxdataspaceTest::VatRowsTestBase
{
};

// Every case starts from a new invoice with one row of 10000 at the rate 23, that is 100.00 +
// 23.00, hence the P_15 of 123.00 that must survive a refused NIP.
TEST_F(KsefGeneratorRejected, BadValuesGiveTheirMessagesAndTheDocumentStaysWhole)
{
    // The set-ups capture this string and the next by reference, so both must stay alive until the
    // loop below has run them.
    const std::string longName(600, 'x');
    const std::string fullName = std::string(300, 'y');
    const std::vector<TRejected> cases = {
        {"NIP with letters",
         [](TTestVatDocument& d) { d.invoice.GetSeller()->Prop<"nip">().SetValue("52A-104-08-28"); },
         {Refused("52A1040828", "Faktura::Podmiot1::DaneIdentyfikacyjne::NIP")},
         {{"<NIP></NIP>", 1}, {"<P_15>123.00</P_15>", 1}}},
        {"product name longer than the schema's 512 characters",
         [&](TTestVatDocument& d) { FirstProduct(d).template Prop<"name">().SetValue(longName); },
         {Refused(longName, "Faktura::Fa::FaWiersz::FaWiersz::P_7")},
         {{"<P_7>", 0}, {"<P_12>23</P_12>", 1}}},
        {"product name of 300 characters, which the schema allows",
         [&](TTestVatDocument& d) { FirstProduct(d).template Prop<"name">().SetValue(fullName); },
         {},
         {{"<P_7>" + fullName + "</P_7>", 1}}},
        {"33 down payments",
         [](TTestVatDocument& d) { AddDownPayments(d, 33); },
         {TKSeFGenerator::LimitMessage("Faktura::Fa::ZaliczkaCzesciowa", 31),
          TKSeFGenerator::LimitMessage("Faktura::Fa::ZaliczkaCzesciowa", 31)},
         {{"<ZaliczkaCzesciowa>", 31}, {"<P_15Z>10.30</P_15Z>", 1}, {"<P_15Z>10.31</P_15Z>", 0}}},
        {"101 third parties",
         [](TTestVatDocument& d) { AddThirdParties(d, 101); },
         {TKSeFGenerator::LimitMessage("Faktura::Podmiot3", 100)},
         {{"<Podmiot3>", 100}, {"<Nazwa>Odbiorca 100</Nazwa>", 1}, {"<Nazwa>Odbiorca 101</Nazwa>", 0}}},
        {"exempt sale with a blank legal basis",
         [](TTestVatDocument& d) {
             d.SetTax(0, false, true);
             d.invoice.InvoiceData<"exemption_title">().SetValue(2u);
             // Two spaces rather than an empty text, so a test for emptiness alone would let this
             // basis through.
             d.invoice.InvoiceData<"exemption_title_description">().SetValue("  ");
         },
         {TKSeFGenerator::MissingExemptionBasisMessage(
             "Faktura::Fa::Adnotacje::Zwolnienie::Zwolnienie::P_19B")},
         {{"false", 0}, {"<P_19>1</P_19>", 1}}},
        {"rate outside the schema's codes, reported once though it breaks two facets",
         [](TTestVatDocument& d) { FirstProduct(d).template Prop<"tax_rate">().SetValue(12.0); },
         {Refused("", "Faktura::Fa::FaWiersz::FaWiersz::P_12")},
         {{"<P_12>", 0}}},
        {"buyer number with a prefix of no country",
         [](TTestVatDocument& d) {
             // The message quotes the number whole, prefix included: XX is not split off as a
             // country, unlike CH in the Swiss test below.
             d.invoice.GetPurchaser()->Prop<"nip">().SetValue("XX123");
             d.invoice.GetPurchaser()->Prop<"nip_type">().SetValue(0u);
         },
         {Refused("XX123", "Faktura::Podmiot2::DaneIdentyfikacyjne::NIP")},
         {{"<KodKraju>XX</KodKraju>", 0}}},
    };
    for (const TRejected& rejected : cases) {
        SCOPED_TRACE(rejected.name);
        TTestVatDocument built;
        FillPlainInvoice(built);
        GxdataspaceTest::AddRow(*built.records, TRowSpec{10000, 23, 1});
        rejected.setUp(built);
        const TGenerated generated = Generate(built.invoice);
        EXPECT_EQ(generated.Messages, rejected.messages);
        // The closing tag of the root shows that writing went on to the end after the refusal.
        EXPECT_NE(generated.Xml.find("</Faktura>"), std::string::npos);
        // Occurrences are counted rather than merely looked for: a count of 0 proves that a text
        // is absent, and 31 or 100 that the list stops exactly at its limit.
        for (const auto& [text, count] : rejected.written) {
            int found = 0;
            for (std::size_t at = generated.Xml.find(text); at != std::string::npos;
                 at = generated.Xml.find(text, at + 1))
                ++found;
            EXPECT_EQ(found, count) << text;
        }
        // A breach is what the official schema refuses, and the document is refused for nothing else.
        EXPECT_EQ(SchemaErrors(generated.Xml).empty(), generated.Breaches.empty())
            << SchemaErrors(generated.Xml).size() << " schema errors, " << generated.Breaches.size()
            << " breaches";
    }
}

// The counterpart of the refused XX123: a prefix that is a country code is split, CH going to
// KodKraju and 123 to NrID. The exact list also shows that the buyer gets no NIP element, since
// the one NIP in it is the seller's.
TEST_F(KsefGeneratorRejected, ASwissNumberGivesItsCountryCode)
{
    TTestVatDocument built;
    FillPlainInvoice(built);
    GxdataspaceTest::AddRow(*built.records, TRowSpec{10000, 23, 1});
    built.invoice.GetPurchaser()->Prop<"nip">().SetValue("CH123");
    // The same nip_type as in the refused case, so the prefix alone makes the difference between
    // the two results.
    built.invoice.GetPurchaser()->Prop<"nip_type">().SetValue(0u);
    const TGenerated generated = Generate(built.invoice);
    EXPECT_EQ(generated.Messages, std::vector<std::string>());
    EXPECT_EQ(ElementsNamed(generated.Xml, "KodKraju|NrID|NIP"),
              (std::vector<std::string>{"NIP=5261040828", "KodKraju=PL", "KodKraju=CH", "NrID=123",
                                        "KodKraju=PL"}));
    EXPECT_EQ(SchemaErrors(generated.Xml), std::vector<std::string>());
}

TEST_F(KsefGeneratorRejected, ASecondGenerateStartsWithNoMessages)
{
    TTestVatDocument built;
    FillPlainInvoice(built);
    GxdataspaceTest::AddRow(*built.records, TRowSpec{10000, 23, 1});
    built.invoice.GetSeller()->Prop<"nip">().SetValue("52A1040828");
    static const TFixedCodes codes;
    // Built here instead of through the fixture's Generate, because the test needs one generator
    // object to run twice and its Messages to be read after each run.
    TKSeFGenerator generator(codes, TestSettings(), FixedMoment);
    // The generator is given a pointer to the invoice, so the number corrected between the two
    // runs reaches the second one without setting Invoice again.
    generator.Invoice = &built.invoice;
    std::unique_ptr<KsefFa_v3_0::TKsefFa> first, second;
    generator.Generate(first);
    // Without a message from the first run, the empty list expected at the end would prove nothing
    // about clearing.
    EXPECT_EQ(generator.Messages.size(), 1u);
    built.invoice.GetSeller()->Prop<"nip">().SetValue("5261040828");
    generator.Generate(second);
    EXPECT_EQ(generator.Messages, std::vector<std::string>());
}

} // namespace
} // namespace KsefGeneratorTest
