#pragma once

#include "shared/foundation/text/StrConv.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmoserver {

class TPostArray;

// The text settings of one CSV import request (ActionImportCsv), handed to the import's hooks.
struct TCsvImportFormat
{
    char FieldSeparator = ',';
    char DecimalSeparator = ',';
    bool IncludesHeaders = false;
    // 1-based character positions of the first "YY", "MM" and "DD" in the upper-cased date layout;
    // 0 when the layout lacks one.
    std::int32_t YearPosition = 0;
    std::int32_t MonthPosition = 0;
    std::int32_t DayPosition = 0;
    // 4 when the layout holds "YYYY", otherwise 2.
    std::int32_t YearDigits = 2;
    // The character set of the CSV text's bytes.
    Velmocommons::TCharsetCode Charset = Velmocommons::CharsetUtf8;

    // Takes the positions from the layout (upper-cased; "YYYY-MM-DD" when empty).
    void SetDateLayout(std::string_view layout);
    // A date field rebuilt as year, "-", month, "-", day, each cut from the field at its position (a
    // position of 0 cuts from the start).
    std::string DateValue(std::string_view value) const;
    // A number field with each decimal separator made ".".
    std::string NumberValue(std::string_view value) const;
};

// The format of the request's fields "csvfieldseparator", "csvdecimalseparator", "csvdateformat",
// "csvincludesheaders" (their first character; "," and "YYYY-MM-DD" when absent or empty) and
// "csvcharset" (a character set's name as CodeToCharset gives it, in any letter case; UTF-8 when
// absent or empty). None for a separator that is not an ASCII character, which would cut UTF-8
// letters apart, and for an unknown character set.
std::optional<TCsvImportFormat> CsvImportFormatOf(const TPostArray& fields);

// What the import's first hook is told of the request.
struct TCsvImportParams
{
    std::uint32_t ObjectType = 0;
    std::int32_t ImportMode = 1;
    std::vector<std::uint32_t> Columns;
    std::vector<std::string> Lines;
    TCsvImportFormat Format;
};

// The text cut at every CR LF; what follows the last one is the last line (empty when the text
// ends with CR LF). A lone CR or LF stays inside its line.
std::vector<std::string> SplitCsvLines(std::string_view text);

// The lines of CSV bytes in the character set, as UTF-8 text.
struct TCsvText
{
    std::vector<std::string> Lines;
    // The first line (1-based) that is no text in the character set, whose bytes would become
    // U+FFFD; 0 when every line is.
    std::size_t InvalidLine = 0;
};
TCsvText DecodeCsvText(std::string_view bytes, Velmocommons::TCharsetCode charset);

} // namespace Velmoserver
