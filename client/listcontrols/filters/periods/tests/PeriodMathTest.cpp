// Period arithmetic: month ends in leap and common years, quarters, weeks and the periods relative
// to a day.
#include "client/listcontrols/filters/periods/PeriodMath.h"

#include "shared/foundation/values/DbValueUtils.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Listcontrols;
using Velmocommons::DateToSqlText;
using Velmocommons::SqlTextToDate;

// Joins both ends into one string, so a single comparison checks the whole range and a failure
// prints both dates.
std::string Text(const TPeriodRange& range)
{
    return DateToSqlText(range.From) + " " + DateToSqlText(range.To);
}

TEST(PeriodMathTest, MonthsAndQuarters)
{
    EXPECT_EQ(Text(MonthRange(2024, 2)), "2024-02-01 2024-02-29");
    EXPECT_EQ(Text(MonthRange(2023, 2)), "2023-02-01 2023-02-28");
    EXPECT_EQ(Text(MonthRange(2000, 2)), "2000-02-01 2000-02-29");
    // 2100 divides by 100 but not by 400, so it is a common year; 2000 divides by 400 and is a
    // leap year.
    EXPECT_EQ(Text(MonthRange(2100, 2)), "2100-02-01 2100-02-28");
    EXPECT_EQ(QuarterOfMonth(11), 4);
    EXPECT_EQ(Text(QuarterRange(2024, QuarterOfMonth(11))), "2024-10-01 2024-12-31");
    EXPECT_EQ(Text(QuarterRange(2024, 2)), "2024-04-01 2024-06-30");
    EXPECT_EQ(Text(YearRange(2024)), "2024-01-01 2024-12-31");
    EXPECT_EQ(AllRange().From, 0);
    // The upper end is the first day of 2100, not the last day of 2099.
    EXPECT_EQ(DateToSqlText(AllRange().To), "2100-01-01");
}

struct TRelativeCase
{
    const char* today;
    TPeriodKind kind;
    const char* expected;
};

// 2024-05-15 is a Wednesday. The later rows take the edges: a Sunday still belongs to the week
// begun on the Monday before it, a Monday starts its own week, and the past month, quarter or day
// may fall in the previous year.
const TRelativeCase RelativeCases[] = {
    {"2024-05-15", pkCurrentWeek, "2024-05-13 2024-05-19"},
    {"2024-05-15", pkPastWeek, "2024-05-06 2024-05-12"},
    {"2024-05-15", pkCurrentMonth, "2024-05-01 2024-05-31"},
    {"2024-05-15", pkPastMonth, "2024-04-01 2024-04-30"},
    {"2024-05-15", pkCurrentQuarter, "2024-04-01 2024-06-30"},
    {"2024-05-15", pkPastQuarter, "2024-01-01 2024-03-31"},
    {"2024-05-15", pkCurrentYear, "2024-01-01 2024-12-31"},
    {"2024-05-15", pkPastYear, "2023-01-01 2023-12-31"},
    {"2024-05-15", pkToday, "2024-05-15 2024-05-15"},
    {"2024-05-15", pkYesterday, "2024-05-14 2024-05-14"},
    {"2024-05-19", pkCurrentWeek, "2024-05-13 2024-05-19"},
    {"2024-05-13", pkCurrentWeek, "2024-05-13 2024-05-19"},
    {"2024-02-10", pkPastQuarter, "2023-10-01 2023-12-31"},
    {"2024-02-10", pkPastMonth, "2024-01-01 2024-01-31"},
    {"2024-02-10", pkCurrentMonth, "2024-02-01 2024-02-29"},
    {"2024-01-03", pkPastMonth, "2023-12-01 2023-12-31"},
    {"2024-08-01", pkPastQuarter, "2024-04-01 2024-06-30"},
    {"2024-01-01", pkYesterday, "2023-12-31 2023-12-31"},
};

class RelativeTest : public testing::TestWithParam<TRelativeCase>
{};

TEST_P(RelativeTest, GivesTheTablesPeriod)
{
    const auto& c = GetParam();
    // 0.75 of a day is 18:00: a moment within the day must give the same dates as its midnight.
    EXPECT_EQ(Text(RelativePeriod(c.kind, SqlTextToDate(c.today) + 0.75)), c.expected)
        << c.today << " kind " << c.kind;
}

INSTANTIATE_TEST_SUITE_P(Cases, RelativeTest, testing::ValuesIn(RelativeCases));

TEST(PeriodMathTest, IsoWeekdays)
{
    EXPECT_EQ(IsoDayOfWeek(SqlTextToDate("2024-05-13")), 1);
    EXPECT_EQ(IsoDayOfWeek(SqlTextToDate("2024-05-19")), 7);
    // Day 0 is 1899-12-30, a Saturday; the zero day has to come out in the range 1 to 7 as well.
    EXPECT_EQ(IsoDayOfWeek(0), 6);
}

} // namespace
