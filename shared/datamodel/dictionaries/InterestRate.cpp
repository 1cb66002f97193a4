/*
 * Works out when a rate ends from its neighbour in the owning list, because the record stores only
 * the first day.
 */
#include "shared/datamodel/dictionaries/InterestRate.h"

#include "shared/datacore/requests/Datacoreconst.h"
#include "shared/datamodel/dictionaries/InterestRatesList.h"

namespace Gxdataspace {

Velmocommons::TDateTime TInterestRate::GetLastDay() const
{
    const auto* list = dynamic_cast<const TInterestRatesList*>(GetOwner());
    if (list == nullptr)
        return Datacore::EmptyDate;
    const int index = list->IndexOfItem(this);
    if (index < 0)
        return Datacore::EmptyDate;
    if (index + 1 >= list->GetItemCount())
        return *Velmocommons::TryEncodeDate(2100, 1, 1);
    // With a next first day of 2023-10-05 this gives 2023-10-04.
    return list->GetItem(index + 1)->Prop<"first_day">().GetValue() - 1;
}

} // namespace Gxdataspace
