/*
 * Maps the stored list mode to the enum and back, and derives the grid, the print box and OK's
 * refusal from that mode alone.
 */
#include "client/sales/rules/OrderMetricsRules.h"

namespace Clientsales {

// Compares instead of casting, so a stored 0 or 7 cannot become an enum value without a name.
TListMode ListModeOfStored(std::uint32_t stored)
{
    if (stored == static_cast<std::uint32_t>(TListMode::Automatic))
        return TListMode::Automatic;
    if (stored == static_cast<std::uint32_t>(TListMode::Manual))
        return TListMode::Manual;
    return TListMode::Off;
}

std::uint32_t StoredListMode(TListMode mode)
{
    return static_cast<std::uint32_t>(mode);
}

bool ListGridEnabled(TListMode mode)
{
    return mode == TListMode::Manual;
}

bool ListPrintedFor(TListMode mode)
{
    return mode != TListMode::Off;
}

TOrderMetricsRefusal CheckOrderMetrics(TListMode specification, bool specificationHasBlankProduct,
                                       TListMode chain, bool chainHasIncompleteItem)
{
    // The first refusal wins: with both lists manual and faulty, only BlankProduct is reported.
    if (specification == TListMode::Manual && specificationHasBlankProduct)
        return TOrderMetricsRefusal::BlankProduct;
    if (chain == TListMode::Manual && chainHasIncompleteItem)
        return TOrderMetricsRefusal::BlankSeqNo;
    return TOrderMetricsRefusal::None;
}

} // namespace Clientsales
