/*
 * Writes the report in the markup of the document renderer, for printing. Make sets the page and
 * font settings inherited from TDocRendererScriptBase, writes the header and title, lets
 * WriteVatRegisterContent call back the overridden methods for the content, and closes with the
 * footer. The callbacks append to the caller's vector through FOutput, so Make has to set it
 * before the content is written. Report must be set before Make.
 */
#include "client/lookups/reports/VatRegisterClientReportScript.h"

#include "client/lookups/reports/VatRegisterReportContent.h"
#include "shared/printouts/markup/StrForRender.h"
#include "shared/foundation/text/StrUtils.h"

namespace Clientlookups {

namespace {

// Used for all four sides of the page.
constexpr unsigned Margin = 15;

} // namespace

TVatRegisterClientReportScript::TVatRegisterClientReportScript(const Docoutput::TSheetSizeSource& sheets)
    : TDocRendererScriptBase(sheets)
{
}

void TVatRegisterClientReportScript::Make(std::vector<std::string>& output)
{
    // The output is emptied first, so lines the caller already had are lost; the HTML script
    // appends instead.
    output.clear();
    FOutput = &output;
    FMarginLeft = FMarginTop = FMarginRight = FMarginBottom = Margin;
    SetMetrics();
    FTitle = VatRegisterReportTitle(FullReport);
    FFontName = "Arial";
    FBaseFontSize = 10;
    FInterline = 150;
    // Added to the styles of the base class. The names are those used by the title, by Heading and
    // by the status rows.
    FStyles.insert(FStyles.end(),
                   {R"(<class name="h1" textalign="center" fontbold="on" fontsize="14pt" margin-bottom="1ln" />)",
                    R"(<class name="h2" fontbold="on" fontsize="11pt" margin-top="1ln" margin-bottom="0.5ln" />)",
                    R"(<class name="important" fontbold="on" />)", R"(<class name="status" fontbold="on" />)",
                    R"(<class name="status_yes" fontcolor="green" />)",
                    R"(<class name="status_no" fontcolor="red" />)"});
    GenerateHeader();
    // Upper-cased before escaping: the other way round, the letters inside an escape sequence
    // would be changed too.
    output.push_back("<div class=\"h1\">" + Docoutput::StrForRenderW(Velmocommons::AnsiUpperText(FTitle)) + "</div>");
    WriteVatRegisterContent(*Report, FullReport, *this);
    GenerateFooter();
}

void TVatRegisterClientReportScript::BeginTable()
{
    // The full report gives the captions 55% and leaves 45% for the values; the short one turns
    // this round. The second width is the rest to 100, so changing one number keeps the table
    // whole.
    const int first = FullReport ? 55 : 45;
    FOutput->push_back("<table><columns><col width=\"" + std::to_string(first) + "%\" /><col width=\"" +
                       std::to_string(100 - first) + "%\" /></columns>");
}

void TVatRegisterClientReportScript::EndTable()
{
    FOutput->emplace_back("</table>");
}

void TVatRegisterClientReportScript::MakeRow(std::string_view caption, std::string_view value,
                                             TVatRegisterRowStyles styles)
{
    // The value cell passes an empty base class to VatValueClasses, as this markup sets widths by
    // column and not by a class on the cell.
    FOutput->push_back("<trow class=\"" + VatRowClasses(styles) + "\"><tcell class=\"\"><p>" +
                       Docoutput::StrForRenderW(caption) + "</p></tcell><tcell class=\"" + VatValueClasses(styles, "") +
                       "\"><p>" + Docoutput::StrForRenderW(value) + "</p></tcell></trow>");
}

void TVatRegisterClientReportScript::Heading(std::string_view text, bool escape)
{
    // With escape false the text must already be valid markup, since it is put in unchanged.
    FOutput->push_back("<div class=\"h2\">" + (escape ? Docoutput::StrForRenderW(text) : std::string(text)) +
                       "</div>");
}

void TVatRegisterClientReportScript::EmptyList(std::string_view text)
{
    FOutput->push_back("<p>" + Docoutput::StrForRenderW(text) + "</p>");
}

void TVatRegisterClientReportScript::AccountList(const std::vector<std::string>& accounts)
{
    FOutput->emplace_back(
        R"(<table><columns><col width="5%" textalign="right"/><col width="3%" /><col width="95%" /></columns>)");
    for (std::size_t i = 0; i < accounts.size(); ++i) {
        // The table has no numbering of its own, so the number is written out from the index: the
        // first account gets "1.". The empty middle cell keeps it apart from the account.
        FOutput->push_back("<trow><tcell><p>" + std::to_string(i + 1) + ".</p></tcell><tcell /><tcell><p>" +
                           Docoutput::StrForRenderW(accounts[i]) + "</p></tcell></trow>");
    }
    FOutput->emplace_back("</table>");
}

void TVatRegisterClientReportScript::Persons(std::string_view heading, const std::vector<TVatRegisterPerson>& persons,
                                             std::string_view emptyText)
{
    // The heading comes first in both cases, so an empty group shows its title followed by
    // emptyText.
    Heading(heading, true);
    if (persons.empty()) {
        EmptyList(emptyText);
        return;
    }
    for (std::size_t i = 0; i < persons.size(); ++i) {
        // Each person gets a separate table; the empty first column indents the rows under the
        // heading.
        FOutput->emplace_back(R"(<table><columns><col width="5%" /><col width="30%" /><col width="65%" /></columns>)");
        if (i > 0) {
            // A blank row sets a person apart from the one before. The first needs none, as the h2
            // style already leaves half a line below the heading.
            FOutput->emplace_back("<trow><tcell /><tcell><p></p></tcell><tcell><p></p></tcell></trow>");
        }
        for (const TVatRegisterPersonRow& row : persons[i]) {
            FOutput->push_back("<trow><tcell /><tcell><p>" + Docoutput::StrForRenderW(row.caption) +
                               "</p></tcell><tcell><p>" + Docoutput::StrForRenderW(row.value) +
                               "</p></tcell></trow>");
        }
        FOutput->emplace_back("</table>");
    }
}

} // namespace Clientlookups
