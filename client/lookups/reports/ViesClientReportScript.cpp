#include "client/lookups/reports/ViesClientReportScript.h"

#include "client/lookups/reports/ReportWords.h"
#include "shared/printouts/markup/StrForRender.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/foundation/text/StrUtils.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/foundation/values/DbValueUtils.h"

namespace Clientlookups {

namespace {

constexpr const char* ScriptSection = "VIESCLIENTREPORTSCRIPT";

struct TParagraph
{
    const char* tag;
    const char* key;
    std::string argument;
};

} // namespace

TViesClientReportScript::TViesClientReportScript(const Docoutput::TSheetSizeSource& sheets)
    : TDocRendererScriptBase(sheets)
{
}

void TViesClientReportScript::Make(std::vector<std::string>& output)
{
    output.clear();
    FOutput = &output;
    SetMetrics();
    FTitle = Velmocommons::GTL_LngStrW(ScriptSection, "Title");
    FFontName = "Arial";
    FBaseFontSize = 10;
    FInterline = 150;
    FStyles.insert(FStyles.end(),
                   {R"(<class name="h1" textalign="center" fontbold="on" fontsize="12pt" margin-bottom="1ln" />)",
                    R"(<class name="valid" fontbold="on" />)", R"(<class name="important" fontbold="on" />)"});
    GenerateHeader();
    output.push_back("<div class=\"h1\">" + Docoutput::StrForRenderW(Velmocommons::AnsiUpperText(FTitle)) + "</div>");
    const TViesReport& report = *Report;
    const TParagraph paragraphs[] = {
        {R"(<p class="important">)", "CountryCode", report.countrycode},
        {R"(<p class="important">)", "VatNumber", report.vatnumber},
        {R"(<p class="valid">)", "Valid", YesNoWord(report.valid)},
        {"<p>", "Name", report.TraderName()},
        {"<p>", "Address", Velmocommons::ReplaceLineBreaks(report.TraderAddress(), " ")},
        {"<p>", "RequestIdentifier", report.requestidentifier},
        {"<p>", "RequestDate", Velmocommons::DateTimeToSqlText(report.requestdate)},
        {"<p>", "RequesterCountryCode", report.requestercountrycode},
        {"<p>", "RequesterVatNumber", report.requestervatnumber},
        {"<p>", "CreationTime", Velmocommons::DateTimeToSqlText(Velmocommons::Now())},
    };
    for (const TParagraph& paragraph : paragraphs) {
        output.push_back(paragraph.tag +
                         Docoutput::StrForRenderW(Velmocommons::GTL_LngStrW(ScriptSection, paragraph.key,
                                                                            paragraph.argument)) +
                         "</p>");
    }
    output.push_back("<p>" + Docoutput::StrForRenderW(Velmocommons::GTL_LngStrW(ScriptSection, "Processor",
                                                                               ReportProcessorText())) +
                     "</p>");
    GenerateFooter();
}

} // namespace Clientlookups
