// The correction note's body against its stored markup in golden/ (KV_UPDATE_GOLDEN=1 rewrites
// it), in Polish with an English second version: the invoice it refers to, its parties and the
// incorrect and correct texts with their language blocks; and the sale date's rules.

#include "CorrectionFixture.h"

#include "shared/datamodel/corrections/CrtNote.h"
#include "testsupport/files/TestFiles.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

using namespace InvoiceTest;

namespace {

// The script whose correction note bodies (of every page) are kept in Bodies.
class TNoteBodyScript : public Docoutput::TInvoiceScript
{
public:
    using TInvoiceScript::TInvoiceScript;

    // The whole printout goes into FOutput, so the override notes its length, lets the base class
    // append, and joins only the lines added since. The parties, texts and date of one body can
    // then be checked without the shell around them. It depends on the base method appending:
    // lines put before the noted start would be missed.
    void GenerateCorrectionNoteBody() override
    {
        const std::size_t start = FOutput->size();
        TInvoiceScript::GenerateCorrectionNoteBody();
        std::string body;
        for (std::size_t i = start; i < FOutput->size(); ++i)
            body += (*FOutput)[i] + "\n";
        Bodies.push_back(body);
    }

    // One entry per call, in printing order: with the second language on, index 0 is the Polish
    // body and index 1 the English one.
    std::vector<std::string> Bodies;
};

class CorrectionNoteBody : public CorrectionPrintFixture
{
protected:
    CorrectionNoteBody()
    {
        using GxdataspaceTest::Date;
        note.Header<"serial_no">().SetValue("NK 1/03/2026");
        note.Header<"date_of_issue">().SetValue(Date(2026, 3, 20));
        note.Header<"language">().SetValue(0u);
        // Naming the second language does not print it yet. The language test also sets
        // use_language_2, while the sale date test reads just the first body.
        note.Header<"language_2">().SetValue(1u);
        note.Corrected<"ci_serial_no">().SetValue("FZ 7/03/2026");
        note.Corrected<"ci_date_of_issue">().SetValue(Date(2026, 3, 14));
        note.Corrected<"ci_date_of_sale">().SetValue(Date(2026, 3, 14));
        // The end differs from the start so that a period, 14.03 to 31.03, can be told from a
        // single day and from a whole month.
        note.Corrected<"ci_date_of_sale_end">().SetValue(Date(2026, 3, 31));
        GxdataspaceTest::SetParty(*note.GetCorrectedSeller(), "Hurtownia Świętokrzyska S.A.",
                                  "ul. Sienkiewicza 1\r\n25-002 Kielce", "6570011469");
        // Address and tax number are empty on purpose, to show that their lines stay in the
        // printed text.
        GxdataspaceTest::SetParty(*note.GetCorrectedPurchaser(), "Przedsiębiorstwo Źdźbło Sp. z o.o.", "",
                                  "");
        note.GetIncorrectDataProperty()->SetValue(
            "Nabywca: [PL]ul. Ślusarska 50[/PL][EN]50 Ślusarska St.[/EN]");
        note.GetCorrectedDataProperty()->SetValue(
            "Nabywca: [PL]ul. Ślusarska 5[/PL][EN]5 Ślusarska St.[/EN] <&>");
    }

    // Builds a new script on each call, so changes a test makes to note or Options beforehand take
    // effect and no bodies carry over from an earlier print.
    std::vector<std::string> Bodies()
    {
        TNoteBodyScript script(A4, Options);
        script.SetDocument(note);
        // Mode 5 prints one page without an original or copy caption, so there is one body for
        // each language version.
        script.SetPrintMode(5);
        script.SetTemplate(Layout);
        std::vector<std::string> lines;
        script.Make(lines);
        return script.Bodies;
    }

    Gxdataspace::TCrtNote note;
};

TEST_F(CorrectionNoteBody, MatchesStoredMarkupInBothLanguages)
{
    note.Header<"use_language_2">().SetValue(true);
    const std::vector<std::string> bodies = Bodies();
    ASSERT_EQ(bodies.size(), 2u);
    const std::string markup = bodies[0] + bodies[1];
    const std::string golden = TestSupport::SourceFolder() + "/golden/correction-note.markup";
    // The stream is a temporary that is destroyed at the end of this statement, so the new file is
    // flushed and closed before it is opened again below. An updating run then compares the markup
    // with itself.
    if (std::getenv("KV_UPDATE_GOLDEN") != nullptr)
        std::ofstream(golden, std::ios::binary) << markup;
    // Binary on both sides keeps the line ends as written, so the comparison is byte for byte on
    // each platform.
    std::ifstream in(golden, std::ios::binary);
    std::stringstream stored;
    stored << in.rdbuf();
    // A file that could not be opened leaves the text empty, so this check tells a missing file
    // apart from a differing one.
    ASSERT_FALSE(stored.str().empty()) << "missing " << golden << "; KV_UPDATE_GOLDEN=1 makes it";
    EXPECT_EQ(markup, stored.str()) << golden << " differs; KV_UPDATE_GOLDEN=1 rewrites it";
    // Each version keeps its own language's block; the empty address and tax number keep their lines.
    EXPECT_NE(bodies[0].find("ul. Ślusarska 50"), std::string::npos);
    EXPECT_EQ(bodies[0].find("Ślusarska St."), std::string::npos);
    // The characters after the last language block belong to no language, so they stay in the
    // English version too, escaped for the markup.
    EXPECT_NE(bodies[1].find("5 Ślusarska St. &lt;&amp;&gt;"), std::string::npos) << bodies[1];
    // Name, line break, empty address, line break, then the tax number's caption with nothing
    // after it. The breaks are written as character references.
    EXPECT_NE(bodies[0].find("Przedsiębiorstwo Źdźbło Sp. z o.o.&#13;&#10;&#13;&#10;NIP: </text>"),
              std::string::npos)
        << bodies[0];
}

TEST_F(CorrectionNoteBody, SaleDateByTheSettingAndTheKindOfSale)
{
    // With Skip off the single date prints. With it on, a plain sale prints nothing, a continuous
    // one prints month and year, and a periodical one prints both dates as a range.
    struct TCase
    {
        bool Skip, Continuous, Periodical;
        const char* Expected; // empty: no sale line
    };
    for (const TCase& c :
         {TCase{false, false, false, "Data sprzedaży: 14.03.2026"}, TCase{true, false, false, ""},
          TCase{true, true, false, "Data sprzedaży: marzec 2026"},
          TCase{true, false, true, "Okres sprzedaży: 14.03.2026 - 31.03.2026"}}) {
        SCOPED_TRACE(c.Expected);
        Options.SkipUnspecificDateOfSale = c.Skip;
        // Both flags are written in each round because note is shared by the cases; otherwise the
        // continuous flag would carry over into the periodical case.
        note.Corrected<"ci_continuous_sale">().SetValue(c.Continuous);
        note.Corrected<"ci_periodical_sale">().SetValue(c.Periodical);
        const std::string body = Bodies().at(0);
        // The word occurs in both captions, "Data sprzedaży" and "Okres sprzedaży", so its absence
        // rules out either form of the line.
        if (*c.Expected == '\0')
            EXPECT_EQ(body.find("sprzedaży"), std::string::npos) << body;
        else
            EXPECT_NE(body.find(c.Expected), std::string::npos) << body;
    }
}

} // namespace
