#pragma once

#include <cstdint>
#include <optional>

namespace Velmocommons {

// Days since 1899-12-30; the time of day is the fraction. 0 marks a missing value.
using TDateTime = double;

struct TDateParts
{
    int year = 0;
    int month = 0;
    int day = 0;
};

struct TTimeParts
{
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

struct TDayAndTime
{
    std::int64_t day;         // as counted by TDateTime
    std::int64_t millisecond; // of the day
};

// The integer part is the day and the fraction's absolute value the time of day, also before
// day 0; rounding to the millisecond may carry into the next day. EConvertError outside the years
// 1 to 9999.
TDayAndTime SplitDateTime(TDateTime value);

// Proleptic Gregorian calendar, years 1..9999; nullopt for an impossible date or time.
std::optional<TDateTime> TryEncodeDate(int year, int month, int day);
std::optional<TDateTime> TryEncodeTime(int hour, int minute, int second, int millisecond = 0);
TDateParts DecodeDate(TDateTime value);
// Rounded to the nearest millisecond.
TTimeParts DecodeTime(TDateTime value);

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);

} // namespace Velmocommons
