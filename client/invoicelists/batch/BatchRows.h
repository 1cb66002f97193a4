#pragma once

#include "client/invoicelists/batch/BatchOutputSteps.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Datacore {
class TSelectRecord;
} // namespace Datacore

// The documents of the invoices list rows a batch takes, in the rows' order: the kind is the
// view's, or in the all-kinds view (0) the row's own; rows without an id or a kind are left out.
// Any thread.
namespace Clientinvoicelists {

std::vector<TBatchRow> BatchRowsOf(std::span<Datacore::TSelectRecord* const> rows, std::uint32_t viewKind);

} // namespace Clientinvoicelists
