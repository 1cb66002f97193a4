#pragma once

#include <cstdint>
#include <string>

// The fixed choices of the CSV windows, without widgets: the 24 date patterns in the order of the
// date format list, and the 27 character sets of the charset list with the numbers the text
// conversion functions understand (1, 2: ISO-8859-1, -2; 3..11: Windows 1258..1250; 12: UTF-8;
// 13, 14: KOI8-R, KOI8-U; 15..27: ISO-8859-3..-16 without -12). Row texts are Polish; the language
// shells replace them. Any thread.
namespace Velmocommons {

inline constexpr int DateFormatCount = 24;
inline constexpr int CharsetCount = 27;
inline constexpr std::int32_t Utf8Charset = 12;

// The pattern of a row ("DD-MM-YYYY"); row 0's for a row outside the list.
std::string DateFormatPattern(int row);
// The Polish row text: the pattern with "R" for the year ("DD-MM-RRRR").
std::string DateFormatRowText(int row);

// The code of a row; UTF-8 (12) for a row outside the list, as for no choice.
std::int32_t CharsetCode(int row);
std::string CharsetRowText(int row);
// The row of a code; -1 for a code no row has.
int CharsetRow(std::int32_t code);

} // namespace Velmocommons
