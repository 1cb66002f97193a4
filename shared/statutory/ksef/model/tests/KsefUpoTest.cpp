// The official UPO samples read into the record; texts that are no receipt of a known version give
// false and leave the record as it was; dates come out in UTC.
#include "shared/statutory/ksef/model/KsefUpo_v4_3.h"

#include "shared/foundation/dates/DateTimeCore.h"
#include "shared/foundation/dates/Iso8601.h"

#include "testsupport/files/OfficialSchemas.h"
#include "testsupport/files/TestFiles.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace {

using Ksef::TKsefUpo_v4_3;

// The sample receipts lie beside the folder of the official schemas, so the path goes up one level
// and down into samples. The File entries of the table below are relative to this folder.
std::filesystem::path SamplesFolder()
{
    return TestSupport::OfficialSchemasFolder().parent_path() / "samples";
}

// Throws on an empty read, so a wrong path ends the test with the file's name in the message.
// Without it, an unread invoice would be refused as empty text and its case below would pass for
// the wrong reason.
std::string SampleText(const std::string& relative)
{
    const std::string text = TestSupport::ReadFile(SamplesFolder() / relative);
    if (text.empty())
        throw std::runtime_error("cannot read the sample " + relative);
    return text;
}

// Without a zone: the fields as stored, to the millisecond.
std::string Iso(Velmocommons::TDateTime value)
{
    // No zone shift happens here, so comparing the result with a UTC text checks the conversion
    // that ParseText made.
    Velmocommons::Iso8601Parts parts;
    Velmocommons::DecodeDateTimeParts(value, parts);
    return Velmocommons::DateTimeToIso8601(parts);
}

// The users show the first non-empty identifier of the context.
std::string ContextKind(const TKsefUpo_v4_3::TIdKontekstu& context)
{
    // The order decides which identifier is shown when several are filled: Nip, then
    // IdZlozonyVatUE, then IdWewnetrzny. A second one stays hidden here, which is why the sample
    // test also counts them.
    if (!context.Nip.empty())
        return "Nip " + context.Nip;
    if (!context.IdZlozonyVatUE.empty())
        return "IdZlozonyVatUE " + context.IdZlozonyVatUE;
    if (!context.IdWewnetrzny.empty())
        return "IdWewnetrzny " + context.IdWewnetrzny;
    return "none";
}

// Adds three bools as integers, giving 0 to 3. A correct context gives 1.
int FilledIdentifiers(const TKsefUpo_v4_3::TIdKontekstu& context)
{
    return !context.Nip.empty() + !context.IdZlozonyVatUE.empty() + !context.IdWewnetrzny.empty();
}

// What one sample file must give after ParseText. The text is held as literals, and the tests
// compare it by content because the other side is a std::string.
struct TSample
{
    const char* File;
    const char* NumerKSeF; // of the last document: a session's receipt lists several
    const char* NumerFaktury;
    // Kind and value as ContextKind joins them, for example "Nip 5265877635".
    const char* Context;
    const char* Sent; // DataPrzeslaniaDokumentu in UTC
    // An empty text means that TrybWysylki must come out empty, as in the v4-2 rows.
    const char* Mode;
    const char* Receiver;
};

// Expected in the generator's sample and the v4-2 rows; the v4-3 rows expect the longer name
// below.
constexpr const char* Production = "Ministerstwo Finansów";
constexpr const char* TestEnvironment = "Ministerstwo Finansów - środowisko testowe (TE)";
// Also the number that must survive each refused text further down, since that test fills its
// record from a sample carrying it.
constexpr const char* C2 = "5265877635-20250916-0200A0D6723E-C2";
constexpr const char* FB = "5265877635-20250916-02000009FF3E-FB";
constexpr const char* Xvqud = "FA/XVQUD-9997622510/04/2027";
constexpr const char* VatUe = "IdZlozonyVatUE 5265877635-ATU12345678";
constexpr const char* Internal = "IdWewnetrzny 5265877635-12345";
// In the table this time goes with the number C2, and the 09:10 one with FB.
constexpr const char* At0905 = "2025-09-16T09:05:40.841";
constexpr const char* At0910 = "2025-09-16T09:10:27.818";

// A new sample needs only a row here. The values are those of each file and need not agree between
// rows: the v4-2 session receipt under Nip expects 9662160977, while the other Nip rows expect
// 5265877635.
const TSample Samples[] = {
    {"upo/ksef-pdf-generator/upo.xml", C2, Xvqud, VatUe, At0905, "Offline", Production},
    {"upo/v4-2/kontekst-id-zlozony-vat-ue/upo-faktura-id-zlozony-vat-ue.xml", C2, Xvqud, VatUe, At0905, "", Production},
    {"upo/v4-2/kontekst-id-zlozony-vat-ue/upo-sesja-id-zlozony-vat-ue.xml", C2, Xvqud, VatUe, At0905, "", Production},
    {"upo/v4-2/kontekst-internal-id/upo-faktura-internal-id.xml", FB, Xvqud, Internal, At0910, "", Production},
    {"upo/v4-2/kontekst-internal-id/upo-sesja-internal-id.xml", FB, Xvqud, Internal, At0910, "", Production},
    {"upo/v4-2/kontekst-nip/upo-faktura-kontekst-id-nip.xml", C2, Xvqud, "Nip 5265877635", At0905, "", Production},
    {"upo/v4-2/kontekst-nip/upo-sesja-kontekst-id-nip.xml", C2, Xvqud, "Nip 9662160977", At0905, "", Production},
    // The test environment's receipts break the schema's fixed receiver name and still read.
    {"upo/v4-3/kontekst-id-zlozony-vat-ue/upo-faktura-id-zlozony-vat-ue.xml", C2, Xvqud, VatUe, At0905, "Online", TestEnvironment},
    {"upo/v4-3/kontekst-id-zlozony-vat-ue/upo-sesja-id-zlozony-vat-ue.xml", C2, Xvqud, VatUe, At0905, "Online", TestEnvironment},
    {"upo/v4-3/kontekst-internal-id/upo-faktura-internal-id.xml", FB, Xvqud, Internal, At0910, "Online", TestEnvironment},
    {"upo/v4-3/kontekst-internal-id/upo-sesja-internal-id.xml", FB, Xvqud, Internal, At0910, "Online", TestEnvironment},
    {"upo/v4-3/kontekst-nip/upo-faktura-kontekst-id-nip.xml", C2, Xvqud, "Nip 5265877635", At0905, "Online", TestEnvironment},
    {"upo/v4-3/kontekst-nip/upo-sesja-kontekst-id-nip.xml", C2, Xvqud, "Nip 5265877635", At0905, "Online", TestEnvironment},
};

// Each sample gets its own record, so no value can come from the row before. A failed ASSERT_TRUE
// ends the whole loop, while a failed EXPECT_EQ lets the remaining fields and samples be checked.
TEST(KsefUpo, EveryOfficialSampleReadsWithItsValues)
{
    for (const TSample& sample : Samples) {
        SCOPED_TRACE(sample.File);
        TKsefUpo_v4_3 upo;
        ASSERT_TRUE(upo.ParseText(SampleText(sample.File)));
        EXPECT_EQ(upo.Dokument.NumerKSeFDokumentu, sample.NumerKSeF);
        EXPECT_EQ(upo.Dokument.NumerFaktury, sample.NumerFaktury);
        EXPECT_EQ(ContextKind(upo.Uwierzytelnienie.IdKontekstu), sample.Context);
        // Catches a parser that fills a second identifier, which the line above would not notice.
        EXPECT_EQ(FilledIdentifiers(upo.Uwierzytelnienie.IdKontekstu), 1);
        EXPECT_EQ(Iso(upo.Dokument.DataPrzeslaniaDokumentu), sample.Sent);
        EXPECT_EQ(upo.Dokument.TrybWysylki, sample.Mode);
        EXPECT_EQ(upo.NazwaPodmiotuPrzyjmujacego, sample.Receiver);
        EXPECT_EQ(upo.Dokument.NipSprzedawcy, "5265877635");
        EXPECT_EQ(Iso(upo.Dokument.DataWystawieniaFaktury), "2025-09-16T00:00:00.000");
        EXPECT_EQ(upo.KodFormularza, "FA (3)");
        // Only the length is checked here, enough to notice a lost character or a line break left
        // inside; the next test compares the full text for one sample.
        EXPECT_EQ(upo.Dokument.SkrotDokumentu.size(), 44u);
    }
}

TEST(KsefUpo, TheGeneratorsSampleReadsEveryField)
{
    TKsefUpo_v4_3 upo;
    ASSERT_TRUE(upo.ParseText(SampleText("upo/ksef-pdf-generator/upo.xml")));
    EXPECT_EQ(upo.NumerReferencyjnySesji, "36950822-93-9D5A28BFDA-47C899773E-5C");
    // Written over two lines in the sample: the value is a token, without the line break.
    EXPECT_EQ(upo.Uwierzytelnienie.SkrotDokumentuUwierzytelniajacego, "kyqH+QUgP8ATWd/95IY632mP4uqibwG66Oqclq9+qno=");
    EXPECT_EQ(upo.NazwaStrukturyLogicznej, "1-0E");
    // It is 204 ms later than the transmission time expected for the same file in the table, so
    // swapping the two date elements would show.
    EXPECT_EQ(Iso(upo.Dokument.DataNadaniaNumeruKSeF), "2025-09-16T09:05:41.045");
    EXPECT_EQ(upo.Dokument.SkrotDokumentu, "GZMGNVzs3krF6URKgvaw77OOeG3nJ+WGziT5xguliQ8=");
}

// Every element under the prefix upo, the namespace declared for it.
std::string Prefixed(const std::string& text)
{
    // Puts the prefix after "<" or "</" when a letter or underscore follows: "<Dokument>" becomes
    // "<upo:Dokument>" and "</Dokument>" becomes "</upo:Dokument>". The XML declaration is not
    // matched, since "?" follows its "<". The input's elements must have no prefix yet, or they
    // would get two.
    std::string out = std::regex_replace(text, std::regex("<(/?)([A-Za-z_])"), "<$1upo:$2");
    out = std::regex_replace(out, std::regex("<upo:\\?xml"), "<?xml");
    // Turns the default namespace into one bound to the prefix. Declarations that already name a
    // prefix do not contain "xmlns=" and stay as they are.
    return std::regex_replace(out, std::regex("xmlns="), "xmlns:upo=");
}

TEST(KsefUpo, APrefixedReceiptReadsAsTheSameReceipt)
{
    const std::string text = SampleText("upo/ksef-pdf-generator/upo.xml");
    TKsefUpo_v4_3 plain;
    TKsefUpo_v4_3 prefixed;
    ASSERT_TRUE(plain.ParseText(text));
    // Proves that the rewriting took place; otherwise the test could pass by reading the same text
    // twice.
    ASSERT_NE(Prefixed(text).find("<upo:Dokument>"), std::string::npos);
    ASSERT_TRUE(prefixed.ParseText(Prefixed(text)));
    EXPECT_EQ(prefixed.Dokument.NumerKSeFDokumentu, plain.Dokument.NumerKSeFDokumentu);
    EXPECT_EQ(prefixed.Uwierzytelnienie.IdKontekstu.IdZlozonyVatUE, plain.Uwierzytelnienie.IdKontekstu.IdZlozonyVatUE);
    EXPECT_EQ(prefixed.Dokument.TrybWysylki, "Offline");
}

// Leaves the root element open; Receipt appends the body and the closing tag.
const std::string UpoStart = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                             "<Potwierdzenie xmlns=\"http://upo.schematy.mf.gov.pl/KSeF/v4-3\">";

// Every case first fills a new record from a good receipt and then offers it the bad text. The old
// values must still be there, so ParseText may not write into the record before it has accepted
// the whole text.
TEST(KsefUpo, TextsThatAreNoReceiptGiveFalseAndChangeNothing)
{
    const std::string sample = SampleText("upo/v4-3/kontekst-nip/upo-faktura-kontekst-id-nip.xml");
    const std::string invoice = SampleText("fa3/ksef-pdf-generator/invoice.xml");
    // The two cut texts are the strictest cases: they begin as a valid receipt, and the second
    // lacks nothing but the root's closing tag. A parser that filled the record while reading
    // would be caught by them.
    const struct
    {
        const char* Name;
        // Owns its text, because some cases are cut out of a sample at run time.
        std::string Text;
    } cases[] = {
        {"empty text", ""},
        {"blank text", " \n"},
        {"FA(3) invoice", invoice},
        {"cut-off receipt", sample.substr(0, sample.size() / 2)},
        {"receipt without its closing tag", sample.substr(0, sample.rfind("</Potwierdzenie>"))},
        {"root without namespace", "<Potwierdzenie><KodFormularza>FA (3)</KodFormularza></Potwierdzenie>"},
        {"root in an unknown version",
         "<Potwierdzenie xmlns=\"http://upo.schematy.mf.gov.pl/KSeF/v4-4\"><KodFormularza>FA (3)</KodFormularza>"
         "</Potwierdzenie>"},
        {"other root in the namespace",
         "<Dokument xmlns=\"http://upo.schematy.mf.gov.pl/KSeF/v4-3\"><NumerFaktury>X</NumerFaktury></Dokument>"},
        {"receipt declaring an entity",
         "<!DOCTYPE Potwierdzenie [<!ENTITY name \"X\">]>"
         "<Potwierdzenie xmlns=\"http://upo.schematy.mf.gov.pl/KSeF/v4-3\">"
         "<KodFormularza>&name;</KodFormularza></Potwierdzenie>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TKsefUpo_v4_3 upo;
        ASSERT_TRUE(upo.ParseText(sample));
        EXPECT_FALSE(upo.ParseText(c.Text));
        // One value each from the document, the context and the root, so a reset of any of these
        // parts shows.
        EXPECT_EQ(upo.Dokument.NumerKSeFDokumentu, C2);
        EXPECT_EQ(upo.Uwierzytelnienie.IdKontekstu.Nip, "5265877635");
        EXPECT_EQ(upo.KodFormularza, "FA (3)");
    }
}

std::string Receipt(const std::string& body)
{
    return UpoStart + body + "</Potwierdzenie>";
}

// The text goes in unescaped, so a caller can pass entities, blanks or an empty value and must
// itself keep the XML well formed.
std::string DocumentWith(const std::string& element, const std::string& text)
{
    return Receipt("<Dokument><" + element + ">" + text + "</" + element + "></Dokument>");
}

// The offset is subtracted: 11:05 at +02:00 gives 09:05, 01:05 at +02:00 falls on the day before
// at 23:05, and 21:00 at -05:30 gives 02:30 the next day. A time without a zone is kept as it
// stands.
TEST(KsefUpo, TransmissionTimesComeOutInUtc)
{
    // The fraction is read as a fraction and not as a count of milliseconds, so ".8" gives 800 and
    // ".84" gives 840; digits past the third do not show. Blanks around the value are ignored.
    const struct
    {
        const char* Text;
        const char* Utc; // empty: no date
    } cases[] = {
        {"2025-09-16T11:05:40.841+02:00", "2025-09-16T09:05:40.841"},
        {"2025-09-16T11:05:40.841Z", "2025-09-16T11:05:40.841"},
        {"2025-09-16T11:05:40.841", "2025-09-16T11:05:40.841"},
        {"2025-09-16T11:05:40Z", "2025-09-16T11:05:40.000"},
        {"2025-09-16T11:05:40.8Z", "2025-09-16T11:05:40.800"},
        {"2025-09-16T11:05:40.84+02:00", "2025-09-16T09:05:40.840"},
        {"2025-09-16T11:05:40.8412345+02:00", "2025-09-16T09:05:40.841"},
        {"2025-09-16T01:05:40.8412345+02:00", "2025-09-15T23:05:40.841"},
        {"2025-09-16T21:00:00-05:30", "2025-09-17T02:30:00.000"},
        {"  2025-09-16T11:05:40Z\n", "2025-09-16T11:05:40.000"},
        {"2025-02-30T11:05:40Z", ""},
        {"2025-09-16T25:05:40Z", ""},
        {"yesterday", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        for (const char* element : {"DataPrzeslaniaDokumentu", "DataNadaniaNumeruKSeF"}) {
            TKsefUpo_v4_3 upo;
            // Must hold for the impossible dates too: a bad date empties its own field and does
            // not refuse the receipt.
            ASSERT_TRUE(upo.ParseText(DocumentWith(element, c.Text)));
            // The std::string makes this a comparison of text; two const char pointers would be
            // compared by address.
            const Velmocommons::TDateTime value = std::string(element) == "DataPrzeslaniaDokumentu"
                                                      ? upo.Dokument.DataPrzeslaniaDokumentu
                                                      : upo.Dokument.DataNadaniaNumeruKSeF;
            // Zero stands for no date, so it is tested as a number and never formatted by Iso.
            if (*c.Utc == '\0')
                EXPECT_EQ(value, 0);
            else
                EXPECT_EQ(Iso(value), c.Utc);
        }
    }
}

// The time and zone are cut off, not converted, so 23:59:59+02:00 still gives midnight of the
// 16th. Blanks must go before the ten characters are counted, or " 2025-09-16 " would lose its
// last digit. "2025-9-6" is too short and gives no date.
TEST(KsefUpo, TheIssueDateIsTheDayOfItsFirstTenCharacters)
{
    const struct
    {
        const char* Text;
        const char* Day; // empty: no date
    } cases[] = {
        {"2025-09-16", "2025-09-16T00:00:00.000"},
        {"2025-09-16T23:59:59+02:00", "2025-09-16T00:00:00.000"},
        {" 2025-09-16 ", "2025-09-16T00:00:00.000"},
        {"2025-9-6", ""},
        {"2025-02-30", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        TKsefUpo_v4_3 upo;
        ASSERT_TRUE(upo.ParseText(DocumentWith("DataWystawieniaFaktury", c.Text)));
        if (*c.Day == '\0')
            EXPECT_EQ(upo.Dokument.DataWystawieniaFaktury, 0);
        else
            EXPECT_EQ(Iso(upo.Dokument.DataWystawieniaFaktury), c.Day);
    }
}

// Puts known element names in wrong places: under another namespace, directly under the root,
// beside IdKontekstu and inside an unknown element. The receipt is still accepted and each
// misplaced value is ignored.
TEST(KsefUpo, OnlyElementsOfTheReceiptsNamespaceAndPlaceCount)
{
    TKsefUpo_v4_3 upo;
    ASSERT_TRUE(upo.ParseText(Receipt(
        "<x:KodFormularza xmlns:x=\"urn:other\">foreign</x:KodFormularza>"
        "<NumerFaktury>beside the document</NumerFaktury>"
        "<Uwierzytelnienie><IdKontekstu><IdWewnetrzny>5265877635-12345</IdWewnetrzny></IdKontekstu>"
        "<Nip>1111111111</Nip></Uwierzytelnienie>"
        "<Dokument><NumerFaktury>FV 1/2025 żółć</NumerFaktury><Unknown><NipSprzedawcy>1</NipSprzedawcy></Unknown>"
        "</Dokument>")));
    EXPECT_EQ(upo.KodFormularza, "");
    // The value inside Dokument counts, not the one of the same name beside it.
    EXPECT_EQ(upo.Dokument.NumerFaktury, "FV 1/2025 żółć");
    EXPECT_EQ(upo.Dokument.NipSprzedawcy, "");
    EXPECT_EQ(upo.Uwierzytelnienie.IdKontekstu.IdWewnetrzny, "5265877635-12345");
    // The Nip here stands next to IdKontekstu, not in it, so it must not become the context's
    // identifier.
    EXPECT_EQ(upo.Uwierzytelnienie.IdKontekstu.Nip, "");
    EXPECT_EQ(upo.Uwierzytelnienie.IdKontekstu.IdZlozonyVatUE, "");
}

// "&amp;" and the character reference 17C need no declaration and are decoded, unlike the entity
// declared in a DOCTYPE, whose receipt is refused above.
TEST(KsefUpo, AnEntityOfTheStandardSetIsDecoded)
{
    TKsefUpo_v4_3 upo;
    ASSERT_TRUE(upo.ParseText(DocumentWith("NumerFaktury", "A&amp;B &#x17C;")));
    EXPECT_EQ(upo.Dokument.NumerFaktury, "A&B ż");
}

// The two samples are picked so that the first fills fields which the second must leave empty, the
// mode and the VAT-UE identifier. Values merged into the old record would show in both.
TEST(KsefUpo, ASecondReceiptLeavesNothingOfTheFirst)
{
    TKsefUpo_v4_3 upo;
    ASSERT_TRUE(upo.ParseText(SampleText("upo/ksef-pdf-generator/upo.xml")));
    // Without this, the check for an empty mode below could pass although the mode had never been
    // filled.
    ASSERT_EQ(upo.Dokument.TrybWysylki, "Offline");
    ASSERT_TRUE(upo.ParseText(SampleText("upo/v4-2/kontekst-nip/upo-faktura-kontekst-id-nip.xml")));
    EXPECT_EQ(upo.Dokument.TrybWysylki, "");
    EXPECT_EQ(upo.Uwierzytelnienie.IdKontekstu.IdZlozonyVatUE, "");
    EXPECT_EQ(upo.Uwierzytelnienie.IdKontekstu.Nip, "5265877635");
}

} // namespace
