#pragma once

#include "foundation/DateTimeCore.h"

#include <string>
#include <string_view>

namespace Velmocommons {

// Fixed, locale-free text forms of values on the wire, in SQL and in files.

// Column type codes of typed properties.
enum TColumnType : int {
    ctBoolean = 1,
    ctInteger = 2,
    ctUnsignedInteger = 3,
    ctDouble = 4,
    ctCurrency = 5,
    ctVarchar = 6,
    ctDateTime = 7,
    ctDate = 8,
    ctTime = 9,
    ctText = 10,
    ctBlob = 11,
    ctByte = 13,
    ctWord = 14,
};

// Binary data is held in std::string as bytes.
std::string StreamToHexText(std::string_view bytes);
// Empty for a text of odd length; a character that is no hex digit counts as 0.
std::string HexTextToStream(std::string_view hex);

std::string DateToSqlText(TDateTime value);     // yyyy-mm-dd
std::string TimeToSqlText(TDateTime value);     // hh:nn:ss
std::string DateTimeToSqlText(TDateTime value); // yyyy-mm-dd hh:nn:ss
// 0 when the text is not such a value.
TDateTime SqlTextToDate(std::string_view text);
TDateTime SqlTextToTime(std::string_view text);
TDateTime SqlTextToDateTime(std::string_view text);

// "." as the decimal point, no grouping. decimals < 0: shortest form that reads back exactly.
std::string FloatToSqlText(double value, int decimals);
// C "%f" style: six decimals when decimals < 0.
std::string FloatToFormatText(double value, int decimals);
double SqlTextToFloat(std::string_view text);

int CompareDateTexts(std::string_view a, std::string_view b);
int CompareSqlValues(std::string_view a, std::string_view b, int columnType);

} // namespace Velmocommons
