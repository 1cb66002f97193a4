#pragma once

#include "shared/datacore/requests/DatabaseClient.h"

#include <cstdint>
#include <span>

namespace Datacore {
class TSelectRecord;
} // namespace Datacore

// The one request that marks the selected documents of the invoices list as fully paid: their ids
// in ascending order and, in the same order, their kinds (the row's own kind in the all-kinds
// view, else the view's), each list joined by ";". Rows without an id are left out. Any thread.
namespace Clientinvoicelists {

// False when no selected row has an id: there is nothing to ask.
bool FullyPaidRequest(std::span<Datacore::TSelectRecord* const> selected, std::uint32_t viewKind,
                      Datacore::TRequest& request);

} // namespace Clientinvoicelists
