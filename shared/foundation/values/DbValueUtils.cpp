#include "shared/foundation/values/DbValueUtils.h"

#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/numbers/DecimalDigits.h"
#include "shared/foundation/numbers/NumUtils.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

namespace Velmocommons {

namespace {

// Wire texts never follow the user's settings.
const TFormatSettings& WireSettings()
{
    static const TFormatSettings settings{".", "", "-", ":", "yyyy-mm-dd", "hh:nn:ss"};
    return settings;
}

int HexNibble(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return 0;
}

void AppendPadded(std::string& text, int value, int width)
{
    char buffer[16];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    text.append(static_cast<std::size_t>(width - (written.ptr - buffer)), '0');
    text.append(buffer, written.ptr);
}

bool IsAscii(std::string_view text)
{
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

// A date or time field read as the integer reader keeps it ("1" and " 1" alike); nullopt when it
// holds no number.
std::optional<int> FieldValue(std::string_view field)
{
    const std::string kept = KeepIntegerChars(field);
    if (kept == "-")
        return std::nullopt;
    return kept.empty() ? 0 : TextToInt(kept, WireSettings());
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ')
        text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ')
        text.remove_suffix(1);
    return text;
}

// Positions count characters; a date text is ASCII, so any other character makes it no date.
std::optional<TDateTime> ReadSqlDate(std::string_view text)
{
    text = Trimmed(text);
    if (text.size() <= 9 || !IsAscii(text.substr(0, 10)))
        return std::nullopt;
    const auto year = FieldValue(text.substr(0, 4));
    const auto month = FieldValue(text.substr(5, 2));
    const auto day = FieldValue(text.substr(8, 2));
    if (!year || !month || !day)
        return std::nullopt;
    return TryEncodeDate(*year, *month, *day);
}

std::optional<TDateTime> ReadSqlTime(std::string_view text)
{
    if ((text.size() != 5 && text.size() != 8) || !IsAscii(text))
        return std::nullopt;
    const auto hour = FieldValue(text.substr(0, 2));
    const auto minute = FieldValue(text.substr(3, 2));
    const auto second = text.size() == 8 ? FieldValue(text.substr(6, 2)) : std::optional<int>(0);
    if (!hour || !minute || !second)
        return std::nullopt;
    return TryEncodeTime(*hour, *minute, *second);
}

std::optional<TDateTime> ReadSqlDateTime(std::string_view text)
{
    if ((text.size() != 10 && text.size() != 16 && text.size() != 19) || !IsAscii(text))
        return std::nullopt;
    const std::optional<TDateTime> date = ReadSqlDate(text.substr(0, 10));
    if (!date || text.size() == 10)
        return date;
    const std::optional<TDateTime> time = ReadSqlTime(text.substr(11));
    if (!time)
        return std::nullopt;
    // Before day 0 the time of day counts away from the day, as everywhere in TDateTime.
    return *date < 0 ? *date - *time : *date + *time;
}

// A value that orders date-times as the calendar does, also before day 0.
double ChronologicalKey(TDateTime value)
{
    const double day = std::trunc(value);
    return day + std::fabs(value - day);
}

template <typename T> int CompareValues(T a, T b)
{
    return (a > b) - (a < b);
}

// "-0.00" says nothing that "0.00" does not.
std::string_view WithoutNegativeZero(std::string_view text)
{
    if (text.starts_with('-') && text.find_first_of("123456789") == std::string_view::npos)
        text.remove_prefix(1);
    return text;
}

void RequireFinite(double value)
{
    if (!std::isfinite(value))
        throw EConvertError("A value that is not a finite number has no text form.");
}

// The fixed text of a double whose shortest text that reads back has no exponent and at most 15
// significant digits; none for any other. Such a shortest text is also the double's nearest
// decimal of 15 digits (every other one lies at least a digit's step away, more than half the
// double's own spacing), so the decimals are rounded on its digits as the 15-digit path rounds.
std::optional<std::string> FixedTextOfShortest(double value, int decimals)
{
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string_view text(buffer, static_cast<std::size_t>(written.ptr - buffer));
    if (text.find('e') != std::string_view::npos)
        return std::nullopt;
    const bool negative = text.starts_with('-');
    if (negative)
        text.remove_prefix(1);
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    // The digits without the point; leading zeros are not significant.
    char digits[40];
    std::size_t count = 0;
    for (const std::string_view part : {whole, fraction})
        for (const char c : part)
            digits[count++] = c;
    const std::size_t firstSignificant = std::string_view(digits, count).find_first_not_of('0');
    if (firstSignificant != std::string_view::npos && count - firstSignificant > 15)
        return std::nullopt;
    const std::size_t keptFraction = std::min(fraction.size(), static_cast<std::size_t>(decimals));
    std::size_t kept = whole.size() + keptFraction;
    if (keptFraction < fraction.size() && digits[kept] >= '5') {
        // Halves away from zero: add one to the kept digits, carrying through nines.
        std::size_t at = kept;
        while (at > 0 && digits[at - 1] == '9')
            digits[--at] = '0';
        if (at == 0) {
            std::memmove(digits + 1, digits, kept);
            digits[0] = '1';
            ++kept;
        } else {
            ++digits[at - 1];
        }
    }
    const std::size_t wholeDigits = kept - keptFraction;
    std::string result;
    result.reserve(kept + static_cast<std::size_t>(decimals) + 3);
    if (negative && std::string_view(digits, kept).find_first_not_of('0') != std::string_view::npos)
        result += '-';
    result.append(digits, wholeDigits);
    if (decimals > 0) {
        result += '.';
        result.append(digits + wholeDigits, keptFraction);
        result.append(static_cast<std::size_t>(decimals) - keptFraction, '0');
    }
    return result;
}

} // namespace

std::string StreamToHexText(std::string_view bytes)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        text += digits[byte >> 4];
        text += digits[byte & 0x0F];
    }
    return text;
}

std::string HexTextToStream(std::string_view hex)
{
    std::string bytes;
    if (hex.size() % 2 != 0)
        return bytes;
    bytes.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2)
        bytes += static_cast<char>(HexNibble(hex[i]) << 4 | HexNibble(hex[i + 1]));
    return bytes;
}

std::string DateToSqlText(TDateTime value)
{
    const TDateParts date = DecodeDate(value);
    std::string text;
    AppendPadded(text, date.year, 4);
    text += '-';
    AppendPadded(text, date.month, 2);
    text += '-';
    AppendPadded(text, date.day, 2);
    return text;
}

std::string TimeToSqlText(TDateTime value)
{
    const TTimeParts time = DecodeTime(value);
    std::string text;
    AppendPadded(text, time.hour, 2);
    text += ':';
    AppendPadded(text, time.minute, 2);
    text += ':';
    AppendPadded(text, time.second, 2);
    return text;
}

std::string DateTimeToSqlText(TDateTime value)
{
    return DateToSqlText(value) + " " + TimeToSqlText(value);
}

TDateTime SqlTextToDate(std::string_view text)
{
    return ReadSqlDate(text).value_or(0);
}

TDateTime SqlTextToTime(std::string_view text)
{
    return ReadSqlTime(text).value_or(0);
}

TDateTime SqlTextToDateTime(std::string_view text)
{
    return ReadSqlDateTime(text).value_or(0);
}

std::string FloatToSqlText(double value, int decimals)
{
    RequireFinite(value);
    if (decimals < 0) {
        char buffer[64];
        const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
        return std::string(WithoutNegativeZero(std::string_view(buffer, written.ptr)));
    }
    if (std::optional<std::string> text = FixedTextOfShortest(value, decimals))
        return *std::move(text);
    TDecimalDigits digits = TDecimalDigits::FromDouble(value, 15);
    digits.RoundTo(decimals);
    return digits.FixedText(decimals, ".");
}

std::string FloatToFormatText(double value, int decimals)
{
    std::string text;
    AppendFloatFormatText(text, value, decimals);
    return text;
}

void AppendFloatFormatText(std::string& text, double value, int decimals)
{
    RequireFinite(value);
    const int places = decimals < 0 ? 6 : decimals;
    // Fixed notation of a double can run to 309 digits before the point; the usual few decimals
    // fit on the stack, as object XML writes one such text for every floating column.
    const std::size_t size = 330 + static_cast<std::size_t>(places);
    std::array<char, 400> local;
    std::string large;
    char* begin = local.data();
    if (size > local.size()) {
        large.resize(size);
        begin = large.data();
    }
    const auto written = std::to_chars(begin, begin + size, value, std::chars_format::fixed, places);
    text.append(WithoutNegativeZero(std::string_view(begin, static_cast<std::size_t>(written.ptr - begin))));
}

double SqlTextToFloat(std::string_view text)
{
    const std::string_view number = Trimmed(text);
    if (number.empty())
        return 0;
    // from_chars takes no "+" and reads exactly; the grammar check keeps out "inf", "nan" and hex.
    std::string_view body = number;
    if (body.starts_with('-') || body.starts_with('+'))
        body.remove_prefix(1);
    const std::size_t exponentAt = body.find_first_of("eE");
    const std::string_view mantissa = body.substr(0, exponentAt);
    std::string_view exponent = exponentAt == std::string_view::npos ? "0" : body.substr(exponentAt + 1);
    if (exponent.starts_with('-') || exponent.starts_with('+'))
        exponent.remove_prefix(1);
    const std::size_t pointAt = mantissa.find('.');
    const bool wellFormed =
        mantissa.find_first_not_of("0123456789.") == std::string_view::npos &&
        mantissa.find_first_of("0123456789") != std::string_view::npos &&
        (pointAt == std::string_view::npos || mantissa.find('.', pointAt + 1) == std::string_view::npos) &&
        !exponent.empty() && exponent.find_first_not_of("0123456789") == std::string_view::npos;
    if (!wellFormed)
        throw EConvertError("\"" + std::string(text) + "\" is not a valid number.");
    const std::string_view parsed = number.starts_with('+') ? number.substr(1) : number;
    double value = 0;
    const auto [end, error] = std::from_chars(parsed.data(), parsed.data() + parsed.size(), value);
    if (error != std::errc() || end != parsed.data() + parsed.size())
        throw EConvertError("\"" + std::string(text) + "\" is outside the range of numbers.");
    return value;
}

int CompareDateTexts(std::string_view a, std::string_view b)
{
    if (a.empty() || b.empty())
        return CompareValues(!a.empty(), !b.empty());
    if (a.size() != b.size())
        return 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != '-' && a[i] != b[i])
            return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]) ? -1 : 1;
    return 0;
}

int CompareSqlValues(std::string_view a, std::string_view b, int columnType)
{
    switch (columnType) {
    case ctBoolean:
    case ctInteger:
    case ctUnsignedInteger:
        return CompareValues(TextToInt64(a, WireSettings()), TextToInt64(b, WireSettings()));
    case ctDouble:
    case ctCurrency:
        return CompareValues(SqlTextToFloat(a), SqlTextToFloat(b));
    case ctVarchar:
    case ctText:
    case 12: // the third text type has no name of its own
        return CompareValues(a.compare(b), 0);
    case ctDateTime:
        return CompareValues(ChronologicalKey(SqlTextToDateTime(a)), ChronologicalKey(SqlTextToDateTime(b)));
    case ctDate:
        return CompareDateTexts(a, b);
    case ctTime:
        return CompareValues(SqlTextToTime(a), SqlTextToTime(b));
    default:
        return 0;
    }
}

} // namespace Velmocommons
