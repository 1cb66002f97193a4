// The reminder and demand printouts as markup: both kinds' whole markup as golden files (titles,
// captions, the columns' shares: a reminder's 7.143 / 15.714 / 12.857 %, a demand's weights of
// 0.84), the interest cells of modes 1, 2 and 3, a stored text as paragraphs, the deadline sentence
// (a fixed date, a counter of 0, counted from receipt or issue, in Polish and English shells and
// in Polish for a shell without the words), and a second language repeating the body only.
#include "ReminderFixture.h"

#include "shared/foundation/translation/GuiTransl.h"
#include "testsupport/datamodel/StatutoryRates.h"
#include "testsupport/files/TestFiles.h"

namespace {

using namespace ReminderTest;
using Docoutput::ReminderDeadlineTerm;

// Adds nothing, but gives these tests a suite name of their own. GoogleTest builds a new fixture
// for each test, so a change to the reminder in one test doesn't reach the next.
class ReminderScriptTest : public ReminderFixture
{
};

// Uses the fixture's document unchanged. From 10 February to 15 April 2012 are 65 days (19 in the
// leap year's February, 31 in March, 15 in April), and 750,00 * 0.13 * 65 / 365 = 17,36. Principal
// and interest together are 767,36.
TEST_F(ReminderScriptTest, TheDemandOfTheDesignerSample)
{
    const std::vector<std::string> lines = Make();
    EXPECT_TRUE(Holds(lines, ">WEZWANIE DO ZAPŁATY nr WEZ/1/04/2012</text>"));
    EXPECT_TRUE(Holds(lines, ">WIERZYCIEL</p>"));
    EXPECT_TRUE(Holds(lines, ">DŁUŻNIK</p>"));
    EXPECT_TRUE(Holds(lines, "<text>Łódź, dn. 15.04.2012</text>"));
    EXPECT_TRUE(Holds(lines, "<tcell>1</tcell><tcell>FV/1/2012</tcell><tcell>20.01.2012</tcell><tcell>1 000,00</tcell>"
                             "<tcell>250,00</tcell><tcell>750,00</tcell><tcell>10.02.2012</tcell><tcell>65</tcell>"));
    EXPECT_TRUE(Holds(lines, "<tcell>13</tcell><tcell>17,36</tcell>"));
    EXPECT_TRUE(Holds(lines, "Łącznie odsetki za zwłokę: 17,36 zł (siedemnaście złotych 36/100)"));
    EXPECT_TRUE(Holds(lines, "Łącznie należności główne + odsetki: 767,36 zł"));
    EXPECT_TRUE(Holds(lines, ">Ostateczny termin uregulowania należności wraz z odsetkami: 14 dni od dnia otrzymania "
                             "niniejszego dokumentu.</p>"));
    EXPECT_TRUE(Holds(lines, ">wystawca (podpis)</text>"));
    // A demand's ten columns weigh 0.84 in all; the number column is 0.05 of it.
    EXPECT_TRUE(Holds(lines, "<col width=\"5.952380"));
    // The golden file covers the whole markup, so a wanted change of the output means renewing it
    // as well; the checks above show which part moved.
    TestSupport::ExpectMatchesGoldenFile(Joined(lines), TestSupport::SourceFolder() + "/ReminderScriptTest.demand.markup");
}

// Only the document type changes; the interest settings and the deadline stay in the document, and
// the reminder must still print neither. The amount due is the bare remainder, 1000,00 - 250,00 =
// 750,00.
TEST_F(ReminderScriptTest, AReminderHasItsTitleCaptionsEightColumnsAndTheAmountDue)
{
    reminder.Header<"document_type">().SetValue(Gxdataspace::KindReminder);
    const std::vector<std::string> lines = Make();
    EXPECT_TRUE(Holds(lines, ">PRZYPOMNIENIE nr WEZ/1/04/2012</text>"));
    EXPECT_TRUE(Holds(lines, ">WYSTAWCA</p>"));
    EXPECT_TRUE(Holds(lines, ">ADRESAT</p>"));
    EXPECT_FALSE(Holds(lines, "odsetek"));
    EXPECT_FALSE(Holds(lines, "Ostateczny termin"));
    EXPECT_TRUE(Holds(lines, " fontbold=\"on\">Łączna kwota należna: 750,00 zł (siedemset pięćdziesiąt złotych 00/100)</p>"));
    // The shares are 5/70, 11/70 and 9/70 of the width in percent. Leaving out the last digits
    // keeps the check independent of how the number is rounded at its end.
    for (const char* share : {"7.142857", "15.714285", "12.857142"})
        EXPECT_TRUE(Holds(lines, std::string("<col width=\"") + share)) << share;
    TestSupport::ExpectMatchesGoldenFile(Joined(lines), TestSupport::SourceFolder() + "/ReminderScriptTest.reminder.markup");
}

// Renders one document under two modes in turn. Row rate, the fixture's own mode, is covered by
// the demand test above.
TEST_F(ReminderScriptTest, TheInterestCellsFollowTheMode)
{
    reminder.GetVindicationData()->Prop<"interest_mode">().SetValue(Gxdataspace::InterestModeDocumentRate);
    // The record still carries its 0.13, so 7 in the cell proves that the document's rate was
    // taken: 750,00 * 0.07 * 65 / 365 = 9,35.
    std::vector<std::string> lines = Make();
    EXPECT_TRUE(Holds(lines, "Stawka (%) / kwota&#13;&#10;odsetek"));
    // The document's 7 %: 750,00 for 65 days.
    EXPECT_TRUE(Holds(lines, "<tcell>7</tcell><tcell>9,35</tcell>"));

    reminder.GetVindicationData()->Prop<"interest_mode">().SetValue(Gxdataspace::InterestModeStatutory);
    // A fatal assertion inside a helper leaves only the helper; the macro ends this test too, so
    // nothing is rendered without the rates.
    ASSERT_NO_FATAL_FAILURE(GxdataspaceTest::InstallStatutoryRates());
    // From 31 August to 10 October 2023 are 40 days. The dates and the larger amount replace those
    // of the fixture's only record, so the interest is worked out on 10000,00.
    reminder.Header<"date_of_issue">().SetValue(Date(2023, 10, 10));
    Gxdataspace::TReminderRecord& record = *reminder.GetRecords()->GetItem(0);
    record.Prop<"total_amount">().SetValue(Velmocommons::Currency::FromDouble(10000));
    record.Prop<"paid_amount">().SetValue(Velmocommons::Currency());
    record.Prop<"payment_maturity">().SetValue(Date(2023, 8, 31));
    lines = Make();
    // This mode has no single rate to show, so the rate and amount cells merge into one spanning
    // both columns, in the heading as in the row.
    EXPECT_TRUE(Holds(lines, "<tcell colspan=\"2\">Kwota&#13;&#10;odsetek</tcell>"));
    EXPECT_TRUE(Holds(lines, "<tcell textalign=\"right\" colspan=\"2\">126,85</tcell>"));
    EXPECT_FALSE(Holds(lines, "Stawka"));
}

// The input holds all three kinds of line break. CR LF has to count as one break: counted as two,
// it would put an empty paragraph between a and b and the expected run would not match.
TEST_F(ReminderScriptTest, AStoredTextBecomesOneParagraphPerLineEscapedFirst)
{
    reminder.GetVindicationData()->Prop<"fore_text">().SetValue("a\r\nb\rc\nd");
    reminder.GetVindicationData()->Prop<"after_text">().SetValue("<x> & y");
    const std::vector<std::string> lines = Make();
    const auto paragraphs = [&](const std::string& font) {
        const std::string p = "<p " + font + ">";
        return p + "a</p>" + p + "b</p>" + p + "c</p>" + p + "d</p>";
    };
    // The paragraph's font attributes come from the template, so they are read from the output
    // instead of being written here. In "<p x>a</p>" the tag opens at 0 and the a stands at 5, so
    // substr(3, 1) yields "x", without the closing bracket.
    const std::string joined = Joined(lines);
    const std::size_t at = joined.find("a</p>");
    ASSERT_NE(at, std::string::npos);
    const std::size_t open = joined.rfind("<p ", at);
    const std::string font = joined.substr(open + 3, at - open - 4);
    // Joined puts a line feed after each line and the expected run has none, so all four
    // paragraphs must stand in one line of markup.
    EXPECT_NE(joined.find(paragraphs(font)), std::string::npos) << font;
    EXPECT_TRUE(Holds(lines, ">&lt;x&gt; &amp; y</p>"));
}

// The steps build on each other: each changes only some of the fields and keeps the rest from the
// step before, so their order matters.
TEST_F(ReminderScriptTest, TheDeadlineSentenceByTimingCounterAndMode)
{
    const std::string lead = "Ostateczny termin uregulowania należności wraz z odsetkami: ";
    reminder.GetReminderData()->Prop<"requested_payment_date_mode">().SetValue(1u);
    EXPECT_TRUE(Holds(Make(), lead + "14 dni od dnia wystawienia niniejszego dokumentu.</p>"));
    // A counter of 0 drops the whole sentence, not just the number.
    reminder.GetAppointedDate()->Prop<"counter">().SetValue(0);
    EXPECT_FALSE(Holds(Make(), lead));
    // Timing 0 takes the stored date. The counter is still 0 here, which shows that it suppresses
    // only counted terms.
    reminder.GetAppointedDate()->Prop<"timing">().SetValue(0u);
    reminder.GetAppointedDate()->Prop<"date">().SetValue(Date(2012, 5, 2));
    EXPECT_TRUE(Holds(Make(), lead + "02.05.2012</p>"));
    // In the English shell the words are English, the sentence stays Polish.
    reminder.GetAppointedDate()->Prop<"timing">().SetValue(2u);
    reminder.GetAppointedDate()->Prop<"counter">().SetValue(2);
    reminder.Header<"language">().SetValue(1u);
    EXPECT_TRUE(Holds(Make(), lead + "2 weeks od dnia wystawienia niniejszego dokumentu.</p>"));
}

// Calls the wording function directly, without a document. Timing 1, 2 and 3 give days, weeks and
// months; 0 returns the date text as passed and ignores the counter, here 5. The codes "nl" and ""
// have no words of their own and fall back to Polish.
TEST_F(ReminderScriptTest, ATermIsWordedInPolishWhereTheShellHasNoWordsAndAFixedDateAsItsDate)
{
    struct TCase
    {
        unsigned timing;
        int counter;
        const char* language;
        const char* term;
    } const cases[] = {
        {1, 14, "pl", "14 dni"},  {1, 14, "en", "14 days"}, {2, 3, "de", "3 Wochen"},
        {1, 14, "nl", "14 dni"},  {3, 1, "", "1 miesiąc"},  {0, 5, "en", "02.05.2012"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(ReminderDeadlineTerm(c.timing, c.counter, "02.05.2012", c.language), c.term) << c.language;
}

// The single-language output is rendered first as the yardstick for the head and end lines.
TEST_F(ReminderScriptTest, ASecondLanguageRepeatsTheBodyOnlyInItsFormats)
{
    const std::vector<std::string> single = Make();
    reminder.Header<"use_language_2">().SetValue(true);
    reminder.Header<"language_2">().SetValue(1u);
    const std::vector<std::string> lines = Make();
    // The search is for a line that is exactly the page break. The one break separates the two
    // bodies; none may follow the second.
    const auto pagebreak = std::ranges::find(lines, std::string("<pagebreak />"));
    ASSERT_NE(pagebreak, lines.end());
    EXPECT_EQ(std::ranges::count(lines, std::string("<pagebreak />")), 1);
    // The document's head and end stand once; the body twice.
    EXPECT_EQ(lines.front(), single.front());
    EXPECT_EQ(lines.back(), single.back());
    EXPECT_EQ(std::ranges::count(lines, single.back()), 1);
    // The same issue date appears once in each language's format. The title is the same in both
    // bodies, hence the count of 2 below.
    EXPECT_TRUE(Holds(lines, "<text>Łódź, dn. 15/04/2012</text>"));
    EXPECT_TRUE(Holds(lines, "<text>Łódź, dn. 15.04.2012</text>"));
    EXPECT_EQ(std::ranges::count_if(lines, [](const std::string& line) {
                  return line.find(">WEZWANIE DO ZAPŁATY nr WEZ/1/04/2012<") != std::string::npos;
              }),
              2);
}

// Two records join the fixture's own: FV/2/2012 is overdue but deleted, FV/3/2012 falls due on 20
// April, five days after the issue.
TEST_F(ReminderScriptTest, AHiddenNumberLeavesTheTitleBareAndDeletedRecordsAreNeitherWrittenNorCounted)
{
    reminder.Header<"hide_serial_no">().SetValue(true);
    AddRecord("FV/2/2012", Date(2012, 1, 25), 200, 0, Date(2012, 2, 1), 0.13).SetDeleted(true);
    AddRecord("FV/3/2012", Date(2012, 4, 1), 300, 0, Date(2012, 4, 20), 0.13);
    const std::vector<std::string> lines = Make();
    EXPECT_TRUE(Holds(lines, ">WEZWANIE DO ZAPŁATY</text>"));
    EXPECT_FALSE(Holds(lines, "FV/2/2012"));
    // The third invoice is not yet due: written with 0 days, out of the principal.
    EXPECT_TRUE(Holds(lines, "<tcell>2</tcell><tcell>FV/3/2012</tcell>"));
    EXPECT_TRUE(Holds(lines, "<tcell>20.04.2012</tcell><tcell>0</tcell>"));
    EXPECT_TRUE(Holds(lines, "Łącznie zaległe należności główne: 750,00 zł"));
}

} // namespace
