/*
 * Converts the moment Now() gives to a QDate with the date fields' own rule.
 */
#include "client/framework/frames/TodayDate.h"

#include "client/framework/frames/DateFieldRules.h"
#include "shared/foundation/dates/DateUtils.h"

namespace Velmocommons {

QDate TodayDate()
{
    return TDateFieldRules::ToQDate(Now());
}

} // namespace Velmocommons
