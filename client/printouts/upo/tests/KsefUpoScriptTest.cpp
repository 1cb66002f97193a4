// The receipt's printout: the context rows of every published sample, the whole markup of one
// sample pinned (KV_UPDATE_GOLDEN=1 rewrites it), escaping, and its PDF read back by pdftotext.
#include "client/printouts/upo/KsefUpo_v4_3Script.h"

#include "client/render/engine/tests/RenderTestSupport.h"
#include "client/render/scripts/SheetSizeSource.h"
#include "shared/foundation/settings/FormatSettings.h"
#include "shared/statutory/ksef/model/KsefUpo_v4_3.h"

#include "testsupport/files/OfficialSchemas.h"
#include "testsupport/files/TestFiles.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstdio>
#include <memory>

namespace {

using Docoutput::TKsefUpo_v4_3Script;

std::filesystem::path SamplesFolder()
{
    return TestSupport::OfficialSchemasFolder().parent_path() / "samples" / "upo";
}

Ksef::TKsefUpo_v4_3 Sample(const std::string& relative)
{
    Ksef::TKsefUpo_v4_3 upo;
    EXPECT_TRUE(upo.ParseText(TestSupport::ReadFile(SamplesFolder() / relative))) << relative;
    return upo;
}

std::vector<std::string> Make(const Ksef::TKsefUpo_v4_3& upo)
{
    Docoutput::TFixedSheetSizeSource sheets;
    TKsefUpo_v4_3Script script(sheets);
    script.Upo = &upo;
    std::vector<std::string> lines;
    script.Make(lines);
    return lines;
}

std::string Pair(const std::string& label, const std::string& value)
{
    return "<trow><tcell>" + label + "</tcell><tcell>" + value + "</tcell></trow>";
}

std::string Heading(const std::string& label)
{
    return "<trow><tcell colspan=\"2\"><text fontbold=\"on\">" + label + "</text></tcell></trow>";
}

// The rows of the table: the lines between its opening and closing.
std::vector<std::string> Rows(const std::vector<std::string>& lines)
{
    const auto open = std::find_if(lines.begin(), lines.end(),
                                   [](const std::string& line) { return line.starts_with("<table transparent"); });
    const auto close = std::find(open, lines.end(), "</table>");
    return open == lines.end() ? std::vector<std::string>() : std::vector<std::string>(open + 1, close);
}

TEST(KsefUpoScript, TheContextRowsOfEverySample)
{
    struct TCase
    {
        const char* file;
        std::string kind;
        std::string id;
    };
    const TCase cases[] = {
        {"ksef-pdf-generator/upo.xml", "NIP-VATUE", "5265877635-ATU12345678"},
        {"v4-2/kontekst-id-zlozony-vat-ue/upo-faktura-id-zlozony-vat-ue.xml", "NIP-VATUE", "5265877635-ATU12345678"},
        {"v4-2/kontekst-id-zlozony-vat-ue/upo-sesja-id-zlozony-vat-ue.xml", "NIP-VATUE", "5265877635-ATU12345678"},
        {"v4-2/kontekst-internal-id/upo-faktura-internal-id.xml", "wewnętrzny", "5265877635-12345"},
        {"v4-2/kontekst-internal-id/upo-sesja-internal-id.xml", "wewnętrzny", "5265877635-12345"},
        {"v4-2/kontekst-nip/upo-faktura-kontekst-id-nip.xml", "NIP", "5265877635"},
        {"v4-2/kontekst-nip/upo-sesja-kontekst-id-nip.xml", "NIP", "9662160977"},
        {"v4-3/kontekst-id-zlozony-vat-ue/upo-faktura-id-zlozony-vat-ue.xml", "NIP-VATUE", "5265877635-ATU12345678"},
        {"v4-3/kontekst-id-zlozony-vat-ue/upo-sesja-id-zlozony-vat-ue.xml", "NIP-VATUE", "5265877635-ATU12345678"},
        {"v4-3/kontekst-internal-id/upo-faktura-internal-id.xml", "wewnętrzny", "5265877635-12345"},
        {"v4-3/kontekst-internal-id/upo-sesja-internal-id.xml", "wewnętrzny", "5265877635-12345"},
        {"v4-3/kontekst-nip/upo-faktura-kontekst-id-nip.xml", "NIP", "5265877635"},
        {"v4-3/kontekst-nip/upo-sesja-kontekst-id-nip.xml", "NIP", "5265877635"},
    };
    for (const TCase& c : cases) {
        const std::vector<std::string> rows = Rows(Make(Sample(c.file)));
        ASSERT_EQ(rows.size(), 17u) << c.file;
        EXPECT_EQ(rows[3], Pair("Rodzaj kontekstu uwierzytelnienia:", c.kind)) << c.file;
        EXPECT_EQ(rows[4], Pair("ID kontekstu uwierzytelnienia:", c.id)) << c.file;
    }
    // Without an identifier both rows are headings of their labels alone.
    Ksef::TKsefUpo_v4_3 none = Sample("v4-3/kontekst-nip/upo-faktura-kontekst-id-nip.xml");
    none.Uwierzytelnienie.IdKontekstu = {};
    const std::vector<std::string> rows = Rows(Make(none));
    EXPECT_EQ(rows[3], Heading("Rodzaj kontekstu uwierzytelnienia:"));
    EXPECT_EQ(rows[4], Heading("ID kontekstu uwierzytelnienia:"));
}

TEST(KsefUpoScript, TheMarkupOfTheGeneratorsReceipt)
{
    std::string text;
    for (const std::string& line : Make(Sample("ksef-pdf-generator/upo.xml")))
        text += line + "\n";
    TestSupport::ExpectMatchesGoldenFile(text, TestSupport::SourceFolder() + "/KsefUpoScriptTest.upo.markup");
}

TEST(KsefUpoScript, ValuesAreEscapedAndMomentsIgnoreTheRegionalSettings)
{
    Ksef::TKsefUpo_v4_3 upo = Sample("ksef-pdf-generator/upo.xml");
    upo.Dokument.NumerFaktury = "FV <1> & \"2\"";
    upo.Dokument.SkrotDokumentu.clear();
    const Velmocommons::TFormatSettings saved = Velmocommons::UserFormatSettings();
    Velmocommons::SetUserFormatSettings(Velmocommons::PolishFormatSettings());
    const std::vector<std::string> rows = Rows(Make(upo));
    Velmocommons::SetUserFormatSettings(saved);
    EXPECT_EQ(rows[11], Pair("Numer faktury:", "FV &lt;1&gt; &amp; &quot;2&quot;"));
    EXPECT_EQ(rows[12], Pair("Data wystawienia faktury:", "2025-09-16"));
    EXPECT_EQ(rows[13], Pair("Data przesłania dokumentu:", "2025-09-16 09:05:40 UTC"));
    EXPECT_EQ(rows[14], Pair("Data nadania numeru KSeF:", "2025-09-16 09:05:41 UTC"));
    EXPECT_EQ(rows[15], Heading("Skrót dokumentu:"));
}

// The PDF's text with blanks and line breaks as single blanks, so that texts the layout wraps
// still match.
std::string PdfText(const std::string& pdf)
{
    const std::string command = "pdftotext -layout '" + pdf + "' -";
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), &pclose);
    std::string text;
    std::array<char, 4096> buffer{};
    while (pipe && std::fgets(buffer.data(), int(buffer.size()), pipe.get()) != nullptr)
        text += buffer.data();
    std::string flat;
    for (const char c : text)
        if (!std::isspace(static_cast<unsigned char>(c)))
            flat += c;
        else if (!flat.empty() && flat.back() != ' ')
            flat += ' ';
    return flat;
}

TEST(KsefUpoScript, ThePdfHoldsTheTitleTheLabelsAndTheMoments)
{
    QByteArray markup;
    for (const std::string& line : Make(Sample("ksef-pdf-generator/upo.xml")))
        markup += QByteArray::fromStdString(line) + "\r\n";
    const std::unique_ptr<Renderengine::RenderDocument> printout = RenderTest::load(markup);
    const std::filesystem::path pdf = TestSupport::FreshTestFolder("upo") / "upo.pdf";
    QString error;
    ASSERT_TRUE(printout->writePdf(QString::fromStdString(pdf.string()), &error)) << error.toStdString();
    const std::string text = PdfText(pdf.string());
    for (const char* expected :
         {"Urzędowe potwierdzenie odbioru faktury w Krajowym Systemie e-Faktur", "Sesja", "Dokument",
          "Nazwa podmiotu przyjmującego:", "Rodzaj kontekstu uwierzytelnienia:", "NIP-VATUE",
          "Numer KSeF dokumentu:", "5265877635-20250916-0200A0D6723E-C2", "Data przesłania dokumentu:",
          "2025-09-16 09:05:40 UTC", "Tryb wysyłki:"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
}

} // namespace
