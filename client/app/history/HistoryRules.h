#pragma once

#include "shared/foundation/dates/DateTimeCore.h"

#include <cstdint>
#include <string>
#include <vector>

// The history window's requests and answers, free of widgets: the query's period parameters, the
// replies of the date bounds and the event count, and the caption's counts.
namespace Velmocommons {

struct THistoryPeriod
{
    TDateTime start = 0;
    TDateTime end = 0;
};

// The month of the day: its first and its last day.
THistoryPeriod MonthOf(TDateTime day);
// The query's two parameters: the first and the last day of the period, as the wire writes dates.
std::vector<std::string> PeriodParameters(const THistoryPeriod& period);
// The first and last day of the whole history from the reply's lines; both 0 unless there are
// exactly two dates.
THistoryPeriod DateBoundsOf(const std::vector<std::string>& reply);
// The number of events in the count reply; EInvalidResponse-free: 0 for a reply without a number.
std::int64_t EventCountOf(const std::vector<std::string>& reply);

} // namespace Velmocommons
