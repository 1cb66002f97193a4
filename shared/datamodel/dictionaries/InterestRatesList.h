#pragma once

#include "shared/datacore/objects/ItemsListBase.h"
#include "shared/datamodel/dictionaries/InterestRate.h"
#include "shared/foundation/numbers/Currency.h"

namespace Gxdataspace {

// The table of statutory interest rates (query 95), the cached public list of type 90.
class TInterestRatesList : public Datacore::TItemsListBase<TInterestRate, 90, 95>
{
public:
    using TItemsListBase::TItemsListBase;

    // Earliest first day first; equal days keep their order.
    virtual void SortByFirstDay();
    // The interest on the amount from the first to the last day (both included), each part of the
    // period at the rate in force then.
    virtual Velmocommons::Currency ComputeInterest(Velmocommons::Currency amount,
                                                   Velmocommons::TDateTime firstDay,
                                                   Velmocommons::TDateTime lastDay);
};

} // namespace Gxdataspace
