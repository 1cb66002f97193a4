/*
 * Goes up two owners, data level then report, so a list detached at either step answers null.
 */
#include "shared/datamodel/dailyreports/DailyRecordsList.h"

#include "shared/datamodel/dailyreports/DailyReport.h"

namespace Gxdataspace {

TDailyReport* TDailyRecordsList::GetDailyReport() const
{
    return GetOwner() == nullptr ? nullptr : dynamic_cast<TDailyReport*>(GetOwner()->GetOwner());
}

} // namespace Gxdataspace
