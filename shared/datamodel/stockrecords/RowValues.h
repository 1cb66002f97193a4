#pragma once

#include "shared/datacore/objects/BasicObjectList.h"
#include "shared/foundation/numbers/ExactDecimal.h"

namespace Gxdataspace {

// A unit price times a quantity, rounded half away from zero to 2 decimals. EConvertError when the
// value leaves the range of money.
Velmocommons::Currency PriceTimesQuantity(Velmocommons::Currency price, double quantity);

// The sum of a money value over the items of a list that are of class Row and not deleted; exact,
// EConvertError when it leaves the range of money.
template <typename Row, typename Value>
Velmocommons::Currency SumOverLiveRows(const Datacore::TBasicObjectList& list, Value (Row::*value)() const)
{
    Velmocommons::Currency total;
    for (int i = 0; i < list.GetItemCount(); ++i)
        if (const auto* row = dynamic_cast<const Row*>(list.GetItem(i)); row != nullptr && row->IsNotDeleted())
            total = Velmocommons::MoneySum(total, (row->*value)());
    return total;
}

} // namespace Gxdataspace
