// The dates that move with a typed issue date, as a table: what fell on the old issue day follows,
// what the user set apart stays, the legacy exemption ties the date of sale, the time of day is
// dropped and a cleared issue date moves nothing.
#include "client/sales/rules/IssueDateFollowers.h"

#include <gtest/gtest.h>

namespace {

using Clientsales::FollowIssueDate;
using Clientsales::TIssueDateFollowers;

Velmocommons::TDateTime Day(int year, int month, int day)
{
    return *Velmocommons::TryEncodeDate(year, month, day);
}

TEST(IssueDateFollowers, DatesOnThePreviousIssueDayFollowTheNewOne)
{
    const Velmocommons::TDateTime today = Day(2026, 12, 19);
    const Velmocommons::TDateTime typed = Day(2024, 3, 5);
    const Velmocommons::TDateTime apart = Day(2026, 12, 31);
    struct TCase
    {
        const char* name;
        TIssueDateFollowers before;
        Velmocommons::TDateTime previousIssue;
        Velmocommons::TDateTime newIssue;
        bool legacyExempted;
        TIssueDateFollowers after;
    } const cases[] = {
        {"a new invoice dated back", {today, today, today}, today + 0.6, typed, false, {typed, typed, typed}},
        {"the typed time of day is dropped",
         {today, 0, today},
         today,
         typed + 0.25,
         false,
         {typed, 0, typed}},
        {"dates set apart stay", {apart, apart, apart}, today, typed, false, {apart, apart, apart}},
        {"only the end fell on it", {apart, today, apart}, today, typed, false, {apart, typed, apart}},
        {"legacy exemption ties the sale", {apart, apart, apart}, today, typed, true, {typed, apart, apart}},
        {"a cleared issue date moves nothing", {today, today, today}, today, 0, false, {today, today, today}},
        {"from no issue date nothing follows", {0, 0, today}, 0, typed, false, {0, 0, today}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(FollowIssueDate(c.before, c.previousIssue, c.newIssue, c.legacyExempted), c.after)
            << c.name;
}

} // namespace
