/*
 * Chooses between a counter and a date button by the timing value, exactly one of them being
 * shown, and keeps the counter within its bounds.
 */
#include "client/accountingdocs/rules/AppointedDateRules.h"

#include <algorithm>

namespace Clientaccountingdocs {

TAppointedDateControls AppointedDateControls(std::uint32_t timing)
{
    const bool term = timing >= 1 && timing <= 3;
    return {.counterShown = term, .dateButtonShown = !term};
}

int AppointedCounterMinimum(bool zeroAllowed)
{
    return zeroAllowed ? 0 : 1;
}

int AppointedCounterShown(int counter, bool zeroAllowed)
{
    // A stored 0 shows as 1 unless zero is allowed.
    return std::clamp(counter, AppointedCounterMinimum(zeroAllowed), AppointedCounterMaximum);
}

} // namespace Clientaccountingdocs
