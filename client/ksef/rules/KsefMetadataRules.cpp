/*
 * Builds a listed invoice's verification link and derives the list's commands, report title key
 * and export name, all from arguments alone. The link takes two steps: QueryLinkBase picks the
 * base by the query's mode, and MetadataVerificationLink appends the cleaned pieces, an empty
 * result from the first giving an empty link.
 */
#include "client/ksef/rules/KsefMetadataRules.h"

#include "client/ksef/rules/KsefEntryRules.h"

#include <array>

namespace Ksefrules {

namespace {

// Empty text counts as not being digits.
bool IsDigits(std::string_view text)
{
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return !text.empty();
}

// "yyyy-mm-dd" as "dd-mm-yyyy"; empty for anything else.
std::string LinkDate(std::string_view date)
{
    // The size is tested first, so the indexes and substrings after it stay in range. Only the
    // shape is checked: "2026-99-99" would pass as "99-99-2026".
    if (date.size() != 10 || date[4] != '-' || date[7] != '-' || !IsDigits(date.substr(0, 4)) ||
        !IsDigits(date.substr(5, 2)) || !IsDigits(date.substr(8, 2))) {
        return {};
    }
    return std::string(date.substr(8, 2)) + "-" + std::string(date.substr(5, 2)) + "-" + std::string(date.substr(0, 4));
}

std::string UrlSafeHash(std::string_view hash)
{
    std::string safe;
    // Blanks around the hash go first, so that a trailing "=" is really last when the loop below
    // strips it: " a+b/c== " ends as "a-b_c".
    for (const char c : TakenIdentifier(hash)) {
        safe += c == '+' ? '-' : c == '/' ? '_' : c;
    }
    while (!safe.empty() && safe.back() == '=') {
        safe.pop_back();
    }
    return safe;
}

} // namespace

std::string QueryLinkBase(int queryMode, const TKsefQueryBases& bases)
{
    switch (queryMode) {
    case 1:
        return bases.demo;
    case 2:
        return bases.production;
    default:
        return {};
    }
}

std::string MetadataVerificationLink(std::string_view base, std::string_view sellerNip, std::string_view issueDate,
                                     std::string_view invoiceHash)
{
    const std::string date = LinkDate(issueDate);
    if (base.empty() || date.empty()) {
        return {};
    }
    return std::string(base) + "/invoice/" + DefaultContextIdentifier(sellerNip) + "/" + date + "/" +
           UrlSafeHash(invoiceHash);
}

TKsefMetadataControls KsefMetadataControls(bool rowSelected, int rowCount, bool linkBase)
{
    TKsefMetadataControls controls;
    controls.visualize = rowSelected;
    controls.links = rowSelected && linkBase;
    controls.exportSelected = rowSelected;
    controls.reports = rowCount > 0;
    return controls;
}

std::string_view ReportTitleKey(int subjectType)
{
    static constexpr std::array<std::string_view, 4> Keys{"ReportSubject1Title", "ReportSubject2Title",
                                                          "ReportSubject3Title", "ReportSubjectAuthorizedTitle"};
    // The range is tested before the cast, as a negative type would turn into a huge index. Types
    // out of range get the first title.
    return subjectType >= 0 && subjectType < 4 ? Keys[static_cast<std::size_t>(subjectType)] : Keys[0];
}

std::string ExportFileName(int month, int year, int subjectType)
{
    static constexpr std::array<std::string_view, 3> Suffixes{" Sprzedawca", " Nabywca", " Podmiot3"};
    const std::string_view suffix =
        subjectType >= 0 && subjectType < 3 ? Suffixes[static_cast<std::size_t>(subjectType)] : std::string_view();
    // std::to_string does not pad, so months 1 to 9 get their zero here: 3 becomes "03".
    return "Faktury KSeF " + std::string(month < 10 ? "0" : "") + std::to_string(month) + "." + std::to_string(year) +
           std::string(suffix) + ".zip";
}

} // namespace Ksefrules
