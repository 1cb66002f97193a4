#include "shared/foundation/dates/DateUtils.h"

#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/dates/DateFormat.h"
#include "shared/foundation/settings/FormatSettings.h"
#include "shared/foundation/text/Utf8.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>
#include <functional>
#include <limits>
#include <string_view>
#include <vector>

namespace Velmocommons {

namespace {

constexpr std::int64_t TimeLineDay = 86400000;
constexpr std::int64_t FirstDay = -693593; // 0001-01-01
constexpr std::int64_t LastDay = 2958465;  // 9999-12-31
constexpr std::int64_t UnixEpochDay = 25569;

constexpr std::string_view NumbersSection = "Numbers";

std::int64_t FloorDiv(std::int64_t a, std::int64_t b)
{
    const std::int64_t quotient = a / b;
    return quotient * b > a ? quotient - 1 : quotient;
}

std::int64_t TimeOfDay(TDateTime value)
{
    const TTimeParts time = DecodeTime(value);
    return ((time.hour * 60LL + time.minute) * 60 + time.second) * 1000 + time.millisecond;
}

// Milliseconds since 1899-12-30 00:00 on a plain time line; TDateTime runs its fraction backwards
// before that day, so arithmetic goes through this form.
std::int64_t ToTimeLine(TDateTime value)
{
    const TDateParts date = DecodeDate(value);
    const auto day = static_cast<std::int64_t>(*TryEncodeDate(date.year, date.month, date.day));
    return day * TimeLineDay + TimeOfDay(value);
}

std::optional<TDateTime> FromTimeLine(std::int64_t milliseconds)
{
    const std::int64_t day = FloorDiv(milliseconds, TimeLineDay);
    if (day < FirstDay || day > LastDay)
        return std::nullopt;
    const double time =
        static_cast<double>(milliseconds - day * TimeLineDay) / static_cast<double>(TimeLineDay);
    const auto date = static_cast<double>(day);
    return day >= 0 ? date + time : date - time;
}

[[noreturn]] void RaiseOutOfRange()
{
    throw EConvertError("The date is outside the range from year 1 to year 9999.");
}

TDateTime RequireInRange(std::optional<TDateTime> value)
{
    if (!value)
        RaiseOutOfRange();
    return *value;
}

// Seconds since 1970-01-01 UTC of a time-line value, and the local zone's offset at such a second.
std::int64_t UnixSeconds(std::int64_t timeLine)
{
    return FloorDiv(timeLine, 1000) - UnixEpochDay * 86400;
}

std::int64_t LocalOffsetSeconds(std::int64_t unixSeconds)
{
    const auto seconds = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr)
        throw EConvertError("The local time zone cannot convert this date.");
    return local.tm_gmtoff;
}

char LowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The first character of a format that is none of the field letters (in either case).
std::string SeparatorOf(std::string_view format, std::string_view letters)
{
    for (std::size_t at = 0; at < format.size();) {
        const std::size_t length = DecodeUtf8(format, at).length;
        if (length > 1 || letters.find(LowerAscii(format[at])) == std::string_view::npos)
            return std::string(format.substr(at, length));
        at += length;
    }
    return {};
}

bool NamesMonths(std::string_view format)
{
    std::size_t run = 0;
    for (const char c : format) {
        run = LowerAscii(c) == 'm' ? run + 1 : 0;
        if (run == 4)
            return true;
    }
    return false;
}

std::vector<std::string> TranslatedMonthNames()
{
    std::vector<std::string> names;
    for (int month = 0; month < 12; ++month)
        names.push_back(GTL_GetListItem2(NumbersSection, "Months", month));
    return names;
}

} // namespace

std::string DateToLongText(TDateTime value, bool monthAndYear)
{
    if (value == 0)
        return {};
    if (monthAndYear) {
        const TDateParts date = DecodeDate(value);
        return GTL_GetListItem2(NumbersSection, "Months", date.month - 1) + " " + std::to_string(date.year);
    }
    const std::string format = GTL_LngStr(NumbersSection, "DateFormat");
    if (format.empty())
        return {};
    TFormatSettings fs;
    fs.dateSeparator = SeparatorOf(format, "dmy");
    fs.timeSeparator.clear();
    fs.shortDateFormat = format;
    fs.longTimeFormat.clear();
    // A translator may spell the month out; its names are the translation's own.
    return FormatDateTime(format, value, fs,
                          NamesMonths(format) ? TranslatedMonthNames() : std::vector<std::string>{});
}

std::string TimeToLongText(TDateTime value)
{
    if (value == 0)
        return {};
    const std::string format = GTL_LngStr(NumbersSection, "TimeFormat");
    if (format.empty())
        return {};
    TFormatSettings fs;
    fs.dateSeparator.clear();
    fs.timeSeparator = SeparatorOf(format, "hnsz");
    fs.shortDateFormat.clear();
    fs.longTimeFormat = format;
    return FormatDateTime(format, value, fs);
}

std::string DateTimeToLongText(TDateTime value)
{
    return DateToLongText(value) + " " + TimeToLongText(value);
}

TDateTime StartOfMonth(TDateTime value)
{
    const TDateParts date = DecodeDate(value);
    return *TryEncodeDate(date.year, date.month, 1);
}

TDateTime EndOfMonth(TDateTime value)
{
    const TDateParts date = DecodeDate(value);
    return *TryEncodeDate(date.year, date.month, DaysInMonth(date.year, date.month));
}

TDateTime IncMonth(TDateTime value, int months)
{
    const TDateParts date = DecodeDate(value);
    const std::int64_t monthIndex = date.year * 12LL + date.month - 1 + months;
    const std::int64_t year = FloorDiv(monthIndex, 12);
    const int month = static_cast<int>(monthIndex - year * 12) + 1;
    if (year < 1 || year > 9999)
        RaiseOutOfRange();
    const int y = static_cast<int>(year);
    const TDateTime day = *TryEncodeDate(y, month, std::min(date.day, DaysInMonth(y, month)));
    return IncMilliSecond(day, TimeOfDay(value));
}

std::optional<TDateTime> TryIncMilliSecond(TDateTime value, std::int64_t milliseconds)
{
    return FromTimeLine(ToTimeLine(value) + milliseconds);
}

TDateTime IncMilliSecond(TDateTime value, std::int64_t milliseconds)
{
    return RequireInRange(TryIncMilliSecond(value, milliseconds));
}

TDateTime NowUtc()
{
    const auto sinceEpoch = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::system_clock::now().time_since_epoch());
    return RequireInRange(FromTimeLine(sinceEpoch.count() + UnixEpochDay * TimeLineDay));
}

namespace {

// NaN: not fixed.
std::atomic<TDateTime> FixedMoment{std::numeric_limits<TDateTime>::quiet_NaN()};

} // namespace

TDateTime Now()
{
    const TDateTime fixed = FixedMoment.load();
    return std::isnan(fixed) ? UtcToLocal(NowUtc()) : fixed;
}

void FixNow(std::optional<TDateTime> moment)
{
    FixedMoment.store(moment ? *moment : std::numeric_limits<TDateTime>::quiet_NaN());
}

std::optional<TDateTime> FixedNow()
{
    const TDateTime fixed = FixedMoment.load();
    return std::isnan(fixed) ? std::nullopt : std::optional<TDateTime>(fixed);
}

TDateTime UtcToLocal(TDateTime utc)
{
    const std::int64_t timeLine = ToTimeLine(utc);
    return RequireInRange(FromTimeLine(timeLine + LocalOffsetSeconds(UnixSeconds(timeLine)) * 1000));
}

TDateTime LocalToUtc(TDateTime local)
{
    const std::int64_t timeLine = ToTimeLine(local);
    const std::int64_t seconds = UnixSeconds(timeLine);
    // The zone's offsets a day either side; no zone changes its offset twice within two days.
    std::array<std::int64_t, 2> offsets = {LocalOffsetSeconds(seconds - 86400),
                                           LocalOffsetSeconds(seconds + 86400)};
    const std::int64_t offsetBefore = offsets[0];
    // The larger offset gives the earlier instant.
    std::sort(offsets.begin(), offsets.end(), std::greater<>());
    for (const std::int64_t offset : offsets)
        if (LocalOffsetSeconds(seconds - offset) == offset)
            return RequireInRange(FromTimeLine(timeLine - offset * 1000));
    return RequireInRange(FromTimeLine(timeLine - offsetBefore * 1000));
}

} // namespace Velmocommons
