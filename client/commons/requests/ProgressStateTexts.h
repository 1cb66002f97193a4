#pragma once

#include "shared/datacore/requests/SelectResult.h"

// The order and supply lists show an order item's progress (column 2199: -1, 0, 1) as its
// translated word; other values stay as they are. GUI thread only; no failures.
namespace Clientcommons {

void ProgressStateText(Datacore::TSelectResult& result);

} // namespace Clientcommons
