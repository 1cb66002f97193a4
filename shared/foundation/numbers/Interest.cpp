#include "shared/foundation/numbers/Interest.h"

#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/numbers/ExactDecimal.h"

#include <cmath>

namespace Velmocommons {

namespace {

// 0001-01-01 and 10000-01-01.
constexpr TDateTime FirstDate = -693593;
constexpr TDateTime PastLastDate = 2958466;

// The day a date-time belongs to: its whole part toward zero, as days before 1899-12-30 carry the
// time of day as a positive fraction too.
std::int64_t DayOf(TDateTime value)
{
    if (!(value >= FirstDate && value < PastLastDate))
        throw EConvertError("The date is outside the range of dates.");
    return static_cast<std::int64_t>(std::trunc(value));
}

} // namespace

Currency InterestForPeriod(Currency amount, double rate, TDateTime start, TDateTime end)
{
    const std::int64_t first = DayOf(start);
    const std::int64_t last = DayOf(end);
    if (last < first)
        return Currency();
    // The statutory method charges each calendar year's days separately at 1/365 of the rate; with
    // the divisor the same in every year and no rounding between the pieces, their sum is the
    // interest on all the days at once.
    const TExactDecimal days{last - first + 1, 0};
    return (ExactDecimalOf(amount) * ExactDecimalOf(rate) * days / TExactDecimal{365, 0}).RoundedMoney(2);
}

} // namespace Velmocommons
