// The offer of the month and period filters: entries from column dates and from a range, the All
// entry, today's period, keeping the choice over a refill, the switch to quarters, the stored type.
#include "client/listcontrols/filters/periods/MonthPeriods.h"

#include "shared/foundation/values/DbValueUtils.h"

#include <gtest/gtest.h>

namespace {

using namespace Listcontrols;
using Velmocommons::SqlTextToDate;

// A fixed day keeps the results independent of the clock; it adds an entry only where IncludeToday
// is set.
const TDateTime Today = SqlTextToDate("2024-11-20");

// Writes each entry as number/year, so All appears as 0/1899.
std::vector<std::string> Shown(const TMonthPeriods& periods)
{
    std::vector<std::string> texts;
    for (const auto& entry : periods.Entries())
        texts.push_back(std::to_string(entry.Number) + "/" + std::to_string(entry.Year));
    return texts;
}

TEST(MonthPeriodsTest, MonthsOfTheColumnEarliestFirstAfterAll)
{
    TMonthPeriods periods(false);
    periods.IncludeAll = true;
    // The two January dates make one entry, and the last two texts are skipped because they are no
    // dates.
    periods.Fill({"2024-01-20", "2023-12-31", "2024-01-05", "bad", ""}, Today);
    EXPECT_EQ(Shown(periods), (std::vector<std::string>{"0/1899", "12/2023", "1/2024"}));
    // The month filter starts on All, unlike the period filter further down.
    EXPECT_EQ(periods.Selected(), 0);
    EXPECT_EQ(periods.Value(0), "1899-12-31");
    EXPECT_EQ(periods.Value(1), "2100-01-01");
    periods.Select(2);
    EXPECT_EQ(periods.Value(0), "2024-01-01");
    EXPECT_EQ(periods.Value(1), "2024-01-31");
    EXPECT_EQ(periods.Value(2), "");
}

TEST(MonthPeriodsTest, FebruaryEnds)
{
    TMonthPeriods periods(false);
    // Entries are sorted by date, so index 0 is February 2023 although it was given second. 2100
    // is divisible by 100 but not by 400, so its February has 28 days.
    periods.Fill({"2024-02-10", "2023-02-10", "2100-02-01"}, Today);
    ASSERT_EQ(periods.Entries().size(), 3u);
    periods.Select(0);
    EXPECT_EQ(periods.Value(1), "2023-02-28");
    periods.Select(1);
    EXPECT_EQ(periods.Value(1), "2024-02-29");
    periods.Select(2);
    EXPECT_EQ(periods.Value(1), "2100-02-28");
}

TEST(MonthPeriodsTest, TodayIsOfferedWithoutChangingTheCallersList)
{
    TMonthPeriods periods(false);
    periods.IncludeToday = true;
    periods.IncludeAll = true;
    const std::vector<std::string> dates;
    periods.Fill(dates, Today);
    EXPECT_TRUE(dates.empty());
    EXPECT_EQ(Shown(periods), (std::vector<std::string>{"0/1899", "11/2024"}));
}

TEST(MonthPeriodsTest, RefillKeepsTheChosenMonthOrFallsBack)
{
    TMonthPeriods months(false);
    months.IncludeAll = true;
    months.Fill({"2024-01-20", "2024-03-01"}, Today);
    // Index 2 is March 2024, after All and January.
    months.Select(2);
    // May 2023 now comes before both 2024 months and pushes March to index 3, so the choice has to
    // be found by period and not by its old index.
    months.Fill({"2024-03-05", "2023-05-01", "2024-01-20"}, Today);
    EXPECT_EQ(months.Entries()[months.Selected()].Number, 3);
    months.Fill({"2023-05-01"}, Today);
    EXPECT_EQ(months.Selected(), 0);

    TMonthPeriods periods(true);
    periods.IncludeAll = true;
    periods.Fill({"2024-01-20", "2024-03-01"}, Today);
    periods.Select(2);
    // The chosen March is gone, so the choice falls back to index 1, May 2023.
    periods.Fill({"2023-05-01", "2023-06-01"}, Today);
    EXPECT_EQ(periods.Selected(), 1) << "the period filter skips All";
}

TEST(MonthPeriodsTest, RangeGivesEveryMonthReversedNothing)
{
    TMonthPeriods periods(false);
    periods.RangeFrom = SqlTextToDate("2023-11-15");
    periods.RangeTo = SqlTextToDate("2024-02-03");
    EXPECT_EQ(periods.RangeDates(),
              (std::vector<std::string>{"2023-11-01", "2023-12-01", "2024-01-01", "2024-02-01"}));
    // The start now lies after the end, which yields no months.
    std::swap(periods.RangeFrom, periods.RangeTo);
    EXPECT_TRUE(periods.RangeDates().empty());
    // A zero start is not later than the end, so here it is the check for zero that stops the
    // range.
    periods.RangeFrom = 0;
    EXPECT_TRUE(periods.RangeDates().empty());
}

TEST(MonthPeriodsTest, QuartersAfterTheSwitchAndTheirDays)
{
    TMonthPeriods periods(true);
    periods.IncludeAll = true;
    periods.Fill({"2024-11-20", "2024-02-01"}, Today);
    // The first Fill built only months, because the dates come from a column; the quarter list is
    // still empty until the Fill below.
    periods.SwitchType(ptQuarters);
    EXPECT_EQ(periods.LastPeriodType(), ptMonths);
    periods.Fill({"2024-11-20", "2024-02-01"}, Today);
    // Only quarters that hold a date are offered, so the second and third are absent.
    EXPECT_EQ(Shown(periods), (std::vector<std::string>{"0/1899", "1/2024", "4/2024"}));
    EXPECT_EQ(periods.Selected(), 1);
    // November 3 is not among the dates, but it lies in the fourth quarter, which is offered at
    // index 2.
    periods.Select(periods.IndexOfDay(SqlTextToDate("2024-11-03")));
    EXPECT_EQ(periods.Value(0), "2024-10-01");
    EXPECT_EQ(periods.Value(1), "2024-12-31");
    // July belongs to the third quarter, which has no entry.
    EXPECT_EQ(periods.IndexOfDay(SqlTextToDate("2024-07-01")), -1);
}

TEST(MonthPeriodsTest, StoredTypeMapsExplicitly)
{
    // Stored 1 months, 2 quarters; the filter's types are 0 and 1.
    EXPECT_EQ(PeriodTypeOfStored(1), ptMonths);
    EXPECT_EQ(PeriodTypeOfStored(2), ptQuarters);
    EXPECT_EQ(PeriodTypeOfStored(0), ptMonths);
    EXPECT_EQ(StoredOfPeriodType(ptQuarters), 2);
    EXPECT_EQ(StoredOfPeriodType(ptMonths), 1);
}

} // namespace
