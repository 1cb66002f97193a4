#include "shared/foundation/dates/DateTimeCore.h"
#include "shared/foundation/application/Exceptions.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Velmocommons;

TEST(DateTimeCore, EncodesKnownDays)
{
    struct Case
    {
        int year, month, day;
        TDateTime value;
    };
    const Case cases[] = {
        {1899, 12, 30, 0},     {1899, 12, 31, 1},   {1900, 1, 1, 2},    {1900, 3, 1, 61},
        {2000, 2, 29, 36585},  {2025, 3, 1, 45717}, {1, 1, 1, -693593}, {9999, 12, 31, 2958465},
        {1600, 3, 1, -109511}, {1899, 12, 29, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
        EXPECT_EQ(TryEncodeDate(c.year, c.month, c.day), c.value);
        const TDateParts parts = DecodeDate(c.value);
        EXPECT_EQ(parts.year, c.year);
        EXPECT_EQ(parts.month, c.month);
        EXPECT_EQ(parts.day, c.day);
    }
}

TEST(DateTimeCore, RejectsImpossibleDatesAndTimes)
{
    const int dates[][3] = {{0, 1, 1},     {10000, 1, 1}, {2025, 0, 1},  {2025, 13, 1},
                            {2025, 2, 29}, {1900, 2, 29}, {2025, 4, 31}, {2025, 1, 0}};
    for (const auto& d : dates) {
        SCOPED_TRACE(testing::Message() << d[0] << "-" << d[1] << "-" << d[2]);
        EXPECT_FALSE(TryEncodeDate(d[0], d[1], d[2]));
    }
    const int times[][4] = {{24, 0, 0, 0}, {-1, 0, 0, 0}, {0, 60, 0, 0}, {0, 0, 60, 0}, {0, 0, 0, 1000}};
    for (const auto& t : times) {
        SCOPED_TRACE(testing::Message() << t[0] << ":" << t[1] << ":" << t[2] << "." << t[3]);
        EXPECT_FALSE(TryEncodeTime(t[0], t[1], t[2], t[3]));
    }
}

TEST(DateTimeCore, EveryDayOfTheRangeRoundTrips)
{
    TDateTime expected = -693593;
    for (int year = 1; year <= 9999; ++year) {
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= DaysInMonth(year, month); ++day) {
                const std::optional<TDateTime> value = TryEncodeDate(year, month, day);
                ASSERT_EQ(value, expected) << year << "-" << month << "-" << day;
                // Before day 0 the time of day is subtracted.
                const TDateParts parts = DecodeDate(*value + (*value < 0 ? -0.75 : 0.75));
                ASSERT_TRUE(parts.year == year && parts.month == month && parts.day == day)
                    << year << "-" << month << "-" << day;
                ++expected;
            }
        }
    }
    EXPECT_EQ(expected, 2958466);
}

TEST(DateTimeCore, TimesRoundTripToTheMillisecond)
{
    for (int ms = 0; ms < 86400000; ms += 997) {
        const int hour = ms / 3600000, minute = ms / 60000 % 60, second = ms / 1000 % 60, milli = ms % 1000;
        const TDateTime value = *TryEncodeTime(hour, minute, second, milli);
        for (TDateTime day : {45717.0, 0.0}) {
            const TTimeParts parts = DecodeTime(day + value);
            ASSERT_TRUE(parts.hour == hour && parts.minute == minute && parts.second == second &&
                        parts.millisecond == milli)
                << ms;
        }
    }
}

TEST(DateTimeCore, BeforeDayZeroTheFractionIsStillTheTime)
{
    // -1.25 is 1899-12-29 at 06:00, not 18:00 of the day before.
    const TDateParts date = DecodeDate(-1.25);
    const TTimeParts time = DecodeTime(-1.25);
    EXPECT_EQ(date.year * 10000 + date.month * 100 + date.day, 18991229);
    EXPECT_EQ(time.hour, 6);
    EXPECT_EQ(time.minute, 0);
}

TEST(DateTimeCore, RoundingToTheMillisecondCarriesIntoTheNextDay)
{
    const TDateTime almostMidnight = 45717 + 0.9999999999;
    const TDateParts date = DecodeDate(almostMidnight);
    const TTimeParts time = DecodeTime(almostMidnight);
    EXPECT_EQ(date.day, 2);
    EXPECT_EQ(time.hour + time.minute + time.second + time.millisecond, 0);
}

TEST(DateTimeCore, ValuesOutsideTheCalendarRaise)
{
    for (TDateTime value : {-693594.0, 2958466.0, 1e300, std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(value);
        EXPECT_THROW(DecodeDate(value), EConvertError);
        EXPECT_THROW(DecodeTime(value), EConvertError);
    }
}

TEST(DateTimeCore, LeapYearsAndMonthLengths)
{
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_TRUE(IsLeapYear(2024));
    EXPECT_FALSE(IsLeapYear(1900));
    EXPECT_FALSE(IsLeapYear(2025));
    EXPECT_EQ(DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DaysInMonth(2100, 2), 28);
    EXPECT_EQ(DaysInMonth(2025, 4), 30);
    EXPECT_EQ(DaysInMonth(2025, 12), 31);
    EXPECT_EQ(DaysInMonth(2025, 13), 0);
}
