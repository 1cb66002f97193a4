#include "server/framework/db/DbValueConversions.h"

#include "shared/datacore/properties/ObjectProperty.h"
#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/foundation/numbers/NumUtils.h"
#include "shared/foundation/settings/FormatSettings.h"
#include "shared/foundation/values/DbValueUtils.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Velmoserver {

namespace {

constexpr std::int64_t SecondsPerDay = 86400;
constexpr std::int64_t UnixEpochDay = 25569; // 1970-01-01 as a TDateTime
// Beyond the years 1 to 9999 either way, and small enough to count in milliseconds.
constexpr std::int64_t SecondsLimit = 4000000 * SecondsPerDay;

// The first and the last second of the years 1 to 9999.
constexpr std::int64_t FirstSecond = -62135596800;
constexpr std::int64_t LastSecond = 253402300799;

// The value that the column text of seconds reads as: the day (its number as the text's date
// encodes it) and, with the time, the time of day as the text's time encodes it, away from the day
// before day 0 as the text's reader counts it; without writing and reading the text.
// EConvertError outside the years 1 to 9999.
Velmocommons::TDateTime CalendarValueOfSeconds(std::int64_t seconds, bool withTime)
{
    if (seconds < FirstSecond || seconds > LastSecond) {
        return UnixSecondsToDateTime(seconds); // which refuses it
    }
    // Rounded down, also before 1970.
    const std::int64_t days = seconds / SecondsPerDay - (seconds % SecondsPerDay < 0 ? 1 : 0);
    const auto day = static_cast<Velmocommons::TDateTime>(days + UnixEpochDay);
    if (!withTime) {
        return day;
    }
    const auto second = static_cast<int>(seconds - days * SecondsPerDay);
    const Velmocommons::TDateTime time =
        *Velmocommons::TryEncodeTime(second / 3600, second % 3600 / 60, second % 60);
    return day < 0 ? day - time : day + time;
}

std::int64_t ColumnSeconds(std::string_view text)
{
    // Column texts are written without regional separators.
    return Velmocommons::TextToInt64(text, Velmocommons::TFormatSettings());
}

} // namespace

std::string PropertyToColumnText(const Datacore::TObjectProperty& property)
{
    switch (property.GetType()) {
    case Velmocommons::ctDateTime:
        return std::to_string(DateTimeToUnixSeconds(Velmocommons::SqlTextToDateTime(property.AsString())));
    case Velmocommons::ctDate:
        return std::to_string(DateTimeToUnixSeconds(Velmocommons::SqlTextToDate(property.AsString())));
    case Velmocommons::ctTime:
        return std::to_string(SecondsOfDay(Velmocommons::SqlTextToTime(property.AsString())));
    default:
        return property.AsUtf8();
    }
}

std::string PropertyToSqlText(const Datacore::TObjectProperty& property)
{
    return EscapeSqlQuotes(PropertyToColumnText(property));
}

void PropertyFromSqlText(Datacore::TObjectProperty& property, std::string_view text)
{
    switch (property.GetType()) {
    case Velmocommons::ctDateTime:
    case Velmocommons::ctDate:
    case Velmocommons::ctTime:
        PropertyFromSqlNumber(property, ColumnSeconds(text));
        break;
    default:
        property.SetAsUtf8(text);
    }
}

void PropertyFromSqlNumber(Datacore::TObjectProperty& property, std::int64_t number)
{
    switch (property.GetType()) {
    case Velmocommons::ctDateTime:
        property.SetPropertyValue(Datacore::TDateTimeValue{CalendarValueOfSeconds(number, true)});
        break;
    case Velmocommons::ctDate:
        property.SetPropertyValue(Datacore::TDateTimeValue{CalendarValueOfSeconds(number, false)});
        break;
    case Velmocommons::ctTime:
        property.SetAsString(Velmocommons::TimeToSqlText(TimeFromSecondsOfDay(number)));
        break;
    case Velmocommons::ctBoolean:
    case Velmocommons::ctInteger:
    case Velmocommons::ctUnsignedInteger:
    case Velmocommons::ctByte:
    case Velmocommons::ctWord:
        // These take a number as they take its text: the low bits that fit, or whether it is 0.
        property.SetPropertyValue(number);
        break;
    default:
        property.SetAsUtf8(std::to_string(number));
    }
}

bool PropertyFromSqlReal(Datacore::TObjectProperty& property, double number)
{
    const int type = property.GetType();
    if ((type != Velmocommons::ctDouble && type != Velmocommons::ctCurrency) || !std::isfinite(number)) {
        return false;
    }
    // SQLite writes a negative zero as "0.0".
    return property.SetPropertyValue(number == 0 ? 0.0 : number);
}

std::int64_t DateTimeToUnixSeconds(Velmocommons::TDateTime value)
{
    // One split, not a calendar date's decoding and encoding: a restore converts every date it reads.
    const Velmocommons::TDayAndTime split = Velmocommons::SplitDateTime(value);
    return (split.day - UnixEpochDay) * SecondsPerDay + split.millisecond / 1000;
}

Velmocommons::TDateTime UnixSecondsToDateTime(std::int64_t seconds)
{
    const std::optional<Velmocommons::TDateTime> value =
        seconds > -SecondsLimit && seconds < SecondsLimit
            ? Velmocommons::TryIncMilliSecond(static_cast<Velmocommons::TDateTime>(UnixEpochDay),
                                              seconds * 1000)
            : std::nullopt;
    if (!value) {
        throw Velmocommons::EConvertError("The time " + std::to_string(seconds) +
                                          " is outside the range from year 1 to year 9999.");
    }
    return *value;
}

std::int64_t NowAsUnixSeconds()
{
    return DateTimeToUnixSeconds(Velmocommons::Now());
}

std::int64_t SecondsOfDay(Velmocommons::TDateTime value)
{
    return Velmocommons::SplitDateTime(value).millisecond / 1000;
}

Velmocommons::TDateTime TimeFromSecondsOfDay(std::int64_t seconds)
{
    if (seconds < 0) {
        return 0;
    }
    const auto clamped = static_cast<int>(std::min<std::int64_t>(seconds, SecondsPerDay - 1));
    return *Velmocommons::TryEncodeTime(clamped / 3600, clamped % 3600 / 60, clamped % 60);
}

std::string EscapeSqlQuotes(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        escaped += c;
        if (c == '\'') {
            escaped += '\'';
        }
    }
    return escaped;
}

} // namespace Velmoserver
