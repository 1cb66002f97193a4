#pragma once

#include <cstdint>

// The margin procedure list (section MARGINPROCEDUREFRAME, key CBMargin) as item <-> stored value,
// without widgets: items 0 to 4 are the legacy margin, travel agents, second-hand goods, works of
// art and collectors' items. The margin invoice window and the invoices settings page share it.
// Any thread; no failures.
namespace Clientsales {

inline constexpr int MarginProcedureItemCount = 5;

// Items 1 to 4 give procedures 1 to 4; item 0, no selection (-1) and any other item give 0.
std::uint32_t MarginProcedureOfItem(int item);
// Procedures 1 to 4 select items 1 to 4; any other value selects item 0.
int MarginProcedureItem(std::uint32_t procedure);

} // namespace Clientsales
