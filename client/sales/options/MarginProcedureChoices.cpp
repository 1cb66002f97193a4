/*
 * Maps list items to stored procedures and back by range checks against the one item count, since
 * the two numberings coincide.
 */
#include "client/sales/options/MarginProcedureChoices.h"

namespace Clientsales {

std::uint32_t MarginProcedureOfItem(int item)
{
    return item > 0 && item < MarginProcedureItemCount ? static_cast<std::uint32_t>(item) : 0;
}

int MarginProcedureItem(std::uint32_t procedure)
{
    return procedure < static_cast<std::uint32_t>(MarginProcedureItemCount) ? static_cast<int>(procedure) : 0;
}

} // namespace Clientsales
