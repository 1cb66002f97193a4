// The VAT payer register report in its two forms, line by line in the English shell: the basic and
// the full markup, the HTML page, escaping, status emphasis and the status line's date.
#include "client/lookups/reports/ReportWords.h"
#include "client/lookups/reports/VatRegisterClientHtmlReportScript.h"
#include "client/lookups/reports/VatRegisterClientReportScript.h"
#include "client/render/scripts/SheetSizeSource.h"
#include "shared/foundation/dates/DateTimeCore.h"
#include "testsupport/client/GuiTestSupport.h"

#include <jansson.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace Clientlookups;
using Vatentities::TVatRegisterReport;

const std::string SubjectJson = R"({"name":"ŁĄKA & <SYN>","nip":"5260250995","statusVat":"Zwolniony","regon":"012345678",)"
                            R"("pesel":null,"krs":"0000012345","residenceAddress":"UL. DŁUGA 1, 00-001 WARSZAWA",)"
                            R"("workingAddress":"UL. KRÓTKA 2, 00-002 WARSZAWA","registrationLegalDate":"2010-01-04",)"
                            R"("representatives":[{"companyName":null,"firstName":"JAN","lastName":"NOWAK","pesel":null,"nip":null},)"
                            R"({"companyName":null,"firstName":"ANNA","lastName":"KOWALSKA","pesel":null,"nip":null}],)"
                            R"("authorizedClerks":[],"partners":[],)"
                            R"("accountNumbers":["61109010140000071219812874"],"hasVirtualAccounts":true})";

class VatRegisterReportScripts : public testing::Test
{
protected:
    void SetUp() override
    {
        GuiTest::UseClientLanguages(1);
        json_error_t error;
        json_t* entities = json_loads(("[" + SubjectJson + "," + SubjectJson + "]").c_str(), 0, &error);
        ASSERT_NE(entities, nullptr) << error.text;
        report.Entities.ReadJson(entities, false);
        json_decref(entities);
        ASSERT_EQ(report.Entities.GetCount(), 2);
        report.Entities.GetItem(0)->Name = "NOT SHOWN";
        report.Entities.GetItem(1)->Selected = true;
        report.RequestId = "aBc-12";
        report.RequestDateTime = *Velmocommons::TryEncodeDate(2024, 1, 31) + 0.5;
        report.ReportingDate = *Velmocommons::TryEncodeDate(2023, 12, 29);
    }
    void TearDown() override { GuiTest::UseClientLanguages(0); }

    std::vector<std::string> Markup(bool full)
    {
        Docoutput::TFixedSheetSizeSource sheets;
        TVatRegisterClientReportScript script(sheets);
        script.FullReport = full;
        script.Report = &report;
        std::vector<std::string> lines{"left over"};
        script.Make(lines);
        return lines;
    }

    // The lines from the title to the last before the footer.
    static std::vector<std::string> Body(const std::vector<std::string>& lines)
    {
        const auto title = std::find_if(lines.begin(), lines.end(),
                                        [](const std::string& line) { return line.starts_with("<div class=\"h1\">"); });
        return {title, lines.end() - 1};
    }

    std::string ProcessorRow(const char* table = "trow", const char* cell = "tcell", const char* cells = "")
    {
        return std::string("<") + table + " class=\"\"><" + cell + " class=\"" + cells + "\"><p>Report printed by:</p></" +
               cell + "><" + cell + " class=\"" + (std::string(cells).empty() ? "" : "value") + "\"><p>" +
               ReportProcessorText() + "</p></" + cell + "></" + table + ">";
    }

    TVatRegisterReport report;
};

TEST_F(VatRegisterReportScripts, TheBasicMarkupShowsTheSelectedEntityDatedByTheReportingDate)
{
    const std::vector<std::string> lines = Markup(false);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines.front(), "<document><head><title>Basic report from VAT Entities Register</title>");
    EXPECT_EQ(lines[2], R"(<class name="h1" textalign="center" fontbold="on" fontsize="14pt" margin-bottom="1ln" />)");
    EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                           [](const std::string& line) { return line.find("padding-left=\"15mm\"") != std::string::npos; }),
              lines.end());
    EXPECT_EQ(lines.back(), "</body></document>");
    const std::vector<std::string> expected = {
        "<div class=\"h1\">BASIC REPORT FROM VAT ENTITIES REGISTER</div>",
        R"(<table><columns><col width="45%" /><col width="55%" /></columns>)",
        R"(<trow class="important"><tcell class=""><p>Name:</p></tcell><tcell class=""><p>ŁĄKA &amp; &lt;SYN&gt;</p></tcell></trow>)",
        R"(<trow class="important"><tcell class=""><p>NIP:</p></tcell><tcell class=""><p>5260250995</p></tcell></trow>)",
        R"(<trow class=""><tcell class=""><p>REGON:</p></tcell><tcell class=""><p>012345678</p></tcell></trow>)",
        R"(<trow class="status"><tcell class=""><p>Current status (2023-12-29):</p></tcell><tcell class="status_yes"><p>PASSIVE</p></tcell></trow>)",
        R"(<trow class=""><tcell class=""><p>Registration address:</p></tcell><tcell class=""><p>UL. DŁUGA 1, 00-001 WARSZAWA</p></tcell></trow>)",
        R"(<trow class=""><tcell class=""><p>Business address:</p></tcell><tcell class=""><p>UL. KRÓTKA 2, 00-002 WARSZAWA</p></tcell></trow>)",
        "</table>",
        R"(<table><columns><col width="45%" /><col width="55%" /></columns>)",
        R"(<trow class=""><tcell class=""><p>Request Id:</p></tcell><tcell class=""><p>aBc-12</p></tcell></trow>)",
        R"(<trow class=""><tcell class=""><p>Request date and time:</p></tcell><tcell class=""><p>2024-01-31 12:00:00</p></tcell></trow>)",
        R"(<trow class=""><tcell class=""><p>Reporting date:</p></tcell><tcell class=""><p>2023-12-29</p></tcell></trow>)",
        ProcessorRow(),
        "</table>"};
    EXPECT_EQ(Body(lines), expected);
}

TEST_F(VatRegisterReportScripts, TheFullMarkupAddsAccountsPersonsAndTheRequestHeading)
{
    report.Entities.GetItem(1)->StatusVat = 2;
    const std::vector<std::string> body = Body(Markup(true));
    const std::vector<std::string> expected = {
        "<div class=\"h1\">REPORT FROM VAT ENTITIES REGISTER</div>",
        R"(<table><columns><col width="55%" /><col width="45%" /></columns>)",
        R"(<trow class="important"><tcell class=""><p>Name:</p></tcell><tcell class=""><p>ŁĄKA &amp; &lt;SYN&gt;</p></tcell></trow>)",
        R"(<trow class="important"><tcell class=""><p>NIP:</p></tcell><tcell class=""><p>5260250995</p></tcell></trow>)",
        R"(<trow class="status"><tcell class=""><p>Current status (2023-12-29):</p></tcell><tcell class="status_no"><p>NOT REGISTERED</p></tcell></trow>)",
        R"(<trow class=""><tcell class=""><p>REGON:</p></tcell><tcell class=""><p>012345678</p></tcell></trow>)",
        R"(<trow class=""><tcell class=""><p>PESEL:</p></tcell><tcell class=""><p></p></tcell></trow>)",
        R"(<trow class=""><tcell class=""><p>KRS:</p></tcell><tcell class=""><p>0000012345</p></tcell></trow>)",
        R"(<trow class=""><tcell class=""><p>Registration address:</p></tcell><tcell class=""><p>UL. DŁUGA 1, 00-001 WARSZAWA</p></tcell></trow>)",
        R"(<trow class=""><tcell class=""><p>Business address:</p></tcell><tcell class=""><p>UL. KRÓTKA 2, 00-002 WARSZAWA</p></tcell></trow>)",
        R"(<trow class=""><tcell class=""><p>Registration as a VAT entity date:</p></tcell><tcell class=""><p>2010-01-04</p></tcell></trow>)",
        R"(<trow class=""><tcell class=""><p>Denial of registration as a VAT entity date:</p></tcell><tcell class=""><p></p></tcell></trow>)",
        R"(<trow class=""><tcell class=""><p>Legal basis of the registration denial:</p></tcell><tcell class=""><p></p></tcell></trow>)",
        R"(<trow class=""><tcell class=""><p>Restoration as a VAT entity date:</p></tcell><tcell class=""><p></p></tcell></trow>)",
        R"(<trow class=""><tcell class=""><p>Legal basis of the VAT entity restoration:</p></tcell><tcell class=""><p></p></tcell></trow>)",
        R"(<trow class=""><tcell class=""><p>Revocation as a VAT entity date:</p></tcell><tcell class=""><p></p></tcell></trow>)",
        R"(<trow class=""><tcell class=""><p>Legal basis of the registration revocation:</p></tcell><tcell class=""><p></p></tcell></trow>)",
        "</table>",
        R"(<div class="h2">Bank account numbers</div>)",
        R"(<table><columns><col width="5%" textalign="right"/><col width="3%" /><col width="95%" /></columns>)",
        "<trow><tcell><p>1.</p></tcell><tcell /><tcell><p>61 1090 1014 0000 0712 1981 2874</p></tcell></trow>",
        "</table>",
        R"(<table><columns><col width="55%" /><col width="45%" /></columns>)",
        R"(<trow class=""><tcell class=""><p>Has virtual accounts masks:</p></tcell><tcell class=""><p>YES</p></tcell></trow>)",
        "</table>",
        R"(<div class="h2">Representatives</div>)",
        R"(<table><columns><col width="5%" /><col width="30%" /><col width="65%" /></columns>)",
        "<trow><tcell /><tcell><p>Company</p></tcell><tcell><p></p></tcell></trow>",
        "<trow><tcell /><tcell><p>First name</p></tcell><tcell><p>JAN</p></tcell></trow>",
        "<trow><tcell /><tcell><p>Last name</p></tcell><tcell><p>NOWAK</p></tcell></trow>",
        "<trow><tcell /><tcell><p>NIP</p></tcell><tcell><p></p></tcell></trow>",
        "<trow><tcell /><tcell><p>PESEL</p></tcell><tcell><p></p></tcell></trow>",
        "</table>",
        R"(<table><columns><col width="5%" /><col width="30%" /><col width="65%" /></columns>)",
        "<trow><tcell /><tcell><p></p></tcell><tcell><p></p></tcell></trow>",
        "<trow><tcell /><tcell><p>Company</p></tcell><tcell><p></p></tcell></trow>",
        "<trow><tcell /><tcell><p>First name</p></tcell><tcell><p>ANNA</p></tcell></trow>",
        "<trow><tcell /><tcell><p>Last name</p></tcell><tcell><p>KOWALSKA</p></tcell></trow>",
        "<trow><tcell /><tcell><p>NIP</p></tcell><tcell><p></p></tcell></trow>",
        "<trow><tcell /><tcell><p>PESEL</p></tcell><tcell><p></p></tcell></trow>",
        "</table>",
        R"(<div class="h2">Authorized clerks</div>)",
        "<p>None or no data</p>",
        R"(<div class="h2">Partners</div>)",
        "<p>None or no data</p>",
        R"(<div class="h2">Request parameters</div>)",
        R"(<table><columns><col width="55%" /><col width="45%" /></columns>)",
        R"(<trow class=""><tcell class=""><p>Request Id:</p></tcell><tcell class=""><p>aBc-12</p></tcell></trow>)",
        R"(<trow class=""><tcell class=""><p>Request date and time:</p></tcell><tcell class=""><p>2024-01-31 12:00:00</p></tcell></trow>)",
        R"(<trow class=""><tcell class=""><p>Reporting date:</p></tcell><tcell class=""><p>2023-12-29</p></tcell></trow>)",
        ProcessorRow(),
        "</table>"};
    EXPECT_EQ(body, expected);
}

TEST_F(VatRegisterReportScripts, TheHtmlPageHasItsOwnStylesAndNoOutsideResources)
{
    report.Entities.GetItem(1)->AccountNumbers.Clear();
    TVatRegisterClientHtmlReportScript script;
    script.FullReport = true;
    script.Report = &report;
    std::vector<std::string> lines{"kept"};
    script.Make(lines);
    ASSERT_GT(lines.size(), 30u);
    EXPECT_EQ(lines[0], "kept") << "the page is appended";
    const std::vector<std::string> head = {
        "<html>", "<head>", R"(<meta http-equiv="Content-type" content="text/html; charset=utf-8" />)",
        "<title>Report from VAT Entities Register</title>", "</head>", "<style>",
        "body {font-family: Arial; font-size:10pt}"};
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.begin() + 8), head);
    const auto has = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
    EXPECT_TRUE(has("<h1>Report from VAT Entities Register</h1>"));
    EXPECT_TRUE(has(R"(<tr class="important"><td class="name"><p>Name:</p></td><td class="value"><p>ŁĄKA &amp; &lt;SYN&gt;</p></td></tr>)"));
    EXPECT_TRUE(has(R"(<tr class="status"><td class="name"><p>Current status (2023-12-29):</p></td><td class="value status_yes"><p>PASSIVE</p></td></tr>)"));
    EXPECT_TRUE(has(R"(<tr class=""><td class="name"><p>KRS:</p></td><td class="value"><p>0000012345</p></td></tr>)"));
    EXPECT_TRUE(has("<h2>Bank account numbers</h2>"));
    EXPECT_TRUE(has("<p>None or no data</p>"));
    EXPECT_TRUE(has(R"(<ol class="person">)"));
    EXPECT_TRUE(has(R"(<li class="person"><table>)"));
    EXPECT_TRUE(has("<tr><td><p>First name</p></td><td><p>ANNA</p></td></tr>"));
    EXPECT_TRUE(has(ProcessorRow("tr", "td", "name")));
    EXPECT_EQ(lines.back(), "</html>");
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("href"), std::string::npos) << line;
        EXPECT_EQ(line.find("src="), std::string::npos) << line;
    }
}

TEST_F(VatRegisterReportScripts, NothingSelectedWritesOnlyTheFrame)
{
    report.Entities.GetItem(1)->Selected = false;
    EXPECT_EQ(Body(Markup(false)), std::vector<std::string>{"<div class=\"h1\">BASIC REPORT FROM VAT ENTITIES REGISTER</div>"});
}

} // namespace
