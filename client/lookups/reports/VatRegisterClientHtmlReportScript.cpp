/*
 * Writes the report as the lines of one HTML page. Make puts down the head, the styles and the
 * title, then hands itself to WriteVatRegisterContent, which decides the content and calls back
 * the overridden methods for tables, headings, lists and persons. Those methods append to the
 * caller's vector through FOutput, so they work just while Make is running. Report must be set
 * before Make.
 */
#include "client/lookups/reports/VatRegisterClientHtmlReportScript.h"

#include "client/lookups/reports/VatRegisterReportContent.h"
#include "shared/printouts/markup/StrForRender.h"

namespace Clientlookups {

namespace {

// Copied line by line between the style tags. The name and value columns share the width as 55%
// and 45%, and the person classes remove the numbers from the list that Persons writes.
constexpr const char* PageStyles[] = {
    "body {font-family: Arial; font-size:10pt}",
    "p {font-size:10pt; margin: 4pt 0 4pt 0}",
    "li {font-size:10pt; margin-top: 4pt; margin-bottom: 4pt; padding-top: 0; padding-bottom: 0}",
    "ul, ol {font-size:10pt; margin-top: 0; margin-bottom: 0; padding-top: 0; padding-bottom: 0}",
    "ul.person, ol.person, li.person {list-style:none}",
    "h1 {font-size:16pt; margin: 8pt 0 12pt 0}",
    "h2 {font-size:12pt; margin: 16pt 0 6pt 0}",
    ".important {font-weight: bold}",
    ".status {font-weight: bold}",
    ".status_yes {color: green}",
    ".status_no {color: red}",
    ".value {width: 45%}",
    ".name {width: 55%}",
    "td {padding: 0}",
    "table {border-collapse:collapse; width: 100%; margin: 0; font-size: 10pt}",
};

std::string Escaped(std::string_view text)
{
    return Docoutput::StrForRenderW(text);
}

} // namespace

void TVatRegisterClientHtmlReportScript::Make(std::vector<std::string>& output)
{
    // Gives the callbacks their target for the length of this call; it is reset at the end so that
    // no pointer to the caller's vector stays behind.
    FOutput = &output;
    const std::string title = VatRegisterReportTitle(FullReport);
    output.insert(output.end(), {"<html>", "<head>",
                                 R"(<meta http-equiv="Content-type" content="text/html; charset=utf-8" />)",
                                 "<title>" + Escaped(title) + "</title>", "</head>", "<style>"});
    output.insert(output.end(), std::begin(PageStyles), std::end(PageStyles));
    output.insert(output.end(), {"</style>", "<body>", "<h1>" + Escaped(title) + "</h1>"});
    // Passing *this as the form works here because the private base is accessible inside the
    // class; outside code cannot make that conversion.
    WriteVatRegisterContent(*Report, FullReport, *this);
    output.insert(output.end(), {"</body>", "</html>"});
    FOutput = nullptr;
}

void TVatRegisterClientHtmlReportScript::BeginTable()
{
    FOutput->emplace_back("<table>");
}

void TVatRegisterClientHtmlReportScript::EndTable()
{
    FOutput->emplace_back("</table>");
}

void TVatRegisterClientHtmlReportScript::MakeRow(std::string_view caption, std::string_view value,
                                                 TVatRegisterRowStyles styles)
{
    // The row's styles go to two places, the classes of the row and those of the value cell.
    // Caption and value are plain text and are escaped here, so the caller must not escape them
    // first.
    FOutput->push_back("<tr class=\"" + VatRowClasses(styles) + "\"><td class=\"name\"><p>" + Escaped(caption) +
                       "</p></td><td class=\"" + VatValueClasses(styles, "value") + "\"><p>" + Escaped(value) +
                       "</p></td></tr>");
}

// With escape false the text goes into the page as markup, so the caller answers for its being
// well formed.
void TVatRegisterClientHtmlReportScript::Heading(std::string_view text, bool escape)
{
    FOutput->push_back("<h2>" + (escape ? Escaped(text) : std::string(text)) + "</h2>");
}

void TVatRegisterClientHtmlReportScript::EmptyList(std::string_view text)
{
    FOutput->push_back("<p>" + Escaped(text) + "</p>");
}

void TVatRegisterClientHtmlReportScript::AccountList(const std::vector<std::string>& accounts)
{
    // An ordered list, so the browser numbers the accounts.
    FOutput->emplace_back("<ol>");
    for (const std::string& account : accounts) {
        FOutput->push_back("<li>" + Escaped(account) + "</li>");
    }
    FOutput->emplace_back("</ol>");
}

void TVatRegisterClientHtmlReportScript::Persons(std::string_view heading,
                                                 const std::vector<TVatRegisterPerson>& persons,
                                                 std::string_view emptyText)
{
    // The heading is written even when there is nobody to list, so the reader sees which group the
    // empty text belongs to.
    Heading(heading, true);
    if (persons.empty()) {
        EmptyList(emptyText);
        return;
    }
    FOutput->emplace_back(R"(<ol class="person">)");
    for (const TVatRegisterPerson& person : persons) {
        // Each person is a list item with its own table, one row for each caption and value.
        FOutput->emplace_back(R"(<li class="person"><table>)");
        for (const TVatRegisterPersonRow& row : person) {
            FOutput->push_back("<tr><td><p>" + Escaped(row.caption) + "</p></td><td><p>" + Escaped(row.value) +
                               "</p></td></tr>");
        }
        FOutput->emplace_back("</table></li>");
    }
    FOutput->emplace_back("</ol>");
}

} // namespace Clientlookups
