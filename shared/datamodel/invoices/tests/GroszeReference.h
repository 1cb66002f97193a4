#pragma once

// Money in whole grosze for the invoice tests, and the integer rounding they check against.

#include "foundation/numbers/Currency.h"

#include <cstdint>
#include <cstdlib>

namespace GxdataspaceTest {

inline Velmocommons::Currency Grosze(std::int64_t grosze) { return Velmocommons::Currency::FromScaled(grosze * 100); }

// Numerator / denominator rounded halves away from zero, in integers only.
inline std::int64_t RoundDiv(std::int64_t numerator, std::int64_t denominator)
{
    const std::int64_t magnitude = (2 * std::llabs(numerator) + denominator) / (2 * denominator);
    return numerator < 0 ? -magnitude : magnitude;
}

} // namespace GxdataspaceTest
