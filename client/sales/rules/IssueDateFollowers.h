#pragma once

#include "shared/foundation/dates/DateTimeCore.h"

// The dates of an invoice that move with its issue date, without Qt: a date of sale (its start and
// its end) and a fixed payment date that fell on the day of the previous issue date take the new
// one, so a new invoice dated back is sold and due on that day rather than today; dates the user
// set apart stay. With the legacy exemption dates the date of sale is the issue date whatever it
// was. Dates are the date core's day numbers; the time of day is ignored and dropped. Any thread.
namespace Clientsales {

struct TIssueDateFollowers
{
    Velmocommons::TDateTime saleStart = 0;
    Velmocommons::TDateTime saleEnd = 0;
    Velmocommons::TDateTime paymentDate = 0;

    bool operator==(const TIssueDateFollowers&) const = default;
};

TIssueDateFollowers FollowIssueDate(TIssueDateFollowers dates, Velmocommons::TDateTime previousIssue,
                                    Velmocommons::TDateTime newIssue, bool legacyExemptedDates);

} // namespace Clientsales
