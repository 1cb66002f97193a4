/*
 * Orders the rates and adds up interest over a period that may span several of them. The
 * computation sorts the list itself, so it changes the order its callers see.
 */
#include "shared/datamodel/dictionaries/InterestRatesList.h"

#include "shared/foundation/numbers/Interest.h"

namespace Gxdataspace {

void TInterestRatesList::SortByFirstDay()
{
    const auto firstDay = [this](int i) { return GetItem(i)->Prop<"first_day">().GetValue(); };
    for (int i = 0; i < GetItemCount(); ++i)
        for (int j = i + 1; j < GetItemCount(); ++j)
            if (firstDay(i) > firstDay(j))
                ExchangeItems(i, j);
}

Velmocommons::Currency TInterestRatesList::ComputeInterest(Velmocommons::Currency amount,
                                                           Velmocommons::TDateTime firstDay,
                                                           Velmocommons::TDateTime lastDay)
{
    // GetLastDay reads the next item in the list, so the ends are right only after sorting.
    SortByFirstDay();
    const auto within = [&](Velmocommons::TDateTime day) { return day >= firstDay && day <= lastDay; };
    Velmocommons::Currency total;
    for (int i = 0; i < GetItemCount(); ++i) {
        const TInterestRate& rate = *GetItem(i);
        const Velmocommons::TDateTime from = rate.Prop<"first_day">().GetValue();
        const Velmocommons::TDateTime to = rate.GetLastDay();
        // The third test catches a period lying strictly inside one rate, where neither end of the
        // rate falls within it.
        if (!within(from) && !within(to) && !(from < firstDay && to > lastDay))
            continue;
        // The period 2023-10-01 to 2023-10-10 with a change on 2023-10-05 gives the parts 1-4 and
        // 5-10 October.
        total += Velmocommons::InterestForPeriod(amount, rate.Prop<"rate">().GetValue(),
                                                 within(from) ? from : firstDay, within(to) ? to : lastDay);
    }
    return total;
}

} // namespace Gxdataspace
