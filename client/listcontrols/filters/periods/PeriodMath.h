#pragma once

#include "shared/foundation/dates/DateTimeCore.h"

#include <cstdint>

// Calendar periods of the period filters: first and last day (both at 00:00, both included) of a
// month, quarter, year or Monday-to-Sunday week, and the ready-made periods relative to a day.
// Proleptic Gregorian calendar; no Qt; any thread.
namespace Listcontrols {

using Velmocommons::TDateTime;

struct TPeriodRange
{
    TDateTime From = 0;
    TDateTime To = 0;
};

// What a period stands for; the numbers are those stored by the lists.
enum TPeriodKind : std::int32_t {
    pkAll = 0,
    pkCurrentYear = 1,
    pkCurrentQuarter = 2,
    pkCurrentMonth = 3,
    pkCurrentWeek = 4,
    pkToday = 5,
    pkPastYear = 6,
    pkPastQuarter = 7,
    pkPastMonth = 8,
    pkPastWeek = 9,
    pkYesterday = 10,
    pkYear = 11,
    pkQuarter = 12,
    pkMonth = 13
};

// 1..4.
int QuarterOfMonth(int month);
// Monday 1 ... Sunday 7.
int IsoDayOfWeek(TDateTime day);

TPeriodRange MonthRange(int year, int month);
TPeriodRange QuarterRange(int year, int quarter);
TPeriodRange YearRange(int year);
TPeriodRange WeekRange(TDateTime day);
// The "All" period: from the zero date (1899-12-30) to 2100-01-01.
TPeriodRange AllRange();

// Kinds 1 to 10 relative to today (its date only); AllRange for any other kind.
TPeriodRange RelativePeriod(TPeriodKind kind, TDateTime today);

} // namespace Listcontrols
