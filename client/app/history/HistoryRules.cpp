/*
 * Turns dates into query parameters and reply lines into values. A malformed reply gives zeros
 * instead of an exception, so callers need no error path.
 */
#include "client/app/history/HistoryRules.h"

#include "shared/foundation/values/DbValueUtils.h"

#include <charconv>

namespace Velmocommons {

THistoryPeriod MonthOf(TDateTime day)
{
    const TDateParts parts = DecodeDate(day);
    // A day in February 2024 gives the 1st and the 29th, as the month's length is looked up with
    // its year.
    const TDateTime first = TryEncodeDate(parts.year, parts.month, 1).value_or(0);
    const TDateTime last =
        TryEncodeDate(parts.year, parts.month, DaysInMonth(parts.year, parts.month)).value_or(0);
    return THistoryPeriod{first, last};
}

std::vector<std::string> PeriodParameters(const THistoryPeriod& period)
{
    return {DateToSqlText(period.start), DateToSqlText(period.end)};
}

THistoryPeriod DateBoundsOf(const std::vector<std::string>& reply)
{
    if (reply.size() != 2) {
        return {};
    }
    const TDateTime first = SqlTextToDate(reply[0]);
    const TDateTime last = SqlTextToDate(reply[1]);
    // One zero date drops both, so a period is never left with a single bound.
    return first == 0 || last == 0 ? THistoryPeriod{} : THistoryPeriod{first, last};
}

std::int64_t EventCountOf(const std::vector<std::string>& reply)
{
    std::int64_t count = 0;
    if (!reply.empty()) {
        const std::string& line = reply.front();
        const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), count);
        // The number must fill the whole line: "12" gives 12, while "12x", "-3" and a value too
        // large for 64 bits give 0.
        if (error != std::errc() || end != line.data() + line.size() || count < 0) {
            return 0;
        }
    }
    return count;
}

} // namespace Velmocommons
