#pragma once

#include "shared/foundation/text/StrConv.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Datacore {
class TSelectField;
} // namespace Datacore

// The texts a list's rows become in CSV files and in spreadsheets, free of Qt. Any thread.
namespace Clientcommons {

// Select-result column types the exports treat apart.
inline constexpr std::uint32_t ColumnTypeBoolean = 1;
inline constexpr std::uint32_t ColumnTypeInteger = 2;
inline constexpr std::uint32_t ColumnTypeUnsigned = 3;
inline constexpr std::uint32_t ColumnTypeDouble = 4;
inline constexpr std::uint32_t ColumnTypeCurrency = 5;
inline constexpr std::uint32_t ColumnTypeDateTime = 7;
inline constexpr std::uint32_t ColumnTypeDate = 8;
inline constexpr std::uint32_t ColumnTypeTime = 9;

// The shortest text that reads back as the number, in fixed notation (0.00001, never 1e-05), with
// the given decimal separator.
std::string FloatToExportText(double value, char decimalSeparator);

struct TCsvCellFormat
{
    char DecimalSeparator = '.';
    // Date letters of FormatDateTime.
    std::string DateFormat = "yyyy-mm-dd";
};

// The CSV text of one value (UTF-8): numbers through FloatToExportText, dates by the format, times
// with milliseconds, Booleans as 1 or 0, others as shown. An empty date or time stays empty.
std::string CsvCellText(const Datacore::TSelectField& field, std::uint32_t columnType,
                        const std::string& shownText, const TCsvCellFormat& format);

// One CSV line of the values in the charset; the separator is an ASCII character.
std::string CsvLine(const std::vector<std::string>& values, char separator,
                    Velmocommons::TCharsetCode charset);

// A spreadsheet cell: dates, times and date-times as "yyyy-mm-ddThh:nn:ss.zzz" (empty for none),
// numbers and flags as the server sent them, others as shown.
std::string SpreadsheetCellText(const Datacore::TSelectField& field, std::uint32_t columnType,
                                const std::string& shownText);

} // namespace Clientcommons
