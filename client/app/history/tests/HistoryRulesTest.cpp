// The history window's rules: the period's parameters and the replies of the bounds and the count.
#include "client/app/history/HistoryRules.h"

#include <gtest/gtest.h>

namespace {

using namespace Velmocommons;

TDateTime Day(int year, int month, int day)
{
    return *TryEncodeDate(year, month, day);
}

TEST(HistoryRulesTest, TheMonthOfADayRunsFromItsFirstToItsLastDay)
{
    struct TCase
    {
        TDateTime day;
        std::vector<std::string> parameters;
    };
    const TCase cases[] = {
        {Day(2024, 2, 10), {"2024-02-01", "2024-02-29"}},
        {Day(2100, 2, 28), {"2100-02-01", "2100-02-28"}},
        {Day(2024, 12, 31), {"2024-12-01", "2024-12-31"}},
        {Day(2024, 5, 15), {"2024-05-01", "2024-05-31"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.parameters.front());
        EXPECT_EQ(PeriodParameters(MonthOf(c.day)), c.parameters);
    }
}

TEST(HistoryRulesTest, BoundsNeedExactlyTwoDates)
{
    const THistoryPeriod bounds = DateBoundsOf({"2024-01-02", "2024-03-04"});
    EXPECT_EQ(bounds.start, Day(2024, 1, 2));
    EXPECT_EQ(bounds.end, Day(2024, 3, 4));
    for (const std::vector<std::string>& reply : std::vector<std::vector<std::string>>{
             {}, {"2024-01-02"}, {"2024-01-02", "2024-03-04", "2024-05-06"}, {"wczoraj", "dziś"}}) {
        const THistoryPeriod none = DateBoundsOf(reply);
        EXPECT_EQ(none.start, 0);
        EXPECT_EQ(none.end, 0);
    }
}

TEST(HistoryRulesTest, TheCountIsTheReplysNumber)
{
    EXPECT_EQ(EventCountOf({"17"}), 17);
    EXPECT_EQ(EventCountOf({"3000000000"}), 3'000'000'000);
    EXPECT_EQ(EventCountOf({}), 0);
    EXPECT_EQ(EventCountOf({"-1"}), 0);
    EXPECT_EQ(EventCountOf({"12a"}), 0);
}

} // namespace
