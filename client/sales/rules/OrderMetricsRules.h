#pragma once

#include <cstdint>

// What the window of a down-payment or final invoice's order data decides without Qt, for each
// of its two lists (the order specification and the earlier invoices of the chain): the mode a
// stored value opens as, whether the list's grid is enabled and its print box ticked, and OK's
// refusals in the order they are asked.
namespace Clientsales {

enum class TListMode : std::uint32_t { Automatic = 1, Manual = 2, Off = 3 };

// 1 and 2 as they are; anything else opens as off (and is saved as 3).
TListMode ListModeOfStored(std::uint32_t stored);
std::uint32_t StoredListMode(TListMode mode);

// The list is typed by hand only in the manual mode.
bool ListGridEnabled(TListMode mode);
// The print box follows the mode on loading and on every click of its radio buttons.
bool ListPrintedFor(TListMode mode);

enum class TOrderMetricsRefusal { None, BlankProduct, BlankSeqNo };

// A manual specification with a row without a product name, then a manual chain with a row
// without either number; an automatic or switched-off list is never refused.
TOrderMetricsRefusal CheckOrderMetrics(TListMode specification, bool specificationHasBlankProduct,
                                       TListMode chain, bool chainHasIncompleteItem);

} // namespace Clientsales
