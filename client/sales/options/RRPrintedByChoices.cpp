/*
 * Maps the two items to their stored values and back, relying on the item index equalling the
 * value.
 */
#include "client/sales/options/RRPrintedByChoices.h"

namespace Clientsales {

std::uint32_t RRPrintedByOfItem(int item)
{
    return item == 1 ? RRPrintedBySupplier : RRPrintedByPurchaser;
}

std::optional<int> RRPrintedByItem(std::uint32_t printedBy)
{
    if (printedBy > RRPrintedBySupplier)
        return std::nullopt;
    return static_cast<int>(printedBy);
}

} // namespace Clientsales
