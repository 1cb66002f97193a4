#pragma once

#include "shared/datacore/requests/SelectResult.h"

#include <cstdint>
#include <optional>
#include <string_view>

// The order and supply lists show an order item's progress (column 2199: -1, 0, 1) as its
// translated word; other values stay as they are. GUI thread only; no failures.
namespace Clientcommons {

void ProgressStateText(Datacore::TSelectResult& result);
// The value (-1, 0, 1) of a cell's text, before or after its word replaced it; none for another text.
std::optional<std::int32_t> ProgressStateValue(std::string_view text);

} // namespace Clientcommons
