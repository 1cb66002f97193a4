/*
 * Converts doubles to money and rounds amounts to fewer decimals, throwing EConvertError instead
 * of letting the 64-bit count overflow.
 */
#include "shared/foundation/numbers/Currency.h"

#include "shared/foundation/application/Exceptions.h"

#include <cmath>
#include <limits>

namespace Velmocommons {

Currency Currency::FromDouble(double value)
{
    const double scaled = std::round(value * Scale); // std::round takes halves away from zero
    // 2^63 is a double but no int64, hence >= above and < below.
    if (!std::isfinite(scaled) || scaled >= 9223372036854775808.0 || scaled < -9223372036854775808.0)
        throw EConvertError("The amount is outside the range of money values.");
    return Currency(static_cast<std::int64_t>(scaled));
}

Currency Currency::RoundedTo(unsigned decimals) const
{
    if (decimals >= 4)
        return *this;
    std::int64_t step = 1;
    for (unsigned i = decimals; i < 4; ++i)
        step *= 10;
    // The remainder takes the amount's sign: -12350 to 2 decimals has step 100 and remainder -50,
    // and ends at -12400.
    const std::int64_t remainder = m_scaled % step;
    std::int64_t rounded = m_scaled - remainder;
    if (2 * (remainder < 0 ? -remainder : remainder) >= step &&
        __builtin_add_overflow(rounded, remainder < 0 ? -step : step, &rounded))
        throw EConvertError("The amount is outside the range of money values.");
    return Currency(rounded);
}

} // namespace Velmocommons
