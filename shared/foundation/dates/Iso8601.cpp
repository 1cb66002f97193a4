#include "shared/foundation/dates/Iso8601.h"

#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/foundation/text/Utf8.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

namespace Velmocommons {

namespace {

constexpr std::int64_t IsoDayMilliseconds = 86400000;
constexpr int Unreadable = -1;

bool IsDigit(char32_t c)
{
    return c >= U'0' && c <= U'9';
}

// The field's digits; other characters are skipped. A minus sign makes the field unreadable rather
// than a number of the wrong sign.
int ReadField(std::u32string_view text, std::size_t at, std::size_t length)
{
    int value = 0;
    for (const char32_t c : text.substr(std::min(at, text.size()), length)) {
        if (c == U'-')
            return Unreadable;
        if (IsDigit(c))
            value = value * 10 + static_cast<int>(c - U'0');
    }
    return value;
}

std::uint16_t Unsigned(int field)
{
    return field == Unreadable ? std::numeric_limits<std::uint16_t>::max()
                               : static_cast<std::uint16_t>(field);
}

std::int16_t Signed(int field, bool negative)
{
    if (field == Unreadable)
        return std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(negative ? -field : field);
}

std::u32string CodePoints(std::string_view text)
{
    std::u32string result;
    for (std::size_t at = 0; at < text.size();) {
        const Utf8CodePoint c = DecodeUtf8(text, at);
        result += c.value;
        at += c.length;
    }
    return result;
}

std::optional<TDateTime> PartsToDateTime(const Iso8601Parts& parts)
{
    const std::optional<TDateTime> date = TryEncodeDate(parts.Year, parts.Month, parts.Day);
    const std::optional<TDateTime> time =
        TryEncodeTime(parts.Hour, parts.Minute, parts.Second, parts.Millisecond);
    if (!date || !time || std::abs(parts.OffsetHours) > 23 || std::abs(parts.OffsetMinutes) > 59)
        return std::nullopt;
    std::int64_t milliseconds = std::llround(*time * static_cast<double>(IsoDayMilliseconds));
    if (!parts.IsUtc)
        milliseconds -= parts.OffsetHours * 3600000LL + parts.OffsetMinutes * 60000LL;
    return TryIncMilliSecond(*date, milliseconds);
}

} // namespace

void ParseIso8601Parts(std::string_view text, Iso8601Parts& parts)
{
    const std::u32string chars = CodePoints(text);
    parts = Iso8601Parts{};
    parts.Year = Unsigned(ReadField(chars, 0, 4));
    parts.Month = Unsigned(ReadField(chars, 5, 2));
    parts.Day = Unsigned(ReadField(chars, 8, 2));
    parts.Hour = Unsigned(ReadField(chars, 11, 2));
    parts.Minute = Unsigned(ReadField(chars, 14, 2));

    auto at = [&chars](std::size_t pos) { return pos < chars.size() ? chars[pos] : U'\0'; };
    auto isZone = [](char32_t c) { return c == U'Z' || c == U'+' || c == U'-'; };
    std::size_t zone = 16; // a time written without its seconds
    if (!isZone(at(16))) {
        parts.Second = Unsigned(ReadField(chars, 17, 2));
        zone = 19;
        if (at(19) == U'.' || at(19) == U',') {
            int millisecond = 0;
            int scale = 100;
            for (zone = 20; IsDigit(at(zone)); ++zone) {
                millisecond += static_cast<int>(at(zone) - U'0') * scale;
                scale /= 10;
            }
            parts.Millisecond = static_cast<std::uint16_t>(millisecond);
        }
    }
    const char32_t designator = at(zone);
    if (designator == U'Z') {
        parts.IsUtc = true;
    } else if (designator == U'+' || designator == U'-') {
        const bool negative = designator == U'-';
        // "+hh:mm" and the basic form "+hhmm".
        const std::size_t minutesAt = IsDigit(at(zone + 3)) ? zone + 3 : zone + 4;
        parts.OffsetHours = Signed(ReadField(chars, zone + 1, 2), negative);
        parts.OffsetMinutes = Signed(ReadField(chars, minutesAt, 2), negative);
    }
}

bool TryIso8601PartsToDateTime(Iso8601Parts parts, TDateTime& value)
{
    const std::optional<TDateTime> result = PartsToDateTime(parts);
    if (result)
        value = *result;
    return result.has_value();
}

TDateTime Iso8601PartsToDateTime(Iso8601Parts parts)
{
    const std::optional<TDateTime> result = PartsToDateTime(parts);
    if (!result)
        throw EConvertError("The date and time " + DateTimeToIso8601(parts) + " is not valid.");
    return *result;
}

bool TryIso8601ToDateTime(std::string_view text, TDateTime& value)
{
    Iso8601Parts parts;
    ParseIso8601Parts(text, parts);
    return TryIso8601PartsToDateTime(parts, value);
}

bool TryIso8601ToDateTime(std::string_view text, TDateTime& value, bool& isUtc, std::int16_t& offsetHours,
                          std::int16_t& offsetMinutes)
{
    Iso8601Parts parts;
    ParseIso8601Parts(text, parts);
    isUtc = parts.IsUtc;
    offsetHours = parts.OffsetHours;
    offsetMinutes = parts.OffsetMinutes;
    return TryIso8601PartsToDateTime(parts, value);
}

TDateTime Iso8601ToDateTime(std::string_view text)
{
    TDateTime value = 0;
    if (!TryIso8601ToDateTime(text, value))
        throw EConvertError("\"" + std::string(text) + "\" is not a valid date and time.");
    return value;
}

void DecodeDateTimeParts(TDateTime value, Iso8601Parts& parts)
{
    const TDateParts date = DecodeDate(value);
    const TTimeParts time = DecodeTime(value);
    parts = Iso8601Parts{};
    parts.Year = static_cast<std::uint16_t>(date.year);
    parts.Month = static_cast<std::uint16_t>(date.month);
    parts.Day = static_cast<std::uint16_t>(date.day);
    parts.Hour = static_cast<std::uint16_t>(time.hour);
    parts.Minute = static_cast<std::uint16_t>(time.minute);
    parts.Second = static_cast<std::uint16_t>(time.second);
    parts.Millisecond = static_cast<std::uint16_t>(time.millisecond);
}

std::string DateTimeToIso8601(Iso8601Parts parts)
{
    std::string text;
    text += Utf8PadLeft(std::to_string(parts.Year), 4, U'0');
    text += '-';
    text += Utf8PadLeft(std::to_string(parts.Month), 2, U'0');
    text += '-';
    text += Utf8PadLeft(std::to_string(parts.Day), 2, U'0');
    text += 'T';
    text += Utf8PadLeft(std::to_string(parts.Hour), 2, U'0');
    text += ':';
    text += Utf8PadLeft(std::to_string(parts.Minute), 2, U'0');
    text += ':';
    text += Utf8PadLeft(std::to_string(parts.Second), 2, U'0');
    text += '.';
    text += Utf8PadLeft(std::to_string(parts.Millisecond), 3, U'0');
    if (parts.IsUtc) {
        text += 'Z';
    } else if (parts.OffsetHours != 0 || parts.OffsetMinutes != 0) {
        // Either field carries the sign, so that "-00:30" keeps it.
        text += parts.OffsetHours < 0 || parts.OffsetMinutes < 0 ? '-' : '+';
        text += Utf8PadLeft(std::to_string(std::abs(parts.OffsetHours)), 2, U'0');
        text += ':';
        text += Utf8PadLeft(std::to_string(std::abs(parts.OffsetMinutes)), 2, U'0');
    }
    return text;
}

} // namespace Velmocommons
