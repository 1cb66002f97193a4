// The root and header of a fresh FA_RR(1) tree, the refund rates its rows admit, and the FA(3)
// document it refuses although its root bears the same name.
#include "KsefFaRrTest.h"

#include "shared/foundation/application/Exceptions.h"
#include "shared/xmlschema/tree/XsdAttribute.h"
#include "shared/xmlschema/tree/XsdExceptions.h"

#include <gtest/gtest.h>

namespace {

using KsefFaRr_v1_1::TKsefFaRr;

// Nothing is set before writing, so the attributes, the caption and the namespace checked here all
// come from the tree itself.
TEST(KsefFaRrDocument, AFreshTreeWritesItsFormCodeAndNamespace)
{
    TKsefFaRr schema;
    schema.Initialize();
    auto& header = schema.Document().Naglowek;
    // The order matters as well as the number: kodSystemowy comes first and wersjaSchemy second,
    // as in the written text below.
    ASSERT_EQ(header.KodFormularza.AttributeCount(), 2);
    EXPECT_EQ(header.KodFormularza.AttributeAt(0)->Value->GetText(), "FA_RR (1)");
    EXPECT_EQ(header.KodFormularza.AttributeAt(1)->Value->GetText(), "1-1E");
    EXPECT_EQ(schema.Document().FakturaRR.P_11_2.Caption(), "Zryczałtowany zwrot podatku");
    const std::string text = KsefFaRrTest::Written(schema);
    // Compared from the very first byte, so the declaration, the CRLF line ends and the default
    // namespace are all fixed.
    EXPECT_TRUE(text.starts_with("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
                                 "<Faktura xmlns=\"http://crd.gov.pl/wzor/2026/03/06/14189/\">\r\n"))
        << text.substr(0, 120);
    // The attributes are present from the start, while the element's own text is still empty and
    // is written as a pair of tags.
    EXPECT_NE(
        text.find("<KodFormularza kodSystemowy=\"FA_RR (1)\" wersjaSchemy=\"1-1E\"></KodFormularza>\r\n"),
        std::string::npos);
}

// Art. 115 ust. 2 and 116: a row's refund rate is 6.5 or 7 per cent, nothing else.
TEST(KsefFaRrDocument, ARowAdmitsTheFlatRateRefundRatesOnly)
{
    // "7" and "7.0" are both admitted, so the rate is judged as a number and not by its spelling.
    const struct
    {
        const char* Text;
        bool Admitted;
    } cases[] = {{"7", true}, {"6.5", true}, {"7.0", true}, {"8", false}, {"23", false}, {"0", false}};
    for (const auto& c : cases) {
        TKsefFaRr schema;
        schema.Initialize();
        bool refused = false;
        // Clearing raise keeps the refusal from becoming an exception; the flag records it
        // instead, so every row of the table is tried.
        schema.OnInvalidValue = [&refused](Xsd::TXsdValue&, const std::string&, bool& raise) {
            refused = true;
            raise = false;
        };
        schema.Document().FakturaRR.FakturaRRWiersz.AddItem().P_9.Value->SetText(c.Text);
        EXPECT_EQ(!refused, c.Admitted) << c.Text;
    }
}

TEST(KsefFaRrDocument, AnFa3InvoiceIsRefusedBeforeAnythingIsRead)
{
    const std::string fa3 =
        TestSupport::ReadFile(KsefFaRrTest::SamplesFolder() / "fa3" / "ksef-pdf-generator" / "invoice.xml");
    TKsefFaRr schema;
    schema.Initialize();
    // With validation ignored the document must still be refused, which shows that the check of
    // the root does not depend on it.
    schema.IgnoreValidation = true;
    try {
        schema.RootDocument->LoadFromXml(fa3);
        // Reached only if loading did not throw. An exception of another type is not caught here
        // and fails the test as well.
        ADD_FAILURE() << "an FA(3) invoice was read";
    } catch (const Velmocommons::EXmlError& error) {
        EXPECT_NE(std::string(error.what()).find("no FA_RR(1) invoice"), std::string::npos) << error.what();
    }
    // The seller's NIP is still empty, so the refusal came before any value entered the tree.
    EXPECT_EQ(schema.Document().Podmiot1.DaneIdentyfikacyjne.NIP.Value->GetText(), "");
}

TEST(KsefFaRrDocument, AMissingRequiredElementIsRefused)
{
    std::string text = KsefFaRrTest::FilledSample();
    const std::size_t start = text.find("<P_4B>");
    // Cuts from the start tag through the end tag; 7 is the length of "</P_4B>". The rest of the
    // sample stays intact, so the missing element is the only difference.
    text.erase(start, text.find("</P_4B>") + 7 - start);
    TKsefFaRr schema;
    schema.Initialize();
    EXPECT_THROW(schema.RootDocument->LoadFromXml(text), Xsd::ENoXsdElement);
}

} // namespace
