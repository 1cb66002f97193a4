// The published FA(3) samples: read into the tree with their values, written as a valid document
// that reads back to the same bytes, with or without namespace prefixes, and that holds every value
// of the sample; a sample holding two alternatives of one choice is reported.
#include "KsefFaFill.h"

#include "testsupport/files/XmlValueSpace.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

namespace {

using KsefFa_v3_0::TKsefFa;

// Binary mode keeps the line breaks as they are in the file. A file that cannot be opened throws,
// so a missing sample is not taken for an empty document.
std::string FileText(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + path.string());
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Every element of the document in the namespace under the prefix fa.
std::string Prefixed(const std::string& text)
{
    // The bracket and an optional slash are kept and the prefix goes before the name, so </Fa>
    // becomes </fa:Fa>. The XML declaration does not match, as a question mark follows its
    // bracket.
    std::string out = std::regex_replace(text, std::regex("<(/?)([A-Za-z_])"), "<$1fa:$2");
    out = std::regex_replace(out, std::regex("<fa:\\?xml"), "<?xml");
    // The default namespace becomes the one bound to fa. Declarations that already have a prefix
    // do not match, because there a colon follows xmlns instead of the equals sign.
    return std::regex_replace(out, std::regex("xmlns="), "xmlns:fa=");
}

// LoadFromXml answers false for text that is not well-formed; this is turned into an exception so
// that a half-read tree is not written. Exceptions thrown by the reading itself pass through.
std::string ReadAndWritten(const std::string& text)
{
    TKsefFa schema;
    schema.Initialize();
    if (!schema.RootDocument->LoadFromXml(text))
        throw std::runtime_error("not well-formed");
    return KsefFaTest::Written(schema);
}

TEST(KsefFaSample, TheGeneratorsInvoiceReadsWithItsValues)
{
    TKsefFa schema;
    schema.Initialize();
    ASSERT_TRUE(schema.RootDocument->LoadFromXml(
        FileText(KsefFaTest::SamplesFolder() / "ksef-pdf-generator/invoice.xml")));
    const auto& invoice = schema.Document();
    EXPECT_EQ(invoice.Podmiot1.DaneIdentyfikacyjne.NIP.Value->GetText(), "5265877635");
    EXPECT_EQ(invoice.Fa.P_2.Value->GetText(), "FA/YUCFO-4342344706/03/2026");
    // P_6 and OkresFa exclude each other, and reading marks the one found in the text as chosen.
    EXPECT_TRUE(invoice.Fa.P_6.Chosen);
    EXPECT_FALSE(invoice.Fa.OkresFa.Chosen);
    EXPECT_EQ(invoice.Fa.P_15.Value->GetText(), "33569.50");
    // Stops the test here if rows are missing, since the next lines use the second one.
    ASSERT_EQ(invoice.Fa.FaWiersz.ChildCount(), 13);
    const auto& row = invoice.Fa.FaWiersz.Item(1);
    // Quantity and price are compared as numbers, so the count of decimals in the text does not
    // matter. The row adds up: 7 times 130.83 is 915.81.
    EXPECT_DOUBLE_EQ(std::stod(row.P_8B.Value->GetText()), 7);
    EXPECT_DOUBLE_EQ(std::stod(row.P_9A.Value->GetText()), 130.83);
    EXPECT_EQ(row.P_11.Value->GetText(), "915.81");
    EXPECT_EQ(row.P_12.Value->GetText(), "23");
    EXPECT_FALSE(invoice.Podmiot3.HasItems());
    EXPECT_EQ(invoice.Podmiot1.DaneKontaktowe.Item(0)->Email.Value->GetText(), "Prokop77@example.com");

    const std::string written = KsefFaTest::Written(schema);
    EXPECT_EQ(KsefFaTest::SchemaErrors(written), std::vector<std::string>());
    // The written text is compared with its own second writing, not with the sample, whose layout
    // may differ.
    EXPECT_EQ(ReadAndWritten(written), written);
}

TEST(KsefFaSample, APrefixedCopyReadsTheSame)
{
    const std::string text = FileText(KsefFaTest::SamplesFolder() / "ksef-pdf-generator/invoice.xml");
    const std::string prefixed = Prefixed(text);
    // Makes sure that the prefix was really put in; without it the comparison below would set the
    // text against itself.
    ASSERT_NE(prefixed.find("<fa:FaWiersz>"), std::string::npos);
    EXPECT_EQ(KsefFaTest::SchemaErrors(prefixed), std::vector<std::string>());
    // Both copies come out in the same form, so the prefix used in the input leaves no trace in
    // the output.
    EXPECT_EQ(ReadAndWritten(prefixed), ReadAndWritten(text));
}

TEST(KsefFaSample, TheTemplatesRoundTripAndValidate)
{
    const char* templates[] = {
        "invoice-template-fa-3.xml",
        "invoice-template-fa-3-with-attachment.xml",
        "invoice-template-fa-3-with-custom-Subject2.xml",
        "invoice-template-fa-3-with-custom-Subject3.xml",
        "invoice_template_v3_self_invoicing.xml",
    };
    for (const char* name : templates) {
        const std::string text = TestSupport::FilledPlaceholders(FileText(KsefFaTest::SamplesFolder() / "templates" / name));
        // A placeholder between two hash signs that was left unfilled would otherwise show up only
        // as a puzzling schema error.
        ASSERT_FALSE(std::regex_search(text, std::regex("#[A-Za-z][A-Za-z0-9_]*#"))) << name;
        EXPECT_EQ(KsefFaTest::SchemaErrors(text), std::vector<std::string>()) << name;
        const std::string written = ReadAndWritten(text);
        EXPECT_EQ(KsefFaTest::SchemaErrors(written), std::vector<std::string>()) << name;
        EXPECT_EQ(ReadAndWritten(written), written) << name;
    }
}

TEST(KsefFaSample, ATemplateOfTwoIdentificationsStaysRefused)
{
    const std::string text = TestSupport::FilledPlaceholders(
        FileText(KsefFaTest::SamplesFolder() / "templates/invoice-template-fa-3-with-multiple-Subject3.xml"));
    // The validator refuses this text, while the last test of the file shows that the tree still
    // reads it with a message.
    EXPECT_FALSE(KsefFaTest::SchemaErrors(text).empty());
}

// Every published sample read and written back holds each of its values, the creation time's
// fraction of a second included.
TEST(KsefFaSample, EverySampleKeepsEveryValue)
{
    const char* samples[] = {
        "ksef-pdf-generator/invoice.xml",
        "templates/invoice-template-fa-3.xml",
        "templates/invoice-template-fa-3-with-attachment.xml",
        "templates/invoice-template-fa-3-with-custom-Subject2.xml",
        "templates/invoice-template-fa-3-with-custom-Subject3.xml",
        "templates/invoice_template_v3_self_invoicing.xml",
    };
    for (const char* name : samples) {
        // Adds the sample's name to each failure inside this pass of the loop.
        SCOPED_TRACE(name);
        const std::string text = TestSupport::FilledPlaceholders(FileText(KsefFaTest::SamplesFolder() / name));
        TKsefFa schema;
        schema.Initialize();
        ASSERT_TRUE(schema.RootDocument->LoadFromXml(text));
        // An alternative dropped while reading would leave a message here, even where the written
        // document is valid.
        EXPECT_EQ(schema.ReadMessages, std::vector<std::string>());
        const std::string written = KsefFaTest::Written(schema);
        EXPECT_EQ(TestSupport::ValueSpaceDifference(text, written), "");
        EXPECT_EQ(KsefFaTest::SchemaErrors(written), std::vector<std::string>());
    }
    TKsefFa schema;
    schema.Initialize();
    ASSERT_TRUE(schema.RootDocument->LoadFromXml(
        FileText(KsefFaTest::SamplesFolder() / "ksef-pdf-generator/invoice.xml")));
    // All seven digits of the fraction and the closing Z are kept.
    EXPECT_EQ(schema.Document().Naglowek.DataWytworzeniaFa.Value->GetText(), "2026-03-22T03:27:54.0792168Z");
}

// Two identifications of one third party: read with one message naming the second one's path, and
// written back with the first alone, which the schema accepts.
TEST(KsefFaSample, TwoAlternativesOfOneChoiceAreReported)
{
    const std::string text = TestSupport::FilledPlaceholders(
        FileText(KsefFaTest::SamplesFolder() / "templates/invoice-template-fa-3-with-multiple-Subject3.xml"));
    TKsefFa schema;
    schema.Initialize();
    // Two alternatives of one choice do not stop the reading: the result is still true, and the
    // conflict appears only in ReadMessages. Too many repeated items, by contrast, throw.
    ASSERT_TRUE(schema.RootDocument->LoadFromXml(text));
    EXPECT_EQ(schema.ReadMessages,
              std::vector<std::string>{"Pole \"Faktura::Podmiot3::DaneIdentyfikacyjne::IDWew\" wyklucza się z "
                                       "polem \"Faktura::Podmiot3::DaneIdentyfikacyjne::NIP\"; odczytano tylko "
                                       "pierwsze z nich."});
    const std::string written = KsefFaTest::Written(schema);
    EXPECT_EQ(written.find("<IDWew>"), std::string::npos);
    EXPECT_EQ(KsefFaTest::SchemaErrors(written), std::vector<std::string>());
}

} // namespace
