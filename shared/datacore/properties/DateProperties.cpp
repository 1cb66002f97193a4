#include "shared/datacore/properties/DateProperties.h"

#include "shared/foundation/dates/DateFormat.h"

using Velmocommons::TDateTime;

namespace Datacore {

TDateTime TruncateToDate(double dateTime)
{
    // The empty date, every date property's default, is its own day.
    if (dateTime == 0)
        return 0;
    const Velmocommons::TDateParts date = Velmocommons::DecodeDate(dateTime);
    return Velmocommons::TryEncodeDate(date.year, date.month, date.day).value_or(0);
}

TDateTime TimeOfDay(double dateTime)
{
    const Velmocommons::TTimeParts time = Velmocommons::DecodeTime(dateTime);
    return Velmocommons::TryEncodeTime(time.hour, time.minute, time.second, time.millisecond).value_or(0);
}

std::string FormatCalendarValue(std::string_view pattern, TDateTime value)
{
    return Velmocommons::FormatDateTime(pattern, value);
}

} // namespace Datacore
