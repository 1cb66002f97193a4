/*
 * Gives a new data level its sale day and, unless it is light, its rows list.
 */
#include "shared/datamodel/dailyreports/DailyReportData.h"

#include "shared/foundation/dates/DateUtils.h"

#include <cmath>

namespace Gxdataspace {

TDailyReportData::TDailyReportData(Datacore::TBasicDataObject* owner, std::uint16_t linkColumn, bool light,
                                   bool referential)
    : TTableObject(owner, linkColumn, light, referential)
{
    // Dropping the fraction drops the time of day: 45351.75 becomes 45351.
    Prop<"date_of_sale">().SetValue(std::floor(Velmocommons::Now()));
    if (!light)
        m_records = new TDailyRecordsList(this);
}

} // namespace Gxdataspace
