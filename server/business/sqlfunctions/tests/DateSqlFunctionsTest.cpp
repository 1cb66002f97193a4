/*
 * Covers the functions that calculate with dates held as seconds since 1970: days of delay, the
 * last day of a month and the due date of a payment. Arguments are written with Unix and the
 * expected values come from UnixTime, so the standard library's calendar is the measure for the
 * SQL results. The cases reach before 1970 and past 2038, and NULL arguments read as 0. A month
 * end or due date that falls outside the supported years gives NULL.
 */
#include "server/business/sqlfunctions/tests/BusinessSqlTest.h"

#include <vector>

namespace {

using DateSqlFunctionsTest = BusinessSqlTest;

// Midnight of 1899-12-30, which is 25569 days of 86400 seconds before 1970.
const std::string NoDate = "-2209161600";

std::string Integer(std::int64_t value)
{
    return "integer:" + std::to_string(value);
}

TEST_F(DateSqlFunctionsTest, DelayCountsWholeCalendarDays)
{
    // Each time is first rounded down to its day and the days are then subtracted, so one minute
    // across midnight counts as 1 and nearly a whole day within one date as 0. A negative delay
    // becomes 0. In the last case the seconds could not be subtracted within 64 bits, but the days
    // can: 106751991167300 - (-106751991167301) = 213503982334601.
    ExpectCases({
        {"DELAY(" + Unix(2024, 3, 10) + ", " + Unix(2024, 3, 1) + ")", "integer:9"},
        {"DELAY(" + Unix(2024, 3, 1, 23, 59) + ", " + Unix(2024, 3, 1, 0, 1) + ")", "integer:0"},
        {"DELAY(" + Unix(2024, 3, 2, 0, 0) + ", " + Unix(2024, 3, 1, 23, 59) + ")", "integer:1"},
        {"DELAY(" + Unix(2024, 3, 1) + ", " + Unix(2024, 3, 10) + ")", "integer:0"},
        {"DELAY(" + Unix(2040, 1, 1) + ", " + Unix(2038, 1, 19) + ")", "integer:712"},
        {"DELAY(" + Unix(2024, 1, 1) + ", " + NoDate + ")",
         Integer((UnixTime(2024, 1, 1) - UnixTime(1899, 12, 30)) / 86400)},
        {"DELAY(" + Unix(1969, 12, 31, 23, 0) + ", " + Unix(1969, 12, 30, 1, 0) + ")", "integer:1"},
        {"DELAY(NULL, NULL)", "integer:0"},
        {"DELAY('abc', -86400)", "integer:1"},
        {"DELAY(9223372036854775807, -9223372036854775808)", "integer:213503982334601"},
    });
}

TEST_F(DateSqlFunctionsTest, LastDayOfMonthAtMidnight)
{
    // The time of day is dropped from the result. NULL reads as 0, which is 1970-01-01, and gives
    // the end of that January. 253402300800 is the first second of the year 10000 and gives NULL.
    ExpectCases({
        {"LASTDAYOFMONTH(" + Unix(2024, 2, 15, 13, 45) + ")", Integer(UnixTime(2024, 2, 29))},
        {"LASTDAYOFMONTH(" + Unix(2023, 2, 1) + ")", Integer(UnixTime(2023, 2, 28))},
        {"LASTDAYOFMONTH(" + Unix(2040, 12, 31, 23, 59) + ")", Integer(UnixTime(2040, 12, 31))},
        // 2^31 seconds: 2038-01-19 03:14:08.
        {"LASTDAYOFMONTH(2147483648)", Integer(UnixTime(2038, 1, 31))},
        {"LASTDAYOFMONTH(" + NoDate + ")", Integer(UnixTime(1899, 12, 31))},
        {"LASTDAYOFMONTH(" + Unix(1969, 12, 31, 12, 0) + ")", Integer(UnixTime(1969, 12, 31))},
        {"LASTDAYOFMONTH(NULL)", Integer(UnixTime(1970, 1, 31))},
        {"LASTDAYOFMONTH(253402300800)", "null"},
        {"LASTDAYOFMONTH(-9223372036854775808)", "null"},
    });
}

TEST_F(DateSqlFunctionsTest, PaymentDateFromTheTerms)
{
    // Only term kind 0 returns this date; the other kinds get it too, to show that they ignore it.
    const std::string fixed = Unix(2024, 5, 20);
    // The first argument picks the rule: 0 returns the fixed date unchecked, even the largest
    // integer, 1 adds days, 2 weeks and 3 months, and any other kind gives 0. Added months stop at
    // the end of a shorter month, so 2024-01-31 plus one is 2024-02-29, with the time of day kept.
    // 4294967296 days gives NULL, where a cut to 32 bits would have added 0 days.
    ExpectCases({
        {"ABSPAYMENTDATE(0, 5, " + fixed + ", " + Unix(2024, 1, 1) + ")", Integer(UnixTime(2024, 5, 20))},
        {"ABSPAYMENTDATE(0, 5, 9223372036854775807, 0)", "integer:9223372036854775807"},
        {"ABSPAYMENTDATE(1, 14, " + fixed + ", " + Unix(2024, 2, 20) + ")", Integer(UnixTime(2024, 3, 5))},
        {"ABSPAYMENTDATE(1, -3, " + fixed + ", " + Unix(2024, 3, 1, 10, 30) + ")",
         Integer(UnixTime(2024, 2, 27, 10, 30))},
        {"ABSPAYMENTDATE(2, 2, " + fixed + ", " + Unix(2024, 2, 20) + ")", Integer(UnixTime(2024, 3, 5))},
        {"ABSPAYMENTDATE(3, 1, " + fixed + ", " + Unix(2024, 1, 31) + ")", Integer(UnixTime(2024, 2, 29))},
        {"ABSPAYMENTDATE(3, 1, " + fixed + ", " + Unix(2023, 1, 31) + ")", Integer(UnixTime(2023, 2, 28))},
        {"ABSPAYMENTDATE(3, -1, " + fixed + ", " + Unix(2024, 3, 31) + ")", Integer(UnixTime(2024, 2, 29))},
        {"ABSPAYMENTDATE(3, 1, " + fixed + ", " + Unix(2024, 1, 31, 10, 30) + ")",
         Integer(UnixTime(2024, 2, 29, 10, 30))},
        {"ABSPAYMENTDATE(3, 12, " + fixed + ", " + Unix(2039, 6, 15) + ")", Integer(UnixTime(2040, 6, 15))},
        {"ABSPAYMENTDATE(1, 30, " + fixed + ", " + NoDate + ")", Integer(UnixTime(1900, 1, 29))},
        {"ABSPAYMENTDATE(4, 1, " + fixed + ", " + Unix(2024, 1, 1) + ")", "integer:0"},
        {"ABSPAYMENTDATE(-1, 1, " + fixed + ", " + Unix(2024, 1, 1) + ")", "integer:0"},
        {"ABSPAYMENTDATE(NULL, NULL, NULL, NULL)", "integer:0"},
        {"ABSPAYMENTDATE(1, NULL, NULL, NULL)", "integer:0"},
        {"ABSPAYMENTDATE(3, 1, 0, " + Unix(9999, 12, 15) + ")", "null"},
        {"ABSPAYMENTDATE(1, 1, 0, 9223372036854775807)", "null"},
        {"ABSPAYMENTDATE(1, 4294967296, 0, 0)", "null"},
        {"ABSPAYMENTDATE(2, 2147483647, 0, 0)", "null"},
    });
}

} // namespace
