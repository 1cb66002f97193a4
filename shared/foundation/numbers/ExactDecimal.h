#pragma once

#include "shared/foundation/numbers/Currency.h"

#include <cstdint>

namespace Velmocommons {

__extension__ typedef __int128 TInt128;
__extension__ typedef unsigned __int128 TUInt128;

// A decimal number: Mantissa times 10 to the power Exponent. Money arithmetic works on these so that
// 0.23 means exactly 23/100 and every rounding happens once, where it is named.
struct TExactDecimal
{
    TInt128 Mantissa = 0;
    int Exponent = 0;
};

// The decimal that the shortest text reading back to value shows (0.1 is 1/10, not the binary
// neighbour). EConvertError for NaN and infinities.
TExactDecimal ExactDecimalOf(double value);
TExactDecimal ExactDecimalOf(Currency value);
// The nearest double to the decimal; EConvertError beyond the range of doubles.
double ToDouble(TExactDecimal value);

int SignOf(TExactDecimal value);
// Value times 10 to the power places, exactly.
TExactDecimal ShiftedDecimal(TExactDecimal value, int places);
TExactDecimal operator+(TExactDecimal a, TExactDecimal b);

enum class TRounding { HalfAwayFromZero, AwayFromZero, TowardZero };

// A product of decimals divided by a product of decimals, held exactly until it is rounded. An
// intermediate beyond 128 bits (reached only by absurd magnitudes) raises EConvertError, as does a
// division by zero.
class TExactQuotient
{
public:
    explicit TExactQuotient(TExactDecimal value);

    TExactQuotient& operator*=(TExactDecimal factor);
    TExactQuotient& operator/=(TExactDecimal divisor);

    // The value as a whole number of units of 10 to the power -decimals.
    std::int64_t RoundedUnits(int decimals, TRounding rounding) const;
    // The value rounded to decimals (0 to 4) places, as money.
    Currency RoundedMoney(unsigned decimals, TRounding rounding = TRounding::HalfAwayFromZero) const;

private:
    TUInt128 m_numerator;
    TUInt128 m_denominator = 1;
    int m_exponent;
    bool m_negative;
};

inline TExactQuotient operator*(TExactQuotient q, TExactDecimal factor)
{
    return q *= factor;
}
inline TExactQuotient operator/(TExactQuotient q, TExactDecimal divisor)
{
    return q /= divisor;
}
inline TExactQuotient operator*(TExactDecimal a, TExactDecimal b)
{
    return TExactQuotient(a) *= b;
}
inline TExactQuotient operator/(TExactDecimal a, TExactDecimal b)
{
    return TExactQuotient(a) /= b;
}

// Money sums and differences; EConvertError when the result leaves the range of money.
Currency MoneySum(Currency a, Currency b);
Currency MoneyDifference(Currency a, Currency b);

} // namespace Velmocommons
