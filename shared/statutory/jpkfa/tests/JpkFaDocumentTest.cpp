// JPK_FA files built by hand: those of versions 3 and 4 valid against the official schema, those of
// versions 1 and 2 (which have none beside the repository) equal to the golden files beside this
// test (KV_UPDATE_GOLDEN=1 rewrites them after an intended change); each read back into a fresh tree
// with the same values and written to the same bytes. A file without invoices is refused by the
// binding (its count) and, from version 3 on, by the schema.
#include "shared/statutory/jpkfa/generated/JpkFa_v1_0.h"
#include "shared/statutory/jpkfa/generated/JpkFa_v2_0.h"
#include "shared/statutory/jpkfa/generated/JpkFa_v3_0.h"
#include "shared/statutory/jpkfa/generated/JpkFa_v4_0.h"

#include "shared/xmlschema/tree/XmlLineList.h"
#include "shared/xmlschema/tree/XsdExceptions.h"
#include "shared/xmlschema/values/XsdValue.h"

#include "testsupport/files/OfficialSchemas.h"
#include "testsupport/files/TestFiles.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace {

// Works downwards from the children of node and leaves the mark of node itself alone. List items
// added later are not reached, which is why each AddItem in the fill functions is followed by a
// call of its own.
void OmitOptional(Xsd::TXsdAtom& node)
{
    for (const auto& child : node.Children) {
        // The cast below is unchecked, so anything that is not an element has to be passed over
        // first.
        if (!child->IsElement())
            continue;
        auto& element = static_cast<Xsd::TXsdElement&>(*child);
        if (element.Required == 0)
            element.Omitted = true;
        // The recursion also enters an element that was just omitted: when Set brings it back
        // later, its own optional children stay out until they are filled too.
        OmitOptional(element);
    }
}

// Stores the text and clears the omitted mark on the element and on each ancestor up to the root,
// since a value inside an omitted parent would not reach the file.
void Set(Xsd::TXsdElement& element, const std::string& text)
{
    // The value goes in first: if it is refused with an exception, the omitted marks stay as they
    // were.
    element.Value->SetText(text);
    for (Xsd::TXsdAtom* atom = &element; atom != nullptr; atom = atom->Parent)
        atom->Omitted = false;
}

std::string Written(const Xsd::TXsdStructure& schema)
{
    Xsd::TXmlLineList lines;
    schema.RootDocument->WriteXml(lines);
    return lines.Text();
}

// Returns the messages of the official schema, an empty list for a valid text. Any version other
// than 3 is checked against the schema of version 4, so versions 1 and 2 must not be passed.
std::vector<std::string> SchemaErrors(const std::string& text, int version = 3)
{
    return TestSupport::OfficialXsdErrors(
        text, TestSupport::OfficialSchemaFile(version == 3 ? "jpk-fa/Schemat_JPK_FA(3)_v1-0.xsd"
                                                           : "jpk-fa/Schemat_JPK_FA(4)_v1-0.xsd"));
}

// One template fills the header and seller for all four root types. Differences are settled at
// compile time, by the root type for version 4 and otherwise by whether a member exists. For
// versions 1 and 2, which have no AdresPodmiotu2, abroad has no effect.
template <class TRoot> void FillHeader(TRoot& root, bool abroad)
{
    // This has to run before the first Set, or it would omit the optional elements already filled.
    OmitOptional(root);
    Set(root.Naglowek.DataWytworzeniaJPK, "2026-04-10T08:15:00");
    Set(root.Naglowek.DataOd, "2026-03-01");
    Set(root.Naglowek.DataDo, "2026-03-31");
    Set(root.Naglowek.KodUrzedu, "1471");
    auto& subject = root.Podmiot1;
    if constexpr (std::is_same_v<TRoot, JpkFa_v4_0::TJpkFa_JPK>) {
        // Set clears only the omitted marks, so the alternative in use has to be marked as chosen
        // separately.
        subject.IdentyfikatorPodmiotu.EUPLVATID.Chosen = true;
        Set(subject.IdentyfikatorPodmiotu.EUPLVATID, "EU616123456");
    } else {
        Set(subject.IdentyfikatorPodmiotu.NIP, "5265877635");
    }
    Set(subject.IdentyfikatorPodmiotu.PelnaNazwa, "Sklep „Łąka” sp. z o.o.");
    // The presence of the second address decides, not a version number. Versions 3 and 4 have it;
    // the else branch fills the currency, REGON and post office that versions 1 and 2 take.
    if constexpr (requires { subject.AdresPodmiotu2; }) {
        if (abroad) {
        subject.AdresPodmiotu2.Chosen = true;
        Set(subject.AdresPodmiotu2.KodKraju, "DE");
        Set(subject.AdresPodmiotu2.Miejscowosc, "Berlin");
        Set(subject.AdresPodmiotu2.Ulica, "Unter den Linden");
            // Returning here leaves the domestic address neither chosen nor filled; the two
            // addresses are alternatives.
            return;
        }
        subject.AdresPodmiotu.Chosen = true;
    } else {
        Set(root.Naglowek.DomyslnyKodWaluty, "PLN");
        Set(subject.IdentyfikatorPodmiotu.REGON, "012345678");
        Set(subject.AdresPodmiotu.Poczta, "Warszawa");
    }
    auto& address = subject.AdresPodmiotu;
    Set(address.Wojewodztwo, "mazowieckie");
    Set(address.Powiat, "Warszawa");
    Set(address.Gmina, "Warszawa");
    Set(address.NrDomu, "12");
    Set(address.Miejscowosc, "Warszawa");
    Set(address.KodPocztowy, "00-950");
}

// Declared ahead because the call in FillInvoices is looked up where that template is defined.
// Lookup by argument would search the namespaces of the root type, not this one.
template <class TRoot> void FillOrder(TRoot& root);

// Adds one invoice with one row and the control figures that go with them: one invoice of 123,
// which is 100 net plus 23 tax, and one row of 100 net. It runs after FillHeader, whose
// OmitOptional on the root would omit optional elements filled here.
template <class TRoot> void FillInvoices(TRoot& root)
{
    auto& invoice = root.Faktura.AddItem();
    OmitOptional(invoice);
    if constexpr (requires { invoice.KodWaluty; })
        Set(invoice.KodWaluty, "PLN");
    Set(invoice.P_1, "2010-03-05");
    Set(invoice.P_2A, "FV 1/03/2010");
    // The angle brackets and the ampersand make the writer escape them and the reader restore
    // them; ExpectValidAndReadBack looks for the escaped form.
    Set(invoice.P_3A, "Hurtownia <Kraków> & Syn");
    Set(invoice.P_3B, "ul. Długa 1, Kraków");
    Set(invoice.P_3C, "Sklep Łąka");
    Set(invoice.P_3D, "ul. Żółkiewskiego 12, Warszawa");
    Set(invoice.P_13_1, "100");
    Set(invoice.P_14_1, "23");
    Set(invoice.P_15, "123");
    Set(invoice.RodzajFaktury, "VAT");
    auto& row = root.FakturaWiersz.AddItem();
    OmitOptional(row);
    Set(row.P_2B, "FV 1/03/2010");
    Set(row.P_7, "Krzesło dębowe");
    // Given with one decimal on purpose of the format check: versions 3 and 4 write it with six,
    // as 2.500000.
    Set(row.P_8B, "2.5");
    Set(row.P_11, "100");
    Set(row.P_12, "23");
    Set(root.FakturaCtrl.LiczbaFaktur, "1");
    Set(root.FakturaCtrl.WartoscFaktur, "123");
    Set(root.FakturaWierszCtrl.LiczbaWierszyFaktur, "1");
    Set(root.FakturaWierszCtrl.WartoscWierszyFaktur, "100");
    if constexpr (requires { root.Zamowienie; })
        FillOrder(root);
}

// Adds one order with one row, tied to the invoice by the same number, FV 1/03/2010. Its value of
// 123 is repeated in the control element, which has to follow any change of the orders here.
template <class TRoot> void FillOrder(TRoot& root)
{
    auto& order = root.Zamowienie.AddItem();
    OmitOptional(order);
    Set(order.P_2AZ, "FV 1/03/2010");
    Set(order.WartoscZamowienia, "123");
    auto& orderRow = order.ZamowienieWiersz.AddItem();
    OmitOptional(orderRow);
    Set(orderRow.P_7Z, "Krzesło dębowe");
    Set(orderRow.P_11NettoZ, "100");
    Set(orderRow.P_12Z, "23");
    Set(root.ZamowienieCtrl.LiczbaZamowien, "1");
    Set(root.ZamowienieCtrl.WartoscZamowien, "123");
}

// Runs the whole round once with a domestic and once with a foreign seller address: fill, write,
// validate, look for the given parts, read into a second tree and write again. It suits versions 3
// and 4 only, because it reads AdresPodmiotu2 and Zamowienie.
template <class TSchema> void ExpectValidAndReadBack(int version, const std::vector<std::string>& parts)
{
    for (const bool abroad : {false, true}) {
        TSchema schema;
        schema.Initialize();
        FillHeader(schema.Document(), abroad);
        FillInvoices(schema.Document());
        const std::string text = Written(schema);
        EXPECT_EQ(SchemaErrors(text, version), std::vector<std::string>()) << text;
        for (const std::string& part : parts)
            EXPECT_NE(text.find(part), std::string::npos) << part;
        // No fill function sets CelZlozenia or P_16, so those two show values the tree supplies by
        // itself.
        for (const char* part : {"<CelZlozenia>1</CelZlozenia>", "<P_16>false</P_16>",
                                 "<P_3A>Hurtownia &lt;Kraków&gt; &amp; Syn</P_3A>", "<P_8B>2.500000</P_8B>"})
            EXPECT_NE(text.find(part), std::string::npos) << part;
        // The address structures are the e-Declaration file's: their children in its namespace.
        EXPECT_NE(text.find(abroad ? "<etd:Miejscowosc>Berlin</etd:Miejscowosc>"
                                   : "<etd:KodKraju>PL</etd:KodKraju>"),
                  std::string::npos);

        // A second tree is used so that the values compared below can come only from the text or
        // from the tree's own defaults, not from the filling above.
        TSchema again;
        again.Initialize();
        // A failed load ends this helper at once, since the item accesses below need the invoice
        // and the order to have been read.
        ASSERT_TRUE(again.RootDocument->LoadFromXml(text));
        EXPECT_EQ(Written(again), text);
        EXPECT_EQ(again.Document().Faktura.Item(0).P_1.Value->GetText(), "2010-03-05");
        // Which address was chosen is not written as such; the reader has to recover it from the
        // address element it meets.
        EXPECT_EQ(again.Document().Podmiot1.AdresPodmiotu2.Chosen, abroad);
        EXPECT_EQ(again.Document().Zamowienie.Item(0).ZamowienieWiersz.Item(0).P_7Z.Value->GetText(),
                  "Krzesło dębowe");
    }
}

// The opening tag is compared as one string, so the order of the namespace declarations counts as
// well. Version 3 declares kck and version 4 does not, and the seller is identified by NIP in one
// and by EUPLVATID in the other.
TEST(JpkFaDocument, AFileIsValidAndReadsBackToTheSameBytes)
{
    ExpectValidAndReadBack<JpkFa_v3_0::TJpkFa>(
        3, {"<JPK xmlns=\"http://jpk.mf.gov.pl/wzor/2019/09/27/09271/\" "
            "xmlns:etd=\"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2018/08/24/eD/DefinicjeTypy/\" "
            "xmlns:kck=\"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2013/05/23/eD/KodyCECHKRAJOW/\" "
            "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">",
            "<KodFormularza kodSystemowy=\"JPK_FA (3)\" wersjaSchemy=\"1-0\">JPK_FA</KodFormularza>",
            "<etd:NIP>5265877635</etd:NIP>"});
    ExpectValidAndReadBack<JpkFa_v4_0::TJpkFa>(
        4, {"<JPK xmlns=\"http://jpk.mf.gov.pl/wzor/2022/02/17/02171/\" "
            "xmlns:etd=\"http://crd.gov.pl/xml/schematy/dziedzinowe/mf/2018/08/24/eD/DefinicjeTypy/\" "
            "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">",
            "<KodFormularza kodSystemowy=\"JPK_FA (4)\" wersjaSchemy=\"1-0\">JPK_FA</KodFormularza>",
            "<WariantFormularza>4</WariantFormularza>", "<EUPLVATID>EU616123456</EUPLVATID>"});
}

// Versions 1 and 2: the golden file of each, read back to the same bytes.
template <class TSchema> void ExpectGoldenAndReadBack(int version)
{
    TSchema schema;
    schema.Initialize();
    FillHeader(schema.Document(), false);
    FillInvoices(schema.Document());
    // Replaces the VAT set by FillInvoices with a kind the version accepts: POZ is taken by
    // version 1 but refused by version 2, which gets ZAL.
    schema.Document().Faktura.Item(0).RodzajFaktury.Value->SetText(version == 1 ? "POZ" : "ZAL");
    const std::string text = Written(schema);
    TestSupport::ExpectMatchesGoldenFile(
        text, TestSupport::SourceFolder() + "/JpkFaDocumentTest.version" + std::to_string(version) + ".xml");
    TSchema again;
    again.Initialize();
    ASSERT_TRUE(again.RootDocument->LoadFromXml(text));
    EXPECT_EQ(Written(again), text);
    EXPECT_EQ(again.Document().Faktura.Item(0).P_1.Value->GetText(), "2010-03-05");
    EXPECT_EQ(again.Document().Podmiot1.IdentyfikatorPodmiotu.REGON.Value->GetText(), "012345678");
    // The rate is not filled by this test, so 0.23 is the tree's own value, which has to be intact
    // after reading.
    EXPECT_EQ(again.Document().StawkiPodatku.Stawka1.Value->GetText(), "0.23");
}

// The number passed must match the schema class, because it selects both the invoice kind and the
// name of the golden file.
TEST(JpkFaDocument, TheOlderVersionsMatchTheirGoldenFilesAndReadBack)
{
    ExpectGoldenAndReadBack<JpkFa_v1_0::TJpkFa>(1);
    ExpectGoldenAndReadBack<JpkFa_v2_0::TJpkFa>(2);
}

// The values that versions 1 and 2 take and refuse where they differ.
TEST(JpkFaDocument, TheOlderVersionsTakeTheirOwnValues)
{
    JpkFa_v1_0::TJpkFa one;
    one.Initialize();
    JpkFa_v2_0::TJpkFa two;
    two.Initialize();
    // The items have to exist before the table below is built, since the table holds references to
    // their elements.
    auto& invoiceOne = one.Document().Faktura.AddItem();
    auto& rowOne = one.Document().FakturaWiersz.AddItem();
    auto& invoiceTwo = two.Document().Faktura.AddItem();
    auto& rowTwo = two.Document().FakturaWiersz.AddItem();
    // Several cases act on the same element one after another, so a later text meets a value that
    // an earlier case stored. The dates show the upper limit in version 1: 2030-12-31 is taken and
    // the next day refused.
    const struct
    {
        Xsd::TXsdElement& Element;
        const char* Text;
        bool Stored;
    } cases[] = {
        {rowOne.P_12, "zw", true},           {rowOne.P_12, "23", true},
        {rowOne.P_12, "4", false},           {rowOne.P_12, "np", false},
        {rowTwo.P_12, "4", true},            {rowTwo.P_12, "oo", true},
        {rowTwo.P_12, "np", true},           {rowTwo.P_12, "6", false},
        {invoiceOne.RodzajFaktury, "POZ", true}, {invoiceTwo.RodzajFaktury, "POZ", false},
        {invoiceOne.P_4B, "CH123456", false}, {invoiceTwo.P_4B, "CH123456", true},
        {invoiceOne.P_5B, "5261040828", true}, {invoiceOne.P_1, "2030-12-31", true},
        {invoiceOne.P_1, "2031-01-01", false}, {one.Document().FakturaCtrl.LiczbaFaktur, "0", false},
        {two.Document().FakturaCtrl.LiczbaFaktur, "0", false}, {two.Document().FakturaCtrl.LiczbaFaktur, "1", true},
    };
    // No OnInvalidValue handler is set on either tree, so a refused text shows itself as an
    // exception and not as a false result.
    for (const auto& c : cases) {
        if (c.Stored)
            EXPECT_TRUE(c.Element.Value->SetText(c.Text)) << c.Element.Name << " " << c.Text;
        else
            EXPECT_ANY_THROW(c.Element.Value->SetText(c.Text)) << c.Element.Name << " " << c.Text;
    }
    // A code for which a factory has no type gives a null pointer rather than an exception, so
    // callers have to check the result.
    EXPECT_EQ(JpkFa_v1_0::TJpkFaValueFactory().CreateValue(262, nullptr), nullptr);
    EXPECT_EQ(JpkFa_v2_0::TJpkFaValueFactory().CreateValue(240, nullptr), nullptr);
    // The currency of the header comes from the feature codes, which version 4 no longer has.
    EXPECT_TRUE(one.Document().Naglowek.DomyslnyKodWaluty.Value->SetText("EUR"));
    // Nothing above sets typ on these items; the G is there as soon as the item is added.
    EXPECT_EQ(invoiceOne.typ.Value->GetText(), "G");
    EXPECT_EQ(rowTwo.typ.Value->GetText(), "G");
}

TEST(JpkFaDocument, AFileWithoutInvoicesIsRefused)
{
    JpkFa_v3_0::TJpkFa schema;
    schema.Initialize();
    FillHeader(schema.Document(), false);
    // Without a handler the refusal is thrown. The same text is stored again below with a handler
    // in place, to show the other path.
    EXPECT_THROW(schema.Document().FakturaCtrl.LiczbaFaktur.Value->SetText("0"), Xsd::EXsdValueOutOfRange);

    std::vector<std::string> reports;
    // Clearing raise turns the refusal into a mere report, so SetText returns without throwing and
    // the test can go on to write the file.
    schema.OnInvalidValue = [&](Xsd::TXsdValue& value, const std::string& text, bool& raise) {
        reports.push_back(value.Owner->Name + ": " + text);
        raise = false;
    };
    Set(schema.Document().FakturaCtrl.LiczbaFaktur, "0");
    Set(schema.Document().FakturaCtrl.WartoscFaktur, "0");
    Set(schema.Document().FakturaWierszCtrl.LiczbaWierszyFaktur, "0");
    Set(schema.Document().FakturaWierszCtrl.WartoscWierszyFaktur, "0");
    // Only the two counts refuse 0; the two sums accept it. The reports come in the order of the
    // Set calls.
    EXPECT_EQ(reports, (std::vector<std::string>{"LiczbaFaktur: 0", "LiczbaWierszyFaktur: 0"}));
    EXPECT_FALSE(SchemaErrors(Written(schema)).empty());
    JpkFa_v4_0::TJpkFa four;
    four.Initialize();
    EXPECT_THROW(four.Document().FakturaCtrl.LiczbaFaktur.Value->SetText("0"), Xsd::EXsdValueOutOfRange);
}

// Two date types of version 3 are compared at their limits. TJpkFa_DataT begins at 2006-01-01 and
// TJpkFa_Data only at 2016-07-01, so 2016-06-30 is taken by the first and refused by the second.
TEST(JpkFaDocument, DatesOfInvoicesFrom2006AreAccepted)
{
    const struct
    {
        int Code;
        const char* Date;
        bool Stored;
    } cases[] = {
        {JpkFa_v3_0::TJpkFa_DataT::TypeCode, "2006-01-01", true},
        {JpkFa_v3_0::TJpkFa_DataT::TypeCode, "2005-12-31", false},
        {JpkFa_v3_0::TJpkFa_DataT::TypeCode, "2016-06-30", true},
        {JpkFa_v3_0::TJpkFa_DataT::TypeCode, "2030-01-02", false},
        {JpkFa_v3_0::TJpkFa_Data::TypeCode, "2016-06-30", false},
        {JpkFa_v3_0::TJpkFa_Data::TypeCode, "2016-07-01", true},
        {JpkFa_v3_0::TJpkFa_Data::TypeCode, "2030-01-01", true},
    };
    JpkFa_v3_0::TJpkFaValueFactory factory;
    for (const auto& c : cases) {
        // Each case gets a new value straight from the factory, without a schema tree, so no
        // earlier date is left in it.
        const auto value = factory.CreateValue(c.Code, nullptr);
        if (c.Stored)
            EXPECT_TRUE(value->SetText(c.Date)) << c.Date;
        else
            EXPECT_THROW(value->SetText(c.Date), Xsd::EXsdValueOutOfRange) << c.Date;
    }
}

// The identifiers are tested by length and prefix: code 266 takes EU616 followed by six digits and
// refuses five or seven, while code 267 takes IM616 followed by seven and refuses six. The lists
// depend on the exact code: GGP passes but lower-case pln does not, and EL passes where GR does
// not.
TEST(JpkFaDocument, TheVersion4TypesOfIdentifiersAndLists)
{
    const struct
    {
        int Code;
        const char* Text;
        bool Stored;
    } cases[] = {
        {266, "EU616123456", true},  {266, "EU61612345", false},  {266, "EU6161234567", false},
        {266, "EU617123456", false}, {267, "IM6161234567", true}, {267, "IM616123456", false},
        {264, "GGP", true},          {264, "pln", false},         {264, "TVD", false},
        {265, "EL", true},           {265, "XI", true},           {265, "GR", false},
        {268, "150", true},
    };
    JpkFa_v4_0::TJpkFaValueFactory factory;
    for (const auto& c : cases) {
        const auto value = factory.CreateValue(c.Code, nullptr);
        // Ends the test before a null value is used, should the factory not know a code.
        ASSERT_NE(value, nullptr) << c.Code;
        if (c.Stored)
            EXPECT_TRUE(value->SetText(c.Text)) << c.Text;
        else
            EXPECT_ANY_THROW(value->SetText(c.Text)) << c.Text;
    }
    // A percentage beyond the range is fitted to it.
    const auto percent = factory.CreateValue(268, nullptr);
    // Fitting counts as success: the last case of the table expects true for the same text, so a
    // caller cannot tell from the result that the amount was changed.
    percent->SetText("150");
    EXPECT_EQ(percent->GetText(), "100.000000");
    // Type codes belong to one version's factory: 264 is a currency list in version 4 and has no
    // type in version 3.
    EXPECT_EQ(JpkFa_v3_0::TJpkFaValueFactory().CreateValue(264, nullptr), nullptr);
}

} // namespace
