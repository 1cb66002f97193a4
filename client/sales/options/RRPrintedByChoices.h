#pragma once

#include <cstdint>
#include <optional>

// Who prints a VAT RR invoice (section RRPRINTEDBYFRAME, key CBRRPrintedBy) as item <-> stored
// value, without widgets: item 0 the purchaser (0), item 1 the supplier (1). The invoice's advanced
// dialog and the invoices settings page share it. Any thread; no failures.
namespace Clientsales {

inline constexpr std::uint32_t RRPrintedByPurchaser = 0;
inline constexpr std::uint32_t RRPrintedBySupplier = 1;

// The second item is the supplier; any other item, and no selection, the purchaser.
std::uint32_t RRPrintedByOfItem(int item);
// None for a value outside 0-1, which keeps the selection.
std::optional<int> RRPrintedByItem(std::uint32_t printedBy);

} // namespace Clientsales
