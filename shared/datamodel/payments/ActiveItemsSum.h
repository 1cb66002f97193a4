#pragma once

// The sum of an amount over the items of a typed list that are not marked deleted, in list order,
// in exact money. Payments, reminder, interest-note and accounting-note rows total this way.

#include "shared/foundation/numbers/Currency.h"

namespace Gxdataspace {

template <typename List, typename Amount> Velmocommons::Currency SumOverActiveItems(const List& list, Amount amount)
{
    Velmocommons::Currency total;
    for (int i = 0; const auto* item = list.GetVisibleItem(i); ++i)
        total += amount(*item);
    return total;
}

} // namespace Gxdataspace
