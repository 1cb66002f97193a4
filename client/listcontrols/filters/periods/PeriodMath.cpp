/*
 * Computes the first and last day of calendar periods as whole day numbers, without any state.
 * Quarters are put together from month ranges, and RelativePeriod reduces today to its date and
 * picks the matching range, stepping into the previous year where needed.
 */
#include "client/listcontrols/filters/periods/PeriodMath.h"

#include <cmath>

namespace Listcontrols {

namespace {

TDateTime Day(int year, int month, int day)
{
    // A date that does not exist becomes 0, the zero date, instead of an error.
    return Velmocommons::TryEncodeDate(year, month, day).value_or(0);
}

} // namespace

int QuarterOfMonth(int month)
{
    return (month - 1) / 3 + 1;
}

int IsoDayOfWeek(TDateTime day)
{
    // Day 0, 1899-12-30, was a Saturday.
    const auto days = static_cast<long long>(std::floor(day));
    // The second + 7 keeps days before the zero date in range: for day -6, -1 % 7 is -1, which
    // becomes 6 and gives Sunday, 7.
    return static_cast<int>(((days + 5) % 7 + 7) % 7) + 1;
}

TPeriodRange MonthRange(int year, int month)
{
    return {Day(year, month, 1), Day(year, month, Velmocommons::DaysInMonth(year, month))};
}

TPeriodRange QuarterRange(int year, int quarter)
{
    // Quarter 4 runs from month 10 to month 12.
    return {MonthRange(year, 3 * quarter - 2).From, MonthRange(year, 3 * quarter).To};
}

TPeriodRange YearRange(int year)
{
    return {Day(year, 1, 1), Day(year, 12, 31)};
}

TPeriodRange WeekRange(TDateTime day)
{
    const TDateTime date = std::floor(day);
    const int weekday = IsoDayOfWeek(date);
    // For a Wednesday, weekday 3, this gives two days back to Monday and four ahead to Sunday.
    return {date - (weekday - 1), date + (7 - weekday)};
}

TPeriodRange AllRange()
{
    return {0, Day(2100, 1, 1)};
}

TPeriodRange RelativePeriod(TPeriodKind kind, TDateTime today)
{
    const TDateTime date = std::floor(today);
    const auto parts = Velmocommons::DecodeDate(date);
    const int y = parts.year;
    const int m = parts.month;
    const int q = QuarterOfMonth(m);
    switch (kind) {
    case pkCurrentYear:
        return YearRange(y);
    case pkCurrentQuarter:
        return QuarterRange(y, q);
    case pkCurrentMonth:
        return MonthRange(y, m);
    case pkCurrentWeek:
        return WeekRange(date);
    case pkToday:
        return {date, date};
    case pkPastYear:
        return YearRange(y - 1);
    case pkPastQuarter:
        return q == 1 ? QuarterRange(y - 1, 4) : QuarterRange(y, q - 1);
    case pkPastMonth:
        return m == 1 ? MonthRange(y - 1, 12) : MonthRange(y, m - 1);
    case pkPastWeek:
        return WeekRange(date - 7);
    case pkYesterday:
        return {date - 1, date - 1};
    default:
        return AllRange();
    }
}

} // namespace Listcontrols
