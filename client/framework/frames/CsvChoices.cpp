/*
 * Holds the fixed tables behind the CSV drop-downs and translates between row, code and text. The
 * row is the array index throughout, so reordering a table reorders the list that the frames build
 * from it. Rows outside a table are answered with a default instead of an error.
 */
#include "client/framework/frames/CsvChoices.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace Velmocommons {

namespace {

constexpr std::array<std::string_view, DateFormatCount> Patterns = {
    "DD-MM-YYYY", "MM-DD-YYYY", "DD-MM-YY", "MM-DD-YY", "YYYY-MM-DD", "YY-MM-DD",
    "DD/MM/YYYY", "MM/DD/YYYY", "DD/MM/YY", "MM/DD/YY", "YYYY/MM/DD", "YY/MM/DD",
    "DD.MM.YYYY", "MM.DD.YYYY", "DD.MM.YY", "MM.DD.YY", "YYYY.MM.DD", "YY.MM.DD",
    "DDMMYYYY",   "MMDDYYYY",   "DDMMYY",   "MMDDYY",   "YYYYMMDD",   "YYMMDD"};

struct TCharset
{
    std::string_view text;
    std::int32_t code;
};

// The rows are not in code order: row 2 has code 15 and row 17 has code 11, so a row must never be
// used as a code. Too few entries would still compile and leave empty rows with code 0 at the end.
constexpr std::array<TCharset, CharsetCount> Charsets = {{
    {"ISO-8859-1 (zachodnie)", 1},
    {"ISO-8859-2 (Europa Śr.)", 2},
    {"ISO-8859-3 (Europa Płd)", 15},
    {"ISO-8859-4 (Europa Płn)", 16},
    {"ISO-8859-5 (cyrylica)", 17},
    {"KOI8-R (rosyjski)", 13},
    {"KOI8-U (ukraiński)", 14},
    {"ISO-8859-6 (arabskie)", 18},
    {"ISO-8859-7 (grecki)", 19},
    {"ISO-8859-8-I (hebrajski)", 20},
    {"ISO-8859-9 (turecki)", 21},
    {"ISO-8859-10 (nordyckie)", 22},
    {"ISO-8859-11 (tajski)", 23},
    {"ISO-8859-13 (bałtyckie)", 24},
    {"ISO-8859-14 (celtyckie)", 25},
    {"ISO-8859-15 (zachodnie)", 26},
    {"ISO-8859-16", 27},
    {"Windows1250 (Europa Śr.)", 11},
    {"Windows1251 (cyrylica)", 10},
    {"Windows1252 (zachodnie)", 9},
    {"Windows1253 (grecki)", 8},
    {"Windows1254 (turecki)", 7},
    {"Windows1255 (hebrajski)", 6},
    {"Windows1256 (arabskie)", 5},
    {"Windows1257 (bałtyckie)", 4},
    {"Windows1258 (wietnamski)", 3},
    {"UTF-8 (wielojęzykowe)", Utf8Charset},
}};

bool InRange(int row, int count)
{
    return row >= 0 && row < count;
}

} // namespace

std::string DateFormatPattern(int row)
{
    // Row -1, a combo's "no choice", and row 24 both give "DD-MM-YYYY".
    return std::string(Patterns[static_cast<std::size_t>(InRange(row, DateFormatCount) ? row : 0)]);
}

std::string DateFormatRowText(int row)
{
    std::string text = DateFormatPattern(row);
    // Only the year letter changes, so "YY/MM/DD" becomes "RR/MM/DD"; this is for display, and
    // DateFormatPattern keeps the "Y".
    std::replace(text.begin(), text.end(), 'Y', 'R');
    return text;
}

std::int32_t CharsetCode(int row)
{
    return InRange(row, CharsetCount) ? Charsets[static_cast<std::size_t>(row)].code : Utf8Charset;
}

std::string CharsetRowText(int row)
{
    return InRange(row, CharsetCount) ? std::string(Charsets[static_cast<std::size_t>(row)].text)
                                      : std::string();
}

int CharsetRow(std::int32_t code)
{
    // The first match wins, so codes must stay unique for CharsetCode and CharsetRow to undo each
    // other: code 12 gives row 26, and row 26 gives 12.
    const auto found = std::find_if(Charsets.begin(), Charsets.end(),
                                    [code](const TCharset& charset) { return charset.code == code; });
    return found == Charsets.end() ? -1 : static_cast<int>(found - Charsets.begin());
}

} // namespace Velmocommons
