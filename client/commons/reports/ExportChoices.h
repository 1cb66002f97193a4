#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// What the report export windows decide, free of Qt: the columns they offer, when their column
// boxes are built again, when they may end with Save or Print, the target file's name as taken,
// and the CSV separators. Any thread.
namespace Clientcommons {

// The result's columns (ids, in result order) that are not hidden: hidden ones are never offered.
std::vector<std::uint32_t> OfferedColumns(const std::vector<std::uint32_t>& resultColumns,
                                          const std::set<std::uint32_t>& hidden);

// The offered columns of the last build, so that the boxes (and the user's check states) stay while
// the same columns are offered.
class TOfferedColumns
{
public:
    // Whether offered differs from the last build's; either way offered becomes the last build's.
    bool Changed(const std::vector<std::uint32_t>& offered);

private:
    std::set<std::uint32_t> FLast;
};

// The file name as typed, without the spaces around it.
std::string TrimmedFileName(std::string_view typed);

// A file window's Save: some column checked and a file name that is not only spaces.
bool SaveEnabled(int checkedColumns, std::string_view typedFileName);
// The print window's Print and Preview: some column checked.
bool PrintEnabled(int checkedColumns);

enum class TCsvSeparatorChoice { Tabulator, Semicolon, Comma, Other };

// The column separator: tab, ";", ",", or the first character typed for Other ("," when none). A
// typed character outside ASCII gives none: a CSV separator is one ASCII byte.
std::optional<char> CsvSeparator(TCsvSeparatorChoice choice, std::u32string_view other);
// "," for the first item of the decimal separator list, "." for any other.
char CsvDecimalSeparator(int item);

} // namespace Clientcommons
