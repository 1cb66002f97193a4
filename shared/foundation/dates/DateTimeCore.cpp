#include "shared/foundation/dates/DateTimeCore.h"

#include "shared/foundation/application/Exceptions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace Velmocommons {

namespace {

constexpr std::int64_t MillisecondsPerDay = 86400000;
// Days from 0001-01-01 to 1899-12-30.
constexpr std::int64_t DayZeroOffset = 693594;
constexpr int DaysPer400Years = 146097;
constexpr int DaysPer100Years = 36524;
constexpr int DaysPer4Years = 1461;

int DayOfYear(int year, int month, int day)
{
    for (int m = 1; m < month; ++m)
        day += DaysInMonth(year, m);
    return day;
}

} // namespace

TDayAndTime SplitDateTime(TDateTime value)
{
    constexpr std::int64_t FirstDay = -693593; // 0001-01-01
    constexpr std::int64_t LastDay = 2958465;  // 9999-12-31
    if (std::isfinite(value) && std::fabs(value) < 1e7) {
        const std::int64_t total = std::llround(value * static_cast<double>(MillisecondsPerDay));
        const TDayAndTime result{total / MillisecondsPerDay, std::llabs(total % MillisecondsPerDay)};
        if (result.day >= FirstDay && result.day <= LastDay)
            return result;
    }
    throw EConvertError("The date is outside the range from year 1 to year 9999.");
}

bool IsLeapYear(int year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DaysInMonth(int year, int month)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

std::optional<TDateTime> TryEncodeDate(int year, int month, int day)
{
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
        return std::nullopt;
    const std::int64_t before = year - 1;
    const std::int64_t days =
        before * 365 + before / 4 - before / 100 + before / 400 + DayOfYear(year, month, day) - DayZeroOffset;
    return static_cast<TDateTime>(days);
}

std::optional<TDateTime> TryEncodeTime(int hour, int minute, int second, int millisecond)
{
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999)
        return std::nullopt;
    const std::int64_t total = ((hour * 60LL + minute) * 60 + second) * 1000 + millisecond;
    return static_cast<TDateTime>(total) / static_cast<TDateTime>(MillisecondsPerDay);
}

TDateParts DecodeDate(TDateTime value)
{
    // Days since 0001-01-01, split into 400-, 100-, 4- and 1-year cycles.
    int days = static_cast<int>(SplitDateTime(value).day + DayZeroOffset - 1);
    TDateParts parts;
    parts.year = 1 + days / DaysPer400Years * 400;
    days %= DaysPer400Years;
    const int centuries = std::min(days / DaysPer100Years, 3);
    parts.year += centuries * 100;
    days -= centuries * DaysPer100Years;
    parts.year += days / DaysPer4Years * 4;
    days %= DaysPer4Years;
    const int years = std::min(days / 365, 3);
    parts.year += years;
    days -= years * 365;
    parts.month = 1;
    while (days >= DaysInMonth(parts.year, parts.month)) {
        days -= DaysInMonth(parts.year, parts.month);
        ++parts.month;
    }
    parts.day = days + 1;
    return parts;
}

TTimeParts DecodeTime(TDateTime value)
{
    const auto milliseconds = static_cast<int>(SplitDateTime(value).millisecond);
    return {milliseconds / 3600000, milliseconds / 60000 % 60, milliseconds / 1000 % 60, milliseconds % 1000};
}

} // namespace Velmocommons
