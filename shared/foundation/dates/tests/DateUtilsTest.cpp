#include "shared/foundation/dates/DateUtils.h"

#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "testsupport/files/FixedToday.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <string>

using namespace Velmocommons;

namespace {

TDateTime UtilsAt(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                  int millisecond = 0)
{
    const TDateTime date = *TryEncodeDate(year, month, day);
    const TDateTime time = *TryEncodeTime(hour, minute, second, millisecond);
    return date >= 0 ? date + time : date - time;
}

struct ShiftCase
{
    TDateTime from;
    TDateTime expected;
};

// Pins the zone whatever the environment says, so that the DST days below are Poland's.
class LocalTimeTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        setenv("TZ", "Europe/Warsaw", 1);
        tzset();
    }
};

// Builds an active shell with only the given "Numbers" keys.
void UseNumbers(std::initializer_list<std::pair<const char*, const char*>> keys)
{
    InitGUITransl();
    const int section = GTL_AddSection("Numbers");
    for (const auto& [key, text] : keys)
        GTL_AddValue(section, key, text);
}

} // namespace

TEST(DateUtils, StartAndEndOfMonthDropTheTime)
{
    struct MonthCase
    {
        TDateTime value;
        TDateTime start;
        TDateTime end;
    };
    const MonthCase cases[] = {
        {UtilsAt(2024, 2, 1), UtilsAt(2024, 2, 1), UtilsAt(2024, 2, 29)},
        {UtilsAt(2024, 2, 15, 12), UtilsAt(2024, 2, 1), UtilsAt(2024, 2, 29)},
        {UtilsAt(2024, 2, 29, 23, 59, 59, 999), UtilsAt(2024, 2, 1), UtilsAt(2024, 2, 29)},
        {UtilsAt(2025, 2, 10), UtilsAt(2025, 2, 1), UtilsAt(2025, 2, 28)},
        {UtilsAt(2100, 2, 10), UtilsAt(2100, 2, 1), UtilsAt(2100, 2, 28)},
        {UtilsAt(2000, 2, 10), UtilsAt(2000, 2, 1), UtilsAt(2000, 2, 29)},
        {UtilsAt(2025, 1, 31, 23, 59), UtilsAt(2025, 1, 1), UtilsAt(2025, 1, 31)},
        {UtilsAt(2025, 4, 30, 8), UtilsAt(2025, 4, 1), UtilsAt(2025, 4, 30)},
        {UtilsAt(2025, 12, 24, 18), UtilsAt(2025, 12, 1), UtilsAt(2025, 12, 31)},
        {UtilsAt(1899, 12, 15, 6), UtilsAt(1899, 12, 1), UtilsAt(1899, 12, 31)},
    };
    for (const MonthCase& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_DOUBLE_EQ(StartOfMonth(c.value), c.start);
        EXPECT_DOUBLE_EQ(EndOfMonth(c.value), c.end);
    }
}

TEST(DateUtils, IncMonthKeepsTheDayOrTakesTheLastOne)
{
    struct IncCase
    {
        TDateTime from;
        int months;
        TDateTime expected;
    };
    const IncCase cases[] = {
        {UtilsAt(2025, 1, 31), 1, UtilsAt(2025, 2, 28)},
        {UtilsAt(2024, 1, 31), 1, UtilsAt(2024, 2, 29)},
        {UtilsAt(2024, 2, 29), 12, UtilsAt(2025, 2, 28)},
        {UtilsAt(2024, 2, 29), 48, UtilsAt(2028, 2, 29)},
        {UtilsAt(2024, 2, 29), -12, UtilsAt(2023, 2, 28)},
        {UtilsAt(2025, 3, 31), -1, UtilsAt(2025, 2, 28)},
        {UtilsAt(2025, 5, 31), 1, UtilsAt(2025, 6, 30)},
        {UtilsAt(2025, 12, 15), 1, UtilsAt(2026, 1, 15)},
        {UtilsAt(2025, 1, 15), -1, UtilsAt(2024, 12, 15)},
        {UtilsAt(2025, 1, 15), -25, UtilsAt(2022, 12, 15)},
        {UtilsAt(2025, 1, 15), 0, UtilsAt(2025, 1, 15)},
        {UtilsAt(2025, 1, 31, 10, 20, 30, 400), 1, UtilsAt(2025, 2, 28, 10, 20, 30, 400)},
        {UtilsAt(1899, 12, 15, 6), 1, UtilsAt(1900, 1, 15, 6)},
        {UtilsAt(1900, 1, 15, 18), -1, UtilsAt(1899, 12, 15, 18)},
    };
    for (const IncCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " + " << c.months);
        EXPECT_DOUBLE_EQ(IncMonth(c.from, c.months), c.expected);
    }
    EXPECT_DOUBLE_EQ(IncMonth(UtilsAt(2025, 1, 31)), UtilsAt(2025, 2, 28));
    EXPECT_THROW(IncMonth(UtilsAt(9999, 12, 1), 1), EConvertError);
    EXPECT_THROW(IncMonth(UtilsAt(1, 1, 31), -1), EConvertError);
}

TEST(DateUtils, IncMilliSecondFollowsTheTimeLineAcrossDayZero)
{
    const ShiftCase cases[] = {
        {UtilsAt(1899, 12, 30), UtilsAt(1899, 12, 29, 23)},
        {UtilsAt(1899, 12, 30, 0, 30), UtilsAt(1899, 12, 29, 23, 30)},
        {UtilsAt(1899, 12, 29, 6), UtilsAt(1899, 12, 29, 5)},
        {UtilsAt(2025, 1, 1, 0, 30), UtilsAt(2024, 12, 31, 23, 30)},
    };
    for (const ShiftCase& c : cases) {
        SCOPED_TRACE(c.from);
        EXPECT_DOUBLE_EQ(IncMilliSecond(c.from, -3600000), c.expected);
        EXPECT_DOUBLE_EQ(IncMilliSecond(c.expected, 3600000), c.from);
    }
    EXPECT_FALSE(TryIncMilliSecond(UtilsAt(9999, 12, 31, 23, 59, 59, 999), 1));
    EXPECT_FALSE(TryIncMilliSecond(UtilsAt(1, 1, 1), -1));
    EXPECT_THROW(IncMilliSecond(UtilsAt(1, 1, 1), -1), EConvertError);
}

TEST_F(LocalTimeTest, UtcToLocalFollowsTheZoneRules)
{
    const ShiftCase cases[] = {
        {UtilsAt(2025, 1, 15, 12), UtilsAt(2025, 1, 15, 13)},
        {UtilsAt(2025, 7, 15, 12), UtilsAt(2025, 7, 15, 14)},
        {UtilsAt(2025, 12, 31, 23, 30), UtilsAt(2026, 1, 1, 0, 30)},
        // Clocks go forward at 01:00 UTC on 30 March 2025 and back at 01:00 UTC on 26 October.
        {UtilsAt(2025, 3, 30, 0, 59, 59), UtilsAt(2025, 3, 30, 1, 59, 59)},
        {UtilsAt(2025, 3, 30, 1), UtilsAt(2025, 3, 30, 3)},
        {UtilsAt(2025, 10, 26, 0, 59, 59), UtilsAt(2025, 10, 26, 2, 59, 59)},
        {UtilsAt(2025, 10, 26, 1), UtilsAt(2025, 10, 26, 2)},
        {UtilsAt(2025, 10, 26, 1, 30), UtilsAt(2025, 10, 26, 2, 30)},
    };
    for (const ShiftCase& c : cases) {
        SCOPED_TRACE(c.from);
        EXPECT_DOUBLE_EQ(UtcToLocal(c.from), c.expected);
    }
}

TEST_F(LocalTimeTest, LocalToUtcTakesTheEarlierOfTwoAndSkipsTheMissingHour)
{
    const ShiftCase cases[] = {
        {UtilsAt(2025, 1, 15, 13), UtilsAt(2025, 1, 15, 12)},
        {UtilsAt(2025, 7, 15, 14), UtilsAt(2025, 7, 15, 12)},
        {UtilsAt(2025, 1, 1, 0, 30), UtilsAt(2024, 12, 31, 23, 30)},
        {UtilsAt(2025, 3, 30, 1, 59), UtilsAt(2025, 3, 30, 0, 59)},
        {UtilsAt(2025, 3, 30, 2, 30), UtilsAt(2025, 3, 30, 1, 30)}, // does not exist: 03:30 summer time
        {UtilsAt(2025, 3, 30, 3), UtilsAt(2025, 3, 30, 1)},
        {UtilsAt(2025, 10, 26, 1, 59), UtilsAt(2025, 10, 25, 23, 59)},
        {UtilsAt(2025, 10, 26, 2, 30), UtilsAt(2025, 10, 26, 0, 30)}, // occurs twice
        {UtilsAt(2025, 10, 26, 3), UtilsAt(2025, 10, 26, 2)},
    };
    for (const ShiftCase& c : cases) {
        SCOPED_TRACE(c.from);
        EXPECT_DOUBLE_EQ(LocalToUtc(c.from), c.expected);
    }
    // Every existing local time of both change days comes back unchanged.
    for (const TDateTime day : {UtilsAt(2025, 3, 30), UtilsAt(2025, 10, 26)})
        for (int quarter = 0; quarter < 96; ++quarter) {
            const TDateTime local = IncMilliSecond(day, quarter * 900000LL);
            if (day == UtilsAt(2025, 3, 30) && quarter >= 8 && quarter < 12)
                continue;
            SCOPED_TRACE(local);
            EXPECT_DOUBLE_EQ(UtcToLocal(LocalToUtc(local)), local);
        }
}

TEST_F(LocalTimeTest, ClocksReadTheSystemTime)
{
    const TDateTime fromSystem = 25569 + static_cast<double>(std::time(nullptr)) / 86400;
    const TDateTime utc = NowUtc();
    EXPECT_NEAR(utc, fromSystem, 60.0 / 86400);
    EXPECT_NEAR(Now(), UtcToLocal(utc), 60.0 / 86400);
}

TEST_F(LocalTimeTest, AFixedTodayHoldsNowUntilItEndsAndLeavesNowUtcRunning)
{
    const TDateTime moment = UtilsAt(2026, 12, 31, 23, 59, 59);
    {
        const TestSupport::TFixedToday fixed(moment);
        EXPECT_EQ(FixedNow(), moment);
        EXPECT_DOUBLE_EQ(Now(), moment);
        {
            const TestSupport::TFixedToday inner(UtilsAt(2027, 1, 1, 0, 0, 1));
            EXPECT_DOUBLE_EQ(Now(), UtilsAt(2027, 1, 1, 0, 0, 1));
        }
        EXPECT_DOUBLE_EQ(Now(), moment) << "the inner one gives back the outer moment";
        const TDateTime fromSystem = 25569 + static_cast<double>(std::time(nullptr)) / 86400;
        EXPECT_NEAR(NowUtc(), fromSystem, 60.0 / 86400);
    }
    EXPECT_EQ(FixedNow(), std::nullopt);
    EXPECT_NEAR(Now(), UtcToLocal(NowUtc()), 60.0 / 86400);
}

TEST(DateUtils, LongTextsFollowTheLoadedShells)
{
    const TDateTime value = UtilsAt(2025, 5, 15, 9, 5, 7);
    struct ShellCase
    {
        int shell;
        const char* date;
        const char* monthAndYear;
        const char* dateTime;
    };
    const ShellCase cases[] = {
        {20102, "15.05.2025", "maj 2025", "15.05.2025 09:05:07"},
        {20103, "15/05/2025", "May 2025", "15/05/2025 09:05:07"},
    };
    for (const ShellCase& c : cases) {
        SCOPED_TRACE(c.shell);
        InitGUITransl();
        ASSERT_TRUE(GTL_LoadShellRes(c.shell)) << GTL_LastLoadError();
        EXPECT_EQ(DateToLongText(value), c.date);
        EXPECT_EQ(DateToLongText(value, true), c.monthAndYear);
        EXPECT_EQ(TimeToLongText(value), "09:05:07");
        EXPECT_EQ(DateTimeToLongText(value), c.dateTime);
        EXPECT_EQ(DateToLongText(0), "");
        EXPECT_EQ(DateToLongText(0, true), "");
        EXPECT_EQ(TimeToLongText(0), "");
        EXPECT_EQ(DateTimeToLongText(0), " ");
    }
}

TEST(DateUtils, SeparatorsComeFromTheTranslatedFormats)
{
    const TDateTime value = UtilsAt(2025, 3, 7, 14, 30, 15, 250);
    struct FormatCase
    {
        const char* dateFormat;
        const char* timeFormat;
        const char* expected;
    };
    const FormatCase cases[] = {
        {"dd-mm-yyyy", "hh:nn:ss", "07-03-2025 14:30:15"},
        // "/" and ":" stand for the first character that is no field letter.
        {"dd.mm/yyyy", "hh.nn:ss", "07.03.2025 14.30.15"},
        {"DD/MM/YYYY", "HH:NN", "07/03/2025 14:30"},
        {"yyyy/mm/dd", "ss:zzz", "2025/03/07 15:250"},
        {"ddmmyyyy", "hhnnss", "07032025 143015"},
        {"d mmmm yyyy", "h:nn", "7 marzec 2025 14:30"},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.dateFormat);
        UseNumbers({{"DateFormat", c.dateFormat},
                    {"TimeFormat", c.timeFormat},
                    {"Months", "styczeń;luty;marzec;kwiecień;maj;czerwiec;lipiec;sierpień;wrzesień;"
                               "październik;listopad;grudzień;"}});
        EXPECT_EQ(DateTimeToLongText(value), c.expected);
    }
}

TEST(DateUtils, MissingTranslationsGiveEmptyTexts)
{
    UseNumbers({});
    const TDateTime value = UtilsAt(2025, 3, 7, 14, 30);
    EXPECT_EQ(DateToLongText(value), "");
    EXPECT_EQ(TimeToLongText(value), "");
    EXPECT_EQ(DateToLongText(value, true), " 2025");
}
