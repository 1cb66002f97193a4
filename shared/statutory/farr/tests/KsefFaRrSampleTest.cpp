// The official FA_RR(1) sample: read into the tree with its values, written as a valid document that
// holds every value of the sample and reads back to the same bytes.
#include "KsefFaRrTest.h"

#include "testsupport/files/XmlValueSpace.h"

#include <gtest/gtest.h>

namespace KsefFaRrTest {

// Stands outside the unnamed namespace because the document tests call it too. The sample is a
// template, so its placeholders are given values before anything parses it.
std::string FilledSample()
{
    return TestSupport::FilledPlaceholders(
        TestSupport::ReadFile(SamplesFolder() / "fa-rr" / "templates" / "invoice-template-fa-rr-1.xml"));
}

} // namespace KsefFaRrTest

namespace {

using KsefFaRr_v1_1::TKsefFaRr;

// Uses a new tree on each call, so a second pass cannot profit from values left by the first.
std::string ReadAndWritten(const std::string& text)
{
    TKsefFaRr schema;
    schema.Initialize();
    // A false result is turned into an exception; otherwise the untouched tree would be written
    // and compared as if it had been read.
    if (!schema.RootDocument->LoadFromXml(text))
        throw std::runtime_error("not well-formed");
    return KsefFaRrTest::Written(schema);
}

TEST(KsefFaRrSample, TheSampleReadsWithItsValues)
{
    const std::string text = KsefFaRrTest::FilledSample();
    // The filled text is checked against the schema first, so that a bad filling is not mistaken
    // for a reading error.
    ASSERT_EQ(KsefFaRrTest::SchemaErrors(text), std::vector<std::string>());
    TKsefFaRr schema;
    schema.Initialize();
    ASSERT_TRUE(schema.RootDocument->LoadFromXml(text));
    // Loading can succeed and still leave messages, so their absence is checked separately.
    EXPECT_EQ(schema.ReadMessages, std::vector<std::string>());
    const auto& invoice = schema.Document();
    EXPECT_EQ(invoice.Podmiot1.DaneIdentyfikacyjne.Nazwa.Value->GetText(), "Elektrownia S.A.");
    EXPECT_EQ(invoice.Podmiot2.DaneIdentyfikacyjne.NIP.Value->GetText(), "5265877635");
    EXPECT_EQ(invoice.Podmiot2.Adres.AdresL1.Value->GetText(), "80-001 Gdańsk, ul. Handlowa 7");
    // An optional element that the text lacks is marked as omitted, the same flag the writer
    // relies on; Korekta is checked likewise below.
    EXPECT_TRUE(invoice.Podmiot2.Adres.AdresL2.Omitted);
    const auto& rr = invoice.FakturaRR;
    EXPECT_EQ(rr.P_4C.Value->GetText(), "17");
    EXPECT_EQ(rr.P_11_2.Value->GetText(), "140.00");
    EXPECT_EQ(rr.P_12_2.Value->GetText(), "dwa tysiące sto czterdzieści złotych 00/100");
    EXPECT_EQ(rr.RodzajFaktury.Value->GetText(), "VAT_RR");
    EXPECT_TRUE(rr.Korekta.Omitted);
    // Stops the test on another count, because the second row is read next.
    ASSERT_EQ(rr.FakturaRRWiersz.ChildCount(), 2);
    const auto& row = rr.FakturaRRWiersz.Item(1);
    EXPECT_EQ(row.P_5.Value->GetText(), "marchew świeża (partia B)");
    EXPECT_EQ(row.P_6C.Value->GetText(), "myta, luz");
    // Compared as a number, so the test does not depend on how many decimals the rate is written
    // with.
    EXPECT_DOUBLE_EQ(std::stod(row.P_9.Value->GetText()), 7);
    EXPECT_EQ(row.P_10.Value->GetText(), "87.50");
    EXPECT_TRUE(rr.Platnosc.FormaPlatnosciOpcje.FormaPlatnosci.Chosen);
    ASSERT_EQ(rr.Platnosc.RachunekBankowy2.ChildCount(), 1);
    EXPECT_EQ(rr.Platnosc.RachunekBankowy2.Item(0)->NazwaBanku.Value->GetText(), "Bank Beta Test");
}

// The sample and the written text need only agree in their values, since their layout and number
// forms may differ. From the first writing on the form is settled, so the second must match it
// byte for byte.
TEST(KsefFaRrSample, TheSampleWritesBackEqual)
{
    const std::string text = KsefFaRrTest::FilledSample();
    const std::string written = ReadAndWritten(text);
    // The function returns a description of the difference, so an empty text means there is none,
    // and a failure shows what differs.
    EXPECT_EQ(TestSupport::ValueSpaceDifference(text, written), "");
    EXPECT_EQ(KsefFaRrTest::SchemaErrors(written), std::vector<std::string>());
    EXPECT_EQ(ReadAndWritten(written), written);
}

} // namespace
