/*
 * Makes the CSV window's decisions as functions of their arguments, with no state kept between
 * calls. CheckExecute asks SeparatorOf about the separator, so the check and the byte itself
 * follow one rule. Replies about obligatory columns are parsed into ids, while a file's bytes are
 * split into lines without being decoded.
 */
#include "client/commons/csv/CsvExchangeRules.h"

#include "shared/foundation/text/StrUtils.h"

#include <algorithm>
#include <cctype>

namespace Clientcommons {

namespace {

constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";

// The result is a view into the caller's text and must not outlive it; a text of blanks gives an
// empty view.
std::string_view Trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool IsOk(std::string_view reply)
{
    // The length test comes first: it guards both index reads and rejects longer replies that
    // begin with OK.
    return reply.size() == 2 && std::toupper(static_cast<unsigned char>(reply[0])) == 'O' &&
           std::toupper(static_cast<unsigned char>(reply[1])) == 'K';
}

} // namespace

std::optional<char> SeparatorOf(TCsvSeparatorButton button, std::u32string_view other)
{
    switch (button) {
    case TCsvSeparatorButton::Tabulator:
        return '\t';
    case TCsvSeparatorButton::Comma:
        return ',';
    case TCsvSeparatorButton::Semicolon:
        return ';';
    case TCsvSeparatorButton::Other:
        break;
    }
    // Only the first character counts, so "|x" gives '|'. The limit of 0x7F keeps the cast below
    // from losing bits.
    if (other.empty() || other.front() > 0x7F)
        return std::nullopt;
    return static_cast<char>(other.front());
}

TCsvSeparatorButton ButtonOf(char separator)
{
    switch (separator) {
    case '\t':
        return TCsvSeparatorButton::Tabulator;
    case ',':
        return TCsvSeparatorButton::Comma;
    case ';':
        return TCsvSeparatorButton::Semicolon;
    default:
        return TCsvSeparatorButton::Other;
    }
}

TCsvRefusal CheckExecute(const TCsvExecuteChoices& choices)
{
    if (choices.CheckedColumns <= 0)
        return TCsvRefusal::NoColumn;
    if (!SeparatorOf(choices.Separator, choices.Other))
        return TCsvRefusal::NoSeparator;
    // Trimming serves the test alone: " a.csv " passes, and the name in choices stays as typed.
    if (Trimmed(choices.File).empty())
        return TCsvRefusal::NoFile;
    return TCsvRefusal::None;
}

unsigned ImportModeOf(int entry)
{
    // The range is tested on the signed value, before the cast, so -2 gives 0 instead of a huge
    // number; entry 2 gives 3.
    return entry >= 0 && entry <= 3 ? static_cast<unsigned>(entry) + 1 : 0;
}

TCsvControls ControlsFor(bool canImport, bool canExport, TCsvOperation chosen, int importModeEntry)
{
    TCsvControls controls;
    // When both or neither are possible the chosen operation stands; with neither, the choice is
    // disabled below.
    controls.Operation = canImport && !canExport ? TCsvOperation::Import
                         : canExport && !canImport ? TCsvOperation::Export
                                                   : chosen;
    controls.OperationEnabled = canImport && canExport;
    // Taken from the operation just decided, not from chosen, so a forced import also gets the
    // import's controls.
    const bool import = controls.Operation == TCsvOperation::Import;
    controls.ExportOptionsEnabled = !import;
    controls.ImportModeEnabled = import;
    // An entry above 3 passes through unchanged; ImportModeOf turns it into 0.
    controls.ImportModeEntry = !import ? -1 : importModeEntry < 0 ? 0 : importModeEntry;
    return controls;
}

std::optional<std::vector<std::uint32_t>> ObligatoryColumnsToTick(std::string_view reply,
                                                                  const std::vector<std::uint32_t>& selected)
{
    const std::string_view text = Trimmed(reply);
    if (IsOk(text))
        return std::nullopt;
    std::vector<std::uint32_t> obligatory;
    Velmocommons::SplitTextToNumbers(U';', text, obligatory);
    // Left in, a 0 would count as a missing column unless selected held a 0 too.
    std::erase(obligatory, 0U);
    const bool missing = std::ranges::any_of(
        obligatory, [&](std::uint32_t id) { return std::ranges::find(selected, id) == selected.end(); });
    // This also covers a reply without ids, as an empty list has nothing missing.
    if (!missing)
        return std::nullopt;
    return obligatory;
}

std::vector<std::string> SplitCsvLines(std::string_view bytes)
{
    if (bytes.size() > Utf8Bom.size() && bytes.starts_with(Utf8Bom))
        bytes.remove_prefix(Utf8Bom.size());
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n')
            continue;
        lines.emplace_back(bytes.substr(start, i - start));
        // CR LF is taken as one break. In "a\r\nb" the CR at 1 closes "a", the LF at 2 is skipped
        // and start becomes 3; without the skip an empty line would follow "a".
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // After a final break start equals the size, which substr allows, and the last line is empty.
    // The result therefore has at least one line.
    lines.emplace_back(bytes.substr(start));
    return lines;
}

} // namespace Clientcommons
