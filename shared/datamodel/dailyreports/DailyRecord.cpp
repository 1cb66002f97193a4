#include "shared/datamodel/dailyreports/DailyRecord.h"

#include "shared/datamodel/dailyreports/DailyRecordsList.h"

namespace Gxdataspace {

double TDailyRecord::GetDiscount() const
{
    // A report has no recipient: its terms carry no recipient's discount.
    return RowDiscount(GetTerms(), GetProduct());
}

unsigned TDailyRecord::GetCalculationMode() const
{
    return GetTerms().calculationMode;
}

TDailyReport* TDailyRecord::GetDailyReport() const
{
    const auto* list = dynamic_cast<const TDailyRecordsList*>(GetOwner());
    return list == nullptr ? nullptr : list->GetDailyReport();
}

} // namespace Gxdataspace
