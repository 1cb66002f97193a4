// The VIES report's markup in the English shell: the title upper-cased, the names of the check that
// was made, the address on one line, escaping.
#include "client/lookups/reports/ReportWords.h"
#include "client/lookups/reports/ViesClientReportScript.h"
#include "client/render/scripts/SheetSizeSource.h"
#include "shared/foundation/dates/DateTimeCore.h"
#include "testsupport/client/GuiTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace Clientlookups;

class ViesReportScript : public testing::Test
{
protected:
    void SetUp() override
    {
        GuiTest::UseClientLanguages(1);
        report.countrycode = "DE";
        report.vatnumber = "123456789";
        report.requestercountrycode = "PL";
        report.requestervatnumber = "5260250995";
        report.requestdate = *Velmocommons::TryEncodeDate(2024, 1, 31);
        report.name = "PLAIN & <NAME>";
        report.address = "PLAIN ADDRESS";
        report.tradername = "MÜLLER & SÖHNE";
        report.traderaddress = "HAUPTSTR. 1\r\n10115 BERLIN\nLF";
        report.requestidentifier = "WAPI1";
    }
    void TearDown() override { GuiTest::UseClientLanguages(0); }

    std::vector<std::string> Make()
    {
        Docoutput::TFixedSheetSizeSource sheets;
        TViesClientReportScript script(sheets);
        script.Report = &report;
        std::vector<std::string> lines;
        script.Make(lines);
        return lines;
    }

    TViesReport report;
};

TEST_F(ViesReportScript, WritesOneParagraphPerFact)
{
    struct TCase
    {
        bool approxmode;
        bool valid;
        std::string name;
        std::string address;
        std::string verdict;
    };
    const TCase cases[] = {
        {true, true, "MÜLLER &amp; SÖHNE", "HAUPTSTR. 1 10115 BERLIN&#10;LF", "YES"},
        {false, false, "PLAIN &amp; &lt;NAME&gt;", "PLAIN ADDRESS", "NO"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.approxmode);
        report.approxmode = c.approxmode;
        report.valid = c.valid;
        const std::vector<std::string> lines = Make();
        ASSERT_EQ(lines.size(), 20u);
        EXPECT_EQ(lines[0], "<document><head><title>Raport VIES</title>");
        EXPECT_EQ(lines[1], "<style>");
        EXPECT_EQ(lines[2], R"(<class name="h1" textalign="center" fontbold="on" fontsize="12pt" margin-bottom="1ln" />)");
        EXPECT_NE(lines[6].find("padding-left=\"25mm\""), std::string::npos) << lines[6];
        const std::vector<std::string> body(lines.begin() + 7, lines.begin() + 17);
        const std::vector<std::string> expected = {
            "<div class=\"h1\">RAPORT VIES</div>",
            R"(<p class="important">Member state: DE</p>)",
            R"(<p class="important">VAT number: 123456789</p>)",
            R"(<p class="valid">Valid: )" + c.verdict + "</p>",
            "<p>Trader&apos;s name: " + c.name + "</p>",
            "<p>Trader&apos;s address: " + c.address + "</p>",
            "<p>Request id: WAPI1</p>",
            "<p>Request date: 2024-01-31 00:00:00</p>",
            "<p>Requester&apos;s member state: PL</p>",
            "<p>Requester&apos;s VAT number: 5260250995</p>"};
        EXPECT_EQ(body, expected);
        EXPECT_TRUE(lines[17].starts_with("<p>Report printed on: 20")) << lines[17];
        EXPECT_EQ(lines.back(), "</body></document>");
    }
}

TEST_F(ViesReportScript, TheLastParagraphNamesWhatPrintedIt)
{
    const std::vector<std::string> lines = Make();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "<p>Report printed by: " + ReportProcessorText() + "</p>");
}

} // namespace
