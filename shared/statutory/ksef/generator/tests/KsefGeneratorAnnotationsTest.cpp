// The annotations of the reverse charge, the split payment and the exemption follow both the
// document's flags and what its rows are: a table of rows and flags, each document generated,
// validated against the official FA(3) schema when it is complete, and its annotations and
// messages checked.
#include "testsupport/statutory/KsefGeneratorFixture.h"

#include "shared/foundation/numbers/InvoiceArithmetic.h"

#include <gtest/gtest.h>

#include <functional>

namespace KsefGeneratorTest {
namespace {

using GxdataspaceTest::TRowSpec;
using GxdataspaceTest::TTestVatDocument;
using KsefGenerator::TKSeFGenerator;

constexpr double Exempt = Velmocommons::VatRateExempt;
constexpr double NotApplicable = Velmocommons::VatRateNotApplicable;
constexpr double ReverseCharge = Velmocommons::VatRateUndefined;

// Messages are compared whole, so these paths must match the generator's spelling. AnyBasis names
// all three elements, for a document whose title picks none of them.
const std::string Act = "Faktura::Fa::Adnotacje::Zwolnienie::Zwolnienie::P_19A";
const std::string AnyBasis = Act + "/P_19B/P_19C";

// One document to generate: a row for each rate in the given order, then the changes of setUp,
// then what the XML and the messages must hold.
struct TAnnotationCase
{
    const char* name;
    std::vector<double> rates;
    // Runs after the rows are added; nullptr leaves the plain invoice as it is.
    std::function<void(TTestVatDocument&)> setUp;
    // P_18, P_18A, P_19, P_19A to P_19C and P_19N, then P_12 of the rows, as written.
    std::vector<std::string> expected;
    // Left empty, it also demands that the document passes the schema.
    std::vector<std::string> messages = {};
};

// Sets territoriality 1 with the reverse-charge and exemption flags clear. For a row outside the
// rates, byCustomer then decides between np II, which raises P_18 to 1, and np I, which leaves it
// at 2.
void Eu(TTestVatDocument& d, bool byCustomer)
{
    d.SetTax(1, false, false);
    d.invoice.InvoiceData<"taxated_by_customer">().SetValue(byCustomer);
}

// The title picks the element that carries the text: 1 gives P_19A, 2 gives P_19B, 3 gives P_19C
// and 0 none. The exemption flag is not touched, so a case that wants it set calls SetTax as well.
void Basis(TTestVatDocument& d, unsigned title, const char* text)
{
    d.invoice.InvoiceData<"exemption_title">().SetValue(title);
    d.invoice.InvoiceData<"exemption_title_description">().SetValue(text);
}

TEST(KsefGeneratorAnnotations, FollowTheFlagsAndTheRows)
{
    // There is no fixture to register the data model, so the test does it before building its
    // first document.
    Gxdataspace::RegisterDataModel();
    // Flags and rows are varied apart. An oo, np II or zw row brings its annotation even with the
    // flag clear, while the reverse-charge flag gives P_18=1 even when the sole row is taxed at
    // 23.
    const std::vector<TAnnotationCase> cases = {
        {"an ordinary sale", {23}, nullptr, {"P_18=2", "P_18A=2", "P_19N=1", "P_12=23"}},
        {"the reverse-charge flag alone", {23}, [](TTestVatDocument& d) { d.SetTax(0, true, false); },
         {"P_18=1", "P_18A=2", "P_19N=1", "P_12=23"}},
        {"split payment", {23}, [](TTestVatDocument& d) { d.invoice.InvoiceData<"split_payment">().SetValue(true); },
         {"P_18=2", "P_18A=1", "P_19N=1", "P_12=23"}},
        {"a service taxed by the buyer (np II), flag clear", {23, NotApplicable}, [](TTestVatDocument& d) { Eu(d, true); },
         {"P_18=1", "P_18A=2", "P_19N=1", "P_12=23", "P_12=np II"}},
        {"a supply outside the country (np I)", {NotApplicable}, [](TTestVatDocument& d) { Eu(d, false); },
         {"P_18=2", "P_18A=2", "P_19N=1", "P_12=np I"}},
        {"a reverse-charged row (oo), flag set", {ReverseCharge}, [](TTestVatDocument& d) { d.SetTax(0, true, false); },
         {"P_18=1", "P_18A=2", "P_19N=1", "P_12=oo"}},
        {"a reverse-charged row (oo), flag clear", {23, ReverseCharge}, nullptr,
         {"P_18=1", "P_18A=2", "P_19N=1", "P_12=23", "P_12=oo"}},
        {"an exempt row with its basis, flag clear", {23, Exempt},
         [](TTestVatDocument& d) { Basis(d, 1, "art. 43 ust. 1 pkt 37 ustawy o VAT"); },
         {"P_18=2", "P_18A=2", "P_19=1", "P_19A=art. 43 ust. 1 pkt 37 ustawy o VAT", "P_12=23", "P_12=zw"}},
        {"an exempt row with its basis, flag set", {Exempt},
         [](TTestVatDocument& d) {
             // The third argument is the exemption flag. The second is the reverse charge.
             d.SetTax(0, false, true);
             Basis(d, 3, "decyzja indywidualna");
         },
         {"P_18=2", "P_18A=2", "P_19=1", "P_19C=decyzja indywidualna", "P_12=zw"}},
        // A document's exemption title is the legal act (1) until another is chosen.
        {"an exempt row without a basis, flag clear", {Exempt}, nullptr,
         {"P_18=2", "P_18A=2", "P_19=1", "P_19A=", "P_12=zw"}, {TKSeFGenerator::MissingExemptionBasisMessage(Act)}},
        {"an exempt row without a basis, flag set", {Exempt}, [](TTestVatDocument& d) { d.SetTax(0, false, true); },
         {"P_18=2", "P_18A=2", "P_19=1", "P_19A=", "P_12=zw"}, {TKSeFGenerator::MissingExemptionBasisMessage(Act)}},
        {"an exempt row with a directive and a blank text", {Exempt}, [](TTestVatDocument& d) { Basis(d, 2, " "); },
         {"P_18=2", "P_18A=2", "P_19=1", "P_19B=", "P_12=zw"},
         {TKSeFGenerator::MissingExemptionBasisMessage("Faktura::Fa::Adnotacje::Zwolnienie::Zwolnienie::P_19B")}},
        {"an exempt row of no kind of basis", {Exempt}, [](TTestVatDocument& d) { Basis(d, 0, "art. 43"); },
         {"P_18=2", "P_18A=2", "P_19=1", "P_12=zw"}, {TKSeFGenerator::MissingExemptionBasisMessage(AnyBasis)}},
    };
    for (const TAnnotationCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new document for each case keeps flags and exemption texts from carrying over to the
        // next.
        TTestVatDocument built;
        FillPlainInvoice(built);
        for (const double rate : c.rates)
            GxdataspaceTest::AddRow(*built.records, TRowSpec{10000, rate, 1});
        // Calling an empty std::function throws, so cases without changes are skipped here.
        if (c.setUp)
            c.setUp(built);
        const TGenerated generated = Generate(built.invoice);
        EXPECT_EQ(generated.Messages, c.messages);
        // The whole list is compared in document order, so an extra element fails too, such as
        // P_19N beside P_19. The annotations come before the rows, hence P_12 last.
        EXPECT_EQ(ElementsNamed(generated.Xml, "P_12|P_18A?|P_19[ABCN]?"), c.expected);
        // Without its basis the document is incomplete, and the schema says so too.
        EXPECT_EQ(SchemaErrors(generated.Xml).empty(), c.messages.empty()) << generated.Xml;
    }
}

} // namespace
} // namespace KsefGeneratorTest
