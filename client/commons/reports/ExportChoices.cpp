/*
 * Works out the choices of the export windows from plain values passed in, without touching a
 * window. TOfferedColumns is the one piece with state: it compares the columns from OfferedColumns
 * with those of the previous call. SaveEnabled relies on TrimmedFileName, so the button and the
 * name finally used agree on what counts as empty.
 */
#include "client/commons/reports/ExportChoices.h"

#include <algorithm>

namespace Clientcommons {

std::vector<std::uint32_t> OfferedColumns(const std::vector<std::uint32_t>& resultColumns,
                                          const std::set<std::uint32_t>& hidden)
{
    std::vector<std::uint32_t> offered;
    std::ranges::copy_if(resultColumns, std::back_inserter(offered),
                         [&](std::uint32_t id) { return !hidden.contains(id); });
    return offered;
}

bool TOfferedColumns::Changed(const std::vector<std::uint32_t>& offered)
{
    // As a set, the columns compare equal in another order too. FLast starts empty, so a first
    // call with no columns reports no change.
    std::set<std::uint32_t> now(offered.begin(), offered.end());
    const bool changed = now != FLast;
    FLast = std::move(now);
    return changed;
}

std::string TrimmedFileName(std::string_view typed)
{
    const auto first = typed.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = typed.find_last_not_of(" \t");
    return std::string(typed.substr(first, last - first + 1));
}

bool SaveEnabled(int checkedColumns, std::string_view typedFileName)
{
    return checkedColumns > 0 && !TrimmedFileName(typedFileName).empty();
}

bool PrintEnabled(int checkedColumns)
{
    return checkedColumns > 0;
}

std::optional<char> CsvSeparator(TCsvSeparatorChoice choice, std::u32string_view other)
{
    switch (choice) {
    case TCsvSeparatorChoice::Tabulator:
        return '\t';
    case TCsvSeparatorChoice::Semicolon:
        return ';';
    case TCsvSeparatorChoice::Comma:
        return ',';
    case TCsvSeparatorChoice::Other:
        break;
    }
    if (other.empty()) {
        return ',';
    }
    // Checked before the cast to char, which would otherwise cut a larger code point down to an
    // unrelated byte.
    if (other.front() > 0x7F) {
        return std::nullopt;
    }
    return static_cast<char>(other.front());
}

char CsvDecimalSeparator(int item)
{
    return item == 0 ? ',' : '.';
}

} // namespace Clientcommons
