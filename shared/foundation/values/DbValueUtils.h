#pragma once

#include "shared/foundation/dates/DateTimeCore.h"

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

// Always "-" and ":", whatever the regional settings; EConvertError outside the years 1..9999.
std::string DateToSqlText(TDateTime value);     // yyyy-mm-dd
std::string TimeToSqlText(TDateTime value);     // hh:nn:ss
std::string DateTimeToSqlText(TDateTime value); // yyyy-mm-dd hh:nn:ss
// 0 when the text is not such a value (the readers also take "hh:nn" and "yyyy-mm-dd hh:nn"; the
// date is trimmed, the others not). Never raise.
TDateTime SqlTextToDate(std::string_view text);
TDateTime SqlTextToTime(std::string_view text);
TDateTime SqlTextToDateTime(std::string_view text);

// "." as the decimal point, no grouping. decimals < 0: shortest form that reads back exactly
// (possibly with an exponent); otherwise that many decimals of the value's 15 significant digits,
// halves away from zero. EConvertError for NaN and infinities.
std::string FloatToSqlText(double value, int decimals);
// C "%f" style of the exact double: six decimals when decimals < 0. EConvertError as above.
std::string FloatToFormatText(double value, int decimals);
// The same text appended.
void AppendFloatFormatText(std::string& text, double value, int decimals);
// Exact reading of [-]digits[.digits][e[+-]digits]; 0 for an empty text, EConvertError for any
// other text and for a number beyond the range of doubles.
double SqlTextToFloat(std::string_view text);

// -1, 0 or 1; an empty text sorts first; texts of different lengths compare equal.
int CompareDateTexts(std::string_view a, std::string_view b);
// Below, equal to or above 0 as a sorts before, with or after b, by the column type's own order;
// 0 for types without one (blobs, bytes, words).
int CompareSqlValues(std::string_view a, std::string_view b, int columnType);

} // namespace Velmocommons
