/*
 * Works on a by-value copy of the dates and returns it, so the caller's own set changes only when
 * it stores the result.
 */
#include "client/sales/rules/IssueDateFollowers.h"

#include <cmath>

namespace Clientsales {

namespace {

bool SameDay(Velmocommons::TDateTime a, Velmocommons::TDateTime b)
{
    return std::floor(a) == std::floor(b);
}

} // namespace

TIssueDateFollowers FollowIssueDate(TIssueDateFollowers dates, Velmocommons::TDateTime previousIssue,
                                    Velmocommons::TDateTime newIssue, bool legacyExemptedDates)
{
    // No issue date (cleared) leaves the others where they are.
    if (newIssue == 0)
        return dates;
    const Velmocommons::TDateTime day = std::floor(newIssue);
    // Both sides are floored, so with a previous issue of 45000.75 a sale end of 45000.25 follows
    // to the new day. Without the test for 0, unset dates would match an unset previous issue and
    // be filled.
    for (Velmocommons::TDateTime* date : {&dates.saleStart, &dates.saleEnd, &dates.paymentDate}) {
        if (previousIssue != 0 && SameDay(*date, previousIssue))
            *date = day;
    }
    if (legacyExemptedDates)
        dates.saleStart = day;
    return dates;
}

} // namespace Clientsales
