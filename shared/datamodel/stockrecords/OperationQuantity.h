#pragma once

#include <algorithm>

namespace Gxdataspace {

// The quantity an operation may move: within 0 and the limit (what is left to move, or what was
// moved before and can be taken back).
inline double ClampOperationQuantity(double quantity, double limit)
{
    return std::max(0.0, std::min(quantity, limit));
}

// A moved total read as a non-negative amount; what a quantity exceeds it by, or 0.
inline double PositivePart(double value) { return value > 0 ? value : 0; }

} // namespace Gxdataspace
