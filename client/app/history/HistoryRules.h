#pragma once

#include "shared/foundation/dates/DateTimeCore.h"

#include <cstdint>
#include <string>
#include <vector>

// The history window's answers, free of widgets: the replies of the date bounds and the event count.
namespace Velmocommons {

struct THistoryPeriod
{
    TDateTime start = 0;
    TDateTime end = 0;
};

// The first and last day of the whole history from the reply's lines; both 0 unless there are
// exactly two dates.
THistoryPeriod DateBoundsOf(const std::vector<std::string>& reply);
// The number of events in the count reply; EInvalidResponse-free: 0 for a reply without a number.
std::int64_t EventCountOf(const std::vector<std::string>& reply);

} // namespace Velmocommons
