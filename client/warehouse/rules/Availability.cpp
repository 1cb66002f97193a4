/*
 * Reduces a stock check to one of three outcomes, then picks the notice and text key for it,
 * depending on whether acceptance is still ahead.
 */
#include "client/warehouse/rules/Availability.h"

namespace Clientwarehouse {

TAvailability AvailabilityOf(int stockRows, bool allFit)
{
    // Tested first because allFit means nothing without stock rows: 0 rows with allFit true is
    // still NoStockManaged.
    if (stockRows == 0)
        return TAvailability::NoStockManaged;
    return allFit ? TAvailability::AllAvailable : TAvailability::Corrected;
}

TAvailabilityMessage AvailabilityMessageOf(TAvailability availability, bool beforeAcceptance)
{
    if (beforeAcceptance) {
        if (availability == TAvailability::Corrected)
            return {TAvailabilityNotice::Warn, "OnAcceptAvailabilityCheckFailed"};
        return {};
    }
    switch (availability) {
    case TAvailability::NoStockManaged:
        return {TAvailabilityNotice::Notify, "NoStockManagedProducts"};
    case TAvailability::AllAvailable:
        return {TAvailabilityNotice::Notify, "AvailabilityCheckOk"};
    case TAvailability::Corrected:
        return {TAvailabilityNotice::Warn, "AvailabilityCheckFailed"};
    }
    // Reached only by a value outside the enumerators.
    return {};
}

} // namespace Clientwarehouse
