/*
 * Turns the fields of a query result into text for CSV and spreadsheet export. The column type
 * picks the conversion, and types without one fall back to the text shown on screen. CSV cells
 * follow the chosen date pattern and decimal separator, while spreadsheet cells use one fixed date
 * pattern. CsvLine then joins finished cell texts into a line.
 */
#include "client/commons/reports/ExportTexts.h"

#include "shared/datacore/requests/SelectResult.h"
#include "shared/foundation/dates/DateFormat.h"

#include <charconv>
#include <cmath>

namespace Clientcommons {

namespace {

// Dates and date-times also count as empty when their value is 0. A time of 0 is midnight, a real
// value, so time columns go by the field alone.
bool IsEmptyMoment(const Datacore::TSelectField& field, std::uint32_t columnType)
{
    if (field.IsEmpty()) {
        return true;
    }
    switch (columnType) {
    case ColumnTypeDate:
        return field.AsDate() == 0;
    case ColumnTypeDateTime:
        return field.AsDateTime() == 0;
    default:
        return false;
    }
}

std::string FormatMoment(std::string_view pattern, Velmocommons::TDateTime value)
{
    // The chosen pattern is written as it reads: "/" stays "/".
    Velmocommons::TFormatSettings literal;
    literal.dateSeparator = "/";
    return Velmocommons::FormatDateTime(pattern, value, literal);
}

} // namespace

// Infinity and NaN become empty text. Finite values get no exponent and no digit grouping.
std::string FloatToExportText(double value, char decimalSeparator)
{
    if (!std::isfinite(value)) {
        return {};
    }
    // Fixed notation reaches 309 digits before the point and 1074 after it at most.
    char buffer[1200];
    // Without a precision, to_chars writes the fewest digits that read back as the same double, so
    // 0.1 gives "0.1". It ignores the locale, so the point is the one character to replace below.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    std::string text(buffer, error == std::errc{} ? end : buffer);
    // Negative zero would otherwise reach the file with its sign.
    if (text == "-0") {
        text = "0";
    }
    for (char& c : text) {
        if (c == '.') {
            c = decimalSeparator;
        }
    }
    return text;
}

std::string CsvCellText(const Datacore::TSelectField& field, std::uint32_t columnType,
                        const std::string& shownText, const TCsvCellFormat& format)
{
    switch (columnType) {
    case ColumnTypeDouble:
    case ColumnTypeCurrency:
        return field.IsEmpty() ? std::string{} : FloatToExportText(field.AsFloat(), format.DecimalSeparator);
    // The date part follows the user's pattern, the time part is fixed. In these patterns "nn" is
    // minutes, as "mm" is the month.
    case ColumnTypeDateTime:
        return IsEmptyMoment(field, columnType)
                   ? std::string{}
                   : FormatMoment(format.DateFormat, field.AsDateTime()) + " " +
                         FormatMoment("hh:nn:ss.zzz", field.AsDateTime());
    case ColumnTypeDate:
        return IsEmptyMoment(field, columnType) ? std::string{} : FormatMoment(format.DateFormat, field.AsDate());
    case ColumnTypeTime:
        return field.IsEmpty() ? std::string{} : FormatMoment("hh:nn:ss.zzz", field.AsTime());
    case ColumnTypeBoolean:
        return field.AsBoolean() ? "1" : "0";
    default:
        return shownText;
    }
}

std::string CsvLine(const std::vector<std::string>& values, char separator,
                    Velmocommons::TCharsetCode charset)
{
    std::vector<std::string> encoded;
    encoded.reserve(values.size());
    for (const std::string& value : values) {
        // Values are converted to the target charset first, so the CSV encoding and the separator
        // work on the bytes that end up in the file.
        encoded.push_back(Velmocommons::ConvertFromUnicode(value, charset));
    }
    std::string line;
    Velmocommons::CSVEncodeValues(encoded, line, separator);
    return line;
}

std::string SpreadsheetCellText(const Datacore::TSelectField& field, std::uint32_t columnType,
                                const std::string& shownText)
{
    switch (columnType) {
    case ColumnTypeDateTime:
    case ColumnTypeDate:
    case ColumnTypeTime: {
        if (IsEmptyMoment(field, columnType)) {
            return {};
        }
        // Reads the field by its own column type, then formats the three kinds with one pattern,
        // so a date also carries a time part and a time a date part.
        const Velmocommons::TDateTime value = columnType == ColumnTypeDate   ? field.AsDate()
                                              : columnType == ColumnTypeTime ? field.AsTime()
                                                                             : field.AsDateTime();
        return FormatMoment("yyyy-mm-dd'T'hh:nn:ss.zzz", value);
    }
    case ColumnTypeBoolean:
    case ColumnTypeInteger:
    case ColumnTypeUnsigned:
    case ColumnTypeDouble:
    case ColumnTypeCurrency:
        // Numbers and booleans pass on the field's own text instead of shownText, so display
        // formatting stays out of the cell.
        return field.GetText();
    default:
        return shownText;
    }
}

} // namespace Clientcommons
