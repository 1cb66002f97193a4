// The root and header of a fresh FA(3) tree, its repeated elements, and the documents it refuses.
#include "KsefFaFill.h"

#include "shared/xmlschema/tree/XsdAttribute.h"
#include "shared/xmlschema/tree/XsdExceptions.h"

#include "shared/foundation/application/Exceptions.h"

#include <gtest/gtest.h>

namespace {

using namespace KsefFa_v3_0;

// OmitOptional has to run before FillPlain, because Set clears the Omitted flags from the value up
// to the root; in the other order the optional values just filled in would be left out of the text
// again. Three tests below cut and patch the returned text.
std::string PlainInvoice()
{
    TKsefFa schema;
    schema.Initialize();
    KsefFaTest::OmitOptional(*schema.RootDocument);
    KsefFaTest::FillPlain(schema.Document());
    return KsefFaTest::Written(schema);
}

// The search goes on behind the inserted text, so a replacement that contains the searched text is
// not replaced again: Faktura becomes FakturaRR once and the loop ends. The searched text must not
// be empty, since an empty string is found at each position.
std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

TEST(KsefFaDocument, AFreshTreeWritesItsHeaderAndRoot)
{
    TKsefFa schema;
    schema.Initialize();
    auto& header = schema.Document().Naglowek;
    // An ASSERT, because the lines below index the attributes and go through the returned
    // pointers.
    ASSERT_EQ(header.KodFormularza.AttributeCount(), 2);
    EXPECT_EQ(header.KodFormularza.AttributeAt(0)->Name, "kodSystemowy");
    EXPECT_EQ(header.KodFormularza.AttributeAt(0)->Value->GetText(), "FA (3)");
    EXPECT_EQ(header.KodFormularza.AttributeAt(1)->Value->GetText(), "1-0E");
    EXPECT_TRUE(header.KodFormularza.AttributeAt(1)->Required);
    EXPECT_EQ(schema.Document().Podmiot1.PrefiksPodatnika.Value->GetText(), "PL");
    EXPECT_EQ(schema.Document().Fa.P_1.Caption(), "Data wystawienia");
    EXPECT_EQ(schema.Document().Podmiot1.NrEORI.Caption(), "Nr EORI");
    EXPECT_EQ(schema.Document().Podmiot1.NrEORI.SecondCaption(), "");

    const std::string text = KsefFaTest::Written(schema);
    EXPECT_TRUE(text.starts_with("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
                                 "<Faktura xmlns=\"http://crd.gov.pl/wzor/2025/06/25/13775/\">\r\n"));
    EXPECT_NE(text.find("<KodFormularza kodSystemowy=\"FA (3)\" wersjaSchemy=\"1-0E\"></KodFormularza>\r\n"),
              std::string::npos);
    // A fresh tree writes optional elements even while they are empty, whereas a repeated element
    // without items, such as Podmiot3, writes nothing.
    EXPECT_NE(text.find("<SystemInfo></SystemInfo>"), std::string::npos);
    EXPECT_NE(text.find("<Stopka>"), std::string::npos);
    EXPECT_EQ(text.find("<Podmiot3>"), std::string::npos);
    EXPECT_EQ(text.find("<PodmiotUpowazniony>"), std::string::npos);
    // The XML declaration is 38 characters long, so the first CR is at 38 and the first LF at 39:
    // the two must be neighbours.
    EXPECT_EQ(text.find('\n', 0) - 1, text.find('\r', 0));
    // Where char is signed, the byte 0xEF would read as -17 and could not equal 0xEF without the
    // cast.
    EXPECT_NE(static_cast<unsigned char>(text[0]), 0xEF); // no byte order mark

    // The flags count at the time of writing, so the same tree can be written again with a
    // different result.
    header.SystemInfo.Omitted = true;
    schema.Document().Stopka.Omitted = true;
    header.KodFormularza.Omitted = true; // required: written all the same
    const std::string shorter = KsefFaTest::Written(schema);
    EXPECT_EQ(shorter.find("<SystemInfo>"), std::string::npos);
    EXPECT_EQ(shorter.find("<Stopka>"), std::string::npos);
    EXPECT_NE(shorter.find("<KodFormularza"), std::string::npos);
}

TEST(KsefFaDocument, RepeatedElementsHoldOnlyTheItemsInUse)
{
    TKsefFa schema;
    schema.Initialize();
    auto& invoice = schema.Document();
    EXPECT_FALSE(invoice.Podmiot3.HasItems());
    EXPECT_EQ(invoice.Podmiot3.LastIndex(), -1);
    EXPECT_TRUE(invoice.Podmiot3.Items.empty());
    // This element has a minimum of one, so a fresh tree already holds item 0.
    EXPECT_EQ(invoice.Fa.Korekta.DaneFaKorygowanej.LastIndex(), 0);
    // Up to 50000 items are allowed; the small capacity shows that no room is set aside for them
    // in advance.
    EXPECT_EQ(invoice.Fa.Korekta.DaneFaKorygowanej.Items.capacity() < 100, true);
    EXPECT_EQ(invoice.Fa.DodatkowyOpis.Items.capacity(), 0u);
    EXPECT_EQ(invoice.Fa.FaWiersz.ChildCount(), 0);

    // Item creates what it is asked for: Podmiot3 was empty a moment ago, yet index 99 answers
    // with an item. Its maximum is 100, so 99 is the last valid index. The checks for emptiness
    // therefore stand before this line.
    EXPECT_NE(invoice.Podmiot3.Item(99), nullptr);
    EXPECT_EQ(invoice.Podmiot3.Item(100), nullptr);
    EXPECT_EQ(invoice.Podmiot3.Item(-1), nullptr);
    EXPECT_EQ(invoice.Podmiot1.DaneKontaktowe.Item(3), nullptr);
    EXPECT_EQ(invoice.Podmiot1.DaneKontaktowe.Item(2), invoice.Podmiot1.DaneKontaktowe.Item(2));
    EXPECT_NE(invoice.PodmiotUpowazniony.Item(0), nullptr);
    EXPECT_EQ(invoice.PodmiotUpowazniony.Item(1), nullptr);
}

TEST(KsefFaDocument, ReadingReplacesRepeatedItemsAndRefusesTooMany)
{
    std::string text = PlainInvoice();
    const std::string contact = "<DaneKontaktowe>\r\n<Email>a@b.pl</Email>\r\n</DaneKontaktowe>\r\n";
    // The first closing tag is the seller's. Its 8 characters plus CR and LF make 10, so the
    // contacts are inserted at the start of the next line.
    const std::size_t address = text.find("</Adres>") + 10;
    TKsefFa schema;
    schema.Initialize();
    ASSERT_TRUE(
        schema.RootDocument->LoadFromXml(text.substr(0, address) + contact + contact + text.substr(address)));
    EXPECT_EQ(schema.Document().Podmiot1.DaneKontaktowe.LastIndex(), 1);
    // The tree still holds two contacts from the first reading; appending would give three,
    // replacing gives one.
    ASSERT_TRUE(schema.RootDocument->LoadFromXml(text.substr(0, address) + contact + text.substr(address)));
    EXPECT_EQ(schema.Document().Podmiot1.DaneKontaktowe.LastIndex(), 0);
    EXPECT_EQ(schema.Document().Podmiot1.DaneKontaktowe.ChildCount(), 1);

    std::string four;
    for (int i = 0; i < 4; ++i)
        four += contact;
    TKsefFa again;
    again.Initialize();
    // The maximum is three contacts, so the fourth makes the reading throw instead of returning
    // false.
    EXPECT_THROW(again.RootDocument->LoadFromXml(text.substr(0, address) + four + text.substr(address)),
                 Velmocommons::EXmlError);
}

TEST(KsefFaDocument, ADocumentOfAnotherFormIsRefused)
{
    const std::string text = PlainInvoice();
    const struct
    {
        const char* What;
        std::string Text;
    } cases[] = {
        {"FA(2)", Replaced(text, "2025/06/25/13775", "2023/06/29/12648")},
        {"FA_RR(1)",
         Replaced(Replaced(text, "2025/06/25/13775", "2026/03/06/14189"), "Faktura", "FakturaRR")},
        {"another root", Replaced(text, "Faktura", "Rachunek")},
        {"no namespace", Replaced(text, " xmlns=\"http://crd.gov.pl/wzor/2025/06/25/13775/\"", "")},
    };
    for (const auto& c : cases) {
        TKsefFa schema;
        schema.Initialize();
        // With validation ignored, the refusal is shown not to depend on it.
        schema.IgnoreValidation = true;
        try {
            schema.RootDocument->LoadFromXml(c.Text);
            ADD_FAILURE() << c.What << " was read";
        } catch (const Velmocommons::EXmlError& error) {
            EXPECT_NE(std::string(error.what()).find("no FA(3) invoice"), std::string::npos) << c.What;
        }
        // Nothing of it was read.
        EXPECT_EQ(schema.Document().Fa.P_2.Value->GetText(), "") << c.What;
    }
    TKsefFa schema;
    schema.Initialize();
    EXPECT_TRUE(schema.RootDocument->LoadFromXml(text));
    // Text that is not well-formed gives false, while well-formed text of another form throws.
    EXPECT_FALSE(schema.RootDocument->LoadFromXml("<Faktura>"));
}

TEST(KsefFaDocument, MissingElementsAreReportedOrOmitted)
{
    const std::string text = PlainInvoice();
    TKsefFa schema;
    schema.Initialize();
    ASSERT_TRUE(schema.RootDocument->LoadFromXml(text));
    // Stopka is not omitted in a fresh tree, so it is the reading that sets the flag for an
    // element the text lacks.
    EXPECT_TRUE(schema.Document().Stopka.Omitted);
    EXPECT_TRUE(schema.Document().Fa.P_1M.Omitted);
    EXPECT_FALSE(schema.Document().Fa.P_1.Omitted);

    // The closing bracket in the searched text keeps the root Faktura and the FaWiersz rows from
    // matching.
    const std::size_t start = text.find("<Fa>");
    // The closing tag has 5 characters and the line break 2, so the cut removes whole lines.
    const std::size_t end = text.find("</Fa>") + 7;
    TKsefFa without;
    without.Initialize();
    EXPECT_THROW(without.RootDocument->LoadFromXml(text.substr(0, start) + text.substr(end)),
                 Xsd::ENoXsdElement);
}

} // namespace
