/*
 * Does decimal arithmetic on integers times powers of ten, so that a result is rounded once, at
 * the end. Doubles and money enter through ExactDecimalOf, factors and divisors gather in the
 * numerator, denominator and exponent of a TExactQuotient, and RoundedUnits does the division and
 * the rounding; RoundedMoney then rescales the units to ten-thousandths. The quotient holds an
 * unsigned magnitude with its sign apart, and the checked helpers throw EConvertError when a
 * mantissa, product or result does not fit.
 */
#include "shared/foundation/numbers/ExactDecimal.h"

#include "shared/foundation/application/Exceptions.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace Velmocommons {

namespace {

constexpr int MaxPowerOf10 = 38; // the largest power of ten below 2^128

[[noreturn]] void ThrowOutOfRange()
{
    throw EConvertError("The amount is outside the range of exact money arithmetic.");
}

constexpr std::array<TUInt128, MaxPowerOf10 + 1> PowersOf10 = [] {
    std::array<TUInt128, MaxPowerOf10 + 1> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i)
        powers[i] = powers[i - 1] * 10;
    return powers;
}();

// The index is not checked here: callers must pass 0 to MaxPowerOf10.
TUInt128 PowerOf10(int exponent)
{
    return PowersOf10[static_cast<std::size_t>(exponent)];
}

// Most amounts, rates and quantities have a few decimals: the candidate m / 10^k is checked to read
// back as the value. A decimal of at most 15 digits that does is the shortest one, as no two such
// decimals share a double.
std::optional<TExactDecimal> ShortDecimalOf(double value)
{
    constexpr double Powers[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
    constexpr double Limit = 1e15;
    // k rises from 0, so the first match has the fewest decimals: 0.23 fails at 0 and 1 and
    // matches at 2 as 23 with exponent -2.
    for (int k = 0; k < static_cast<int>(std::size(Powers)); ++k) {
        const double candidate = std::round(value * Powers[k]);
        // The candidate only grows with k, so once it reaches the limit no later k can succeed.
        if (!(std::fabs(candidate) < Limit))
            return std::nullopt;
        if (candidate / Powers[k] == value) {
            TExactDecimal result{static_cast<std::int64_t>(candidate), -k};
            // Whole numbers may end in zeros: 1500 matches at k = 0 and becomes 15 with exponent
            // 2. The test for zero keeps 0 from looping forever.
            while (result.Mantissa != 0 && result.Mantissa % 10 == 0) {
                result.Mantissa /= 10;
                ++result.Exponent;
            }
            return result;
        }
    }
    return std::nullopt;
}

TUInt128 CheckedProduct(TUInt128 a, TUInt128 b)
{
    TUInt128 product;
    if (__builtin_mul_overflow(a, b, &product))
        ThrowOutOfRange();
    return product;
}

TUInt128 MultipliedByPowerOf10(TUInt128 value, int exponent)
{
    // Zero is answered first, so that it does not throw for a large exponent.
    if (value == 0)
        return 0;
    if (exponent > MaxPowerOf10)
        ThrowOutOfRange();
    return CheckedProduct(value, PowerOf10(exponent));
}

TUInt128 Magnitude(TInt128 value)
{
    // The negation happens in unsigned arithmetic, so the lowest 128-bit value has a magnitude
    // too.
    return value < 0 ? TUInt128(0) - TUInt128(value) : TUInt128(value);
}

TInt128 CheckedMantissa(TUInt128 magnitude, bool negative)
{
    // The limit is the same for both signs, so the negation below cannot overflow; the lowest
    // 128-bit value itself is refused.
    if (magnitude > TUInt128(std::numeric_limits<TInt128>::max()))
        ThrowOutOfRange();
    return negative ? -TInt128(magnitude) : TInt128(magnitude);
}

std::int64_t CheckedInt64(TUInt128 magnitude, bool negative)
{
    // The most negative value has no positive counterpart.
    const TUInt128 limit = TUInt128(std::numeric_limits<std::int64_t>::max()) + (negative ? 1 : 0);
    if (magnitude > limit)
        ThrowOutOfRange();
    // Negating while still unsigned yields the lowest int64 for a magnitude of 2^63 without signed
    // overflow.
    return negative ? static_cast<std::int64_t>(TUInt128(0) - magnitude)
                    : static_cast<std::int64_t>(magnitude);
}

} // namespace

TExactDecimal ExactDecimalOf(double value)
{
    if (!std::isfinite(value))
        throw EConvertError("The number is not finite.");
    if (const std::optional<TExactDecimal> shortDecimal = ShortDecimalOf(value))
        return *shortDecimal;
    // Scientific form: [-]d[.ddd]e(+|-)xx, at most 17 significant digits.
    char text[32];
    // Given no precision, to_chars writes the fewest digits that read back to the same double.
    // Values such as 1/3 or 1e-12 arrive here.
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
    TExactDecimal result;
    const char* p = text;
    const bool negative = *p == '-';
    if (negative)
        ++p;
    int fractionDigits = 0;
    bool inFraction = false;
    for (; *p != 'e'; ++p) {
        if (*p == '.') {
            inFraction = true;
            continue;
        }
        result.Mantissa = result.Mantissa * 10 + (*p - '0');
        fractionDigits += inFraction ? 1 : 0;
    }
    int exponent = 0;
    ++p;
    if (*p == '+')
        ++p;
    std::from_chars(p, written.ptr, exponent);
    // 1.25e-10 is read as mantissa 125 with two fraction digits, so its exponent is -10 - 2 = -12.
    result.Exponent = result.Mantissa == 0 ? 0 : exponent - fractionDigits;
    if (negative)
        result.Mantissa = -result.Mantissa;
    return result;
}

TExactDecimal ExactDecimalOf(Currency value)
{
    // The exponent mirrors Currency::Scale of 10000; the two have to change together.
    return TExactDecimal{value.Scaled(), -4};
}

double ToDouble(TExactDecimal value)
{
    // A mantissa and a power of ten that doubles hold exactly give the nearest double in one
    // correctly rounded operation, as reading the text would: the usual case of amounts and rates.
    constexpr std::array<double, 23> ExactPowers = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                    1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                    1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    constexpr TInt128 ExactMantissa = TInt128(1) << 53;
    const int places = value.Exponent < 0 ? -value.Exponent : value.Exponent;
    if (value.Mantissa > -ExactMantissa && value.Mantissa < ExactMantissa &&
        places < static_cast<int>(ExactPowers.size())) {
        const double mantissa = static_cast<double>(value.Mantissa);
        const double power = ExactPowers[static_cast<std::size_t>(places)];
        // Negative exponents divide, because 10^2 is exact in a double and 0.01 is not: 23 with
        // exponent -2 is computed as 23.0 / 100.0.
        return value.Exponent < 0 ? mantissa / power : mantissa * power;
    }
    std::string text = value.Mantissa < 0 ? "-" : "";
    TUInt128 magnitude = Magnitude(value.Mantissa);
    std::string digits;
    // The loop runs at least once, so a zero mantissa still yields a digit.
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(magnitude % 10)));
        magnitude /= 10;
    } while (magnitude != 0);
    text += digits + "e" + std::to_string(value.Exponent);
    double result = 0;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), result);
    // Too large and too small share this error code; the sign of the exponent tells them apart.
    if (read.ec == std::errc::result_out_of_range) {
        if (value.Exponent > 0)
            throw EConvertError("The number is outside the range of floating-point values.");
        return 0; // too small for any double
    }
    return result;
}

int SignOf(TExactDecimal value)
{
    return value.Mantissa < 0 ? -1 : value.Mantissa > 0 ? 1 : 0;
}

TExactDecimal ShiftedDecimal(TExactDecimal value, int places)
{
    value.Exponent += places;
    return value;
}

TExactDecimal operator+(TExactDecimal a, TExactDecimal b)
{
    // A zero operand returns the other one as it is, so its exponent cannot force a needless and
    // perhaps overflowing alignment.
    if (a.Mantissa == 0)
        return b;
    if (b.Mantissa == 0)
        return a;
    // The operand with the larger exponent is the one rescaled, since that only multiplies and
    // loses no digits: for 1 + 0.23 the 1 becomes 100 at exponent -2, and the sum is 123.
    if (a.Exponent < b.Exponent)
        std::swap(a, b);
    // Bring a down to b's exponent.
    const TInt128 aligned = CheckedMantissa(
        MultipliedByPowerOf10(Magnitude(a.Mantissa), a.Exponent - b.Exponent), a.Mantissa < 0);
    TInt128 sum;
    if (__builtin_add_overflow(aligned, b.Mantissa, &sum))
        ThrowOutOfRange();
    return TExactDecimal{sum, b.Exponent};
}

TExactQuotient::TExactQuotient(TExactDecimal value)
    : m_numerator(Magnitude(value.Mantissa)), m_exponent(value.Exponent), m_negative(value.Mantissa < 0)
{
}

TExactQuotient& TExactQuotient::operator*=(TExactDecimal factor)
{
    m_numerator = CheckedProduct(m_numerator, Magnitude(factor.Mantissa));
    m_exponent += factor.Exponent;
    // Multiplying by a negative factor flips the sign. A zero numerator may end up marked
    // negative; CheckedInt64 still returns 0 for it.
    m_negative = m_negative != (factor.Mantissa < 0);
    return *this;
}

TExactQuotient& TExactQuotient::operator/=(TExactDecimal divisor)
{
    if (divisor.Mantissa == 0)
        throw EConvertError("Division by zero.");
    m_denominator = CheckedProduct(m_denominator, Magnitude(divisor.Mantissa));
    m_exponent -= divisor.Exponent;
    m_negative = m_negative != (divisor.Mantissa < 0);
    return *this;
}

std::int64_t TExactQuotient::RoundedUnits(int decimals, TRounding rounding) const
{
    // The value in units is numerator / denominator / 10^shift.
    const int shift = -(m_exponent + decimals);
    TUInt128 quotient;
    bool atLeastHalf;
    bool inexact;
    if (shift <= 0) {
        // For 1 / 8 to 2 decimals shift is -2: 100 / 8 is 12 with remainder 4, exactly half, so
        // HalfAwayFromZero gives 13.
        const TUInt128 numerator = MultipliedByPowerOf10(m_numerator, -shift);
        quotient = numerator / m_denominator;
        const TUInt128 remainder = numerator % m_denominator;
        // Comparing with what is missing to the denominator avoids doubling the remainder, which
        // could overflow.
        atLeastHalf = remainder >= m_denominator - remainder;
        inexact = remainder != 0;
    } else {
        // Drop all but the last digit below the unit, remembering whether anything non-zero went;
        // the last digit alone then decides the rounding, as ten is even.
        quotient = m_numerator / m_denominator;
        inexact = m_numerator % m_denominator != 0;
        // A 128-bit quotient is below 10^39, so dropping 39 digits or more leaves 0, and only the
        // fact that something was lost remains.
        if (shift - 1 > MaxPowerOf10) {
            inexact = inexact || quotient != 0;
            quotient = 0;
        } else {
            const TUInt128 power = PowerOf10(shift - 1);
            inexact = inexact || quotient % power != 0;
            quotient /= power;
        }
        // For 12.345 to 2 decimals shift is 1: the last digit of 12345 is 5, so 1234 rounds to
        // 1235.
        const int lastDigit = static_cast<int>(quotient % 10);
        quotient /= 10;
        atLeastHalf = lastDigit >= 5;
        inexact = inexact || lastDigit != 0;
    }
    // The quotient is still a magnitude, so adding 1 moves away from zero for both signs; the sign
    // comes back in CheckedInt64.
    switch (rounding) {
    case TRounding::HalfAwayFromZero:
        quotient += atLeastHalf ? 1 : 0;
        break;
    case TRounding::AwayFromZero:
        quotient += inexact ? 1 : 0;
        break;
    case TRounding::TowardZero:
        break;
    }
    return CheckedInt64(quotient, m_negative);
}

Currency TExactQuotient::RoundedMoney(unsigned decimals, TRounding rounding) const
{
    if (decimals > 4)
        throw EConvertError("Money holds at most four decimals.");
    const std::int64_t units = RoundedUnits(static_cast<int>(decimals), rounding);
    std::int64_t scaled;
    // 12.35 at 2 decimals is 1235 units, times 10^2 gives 123500 ten-thousandths.
    if (__builtin_mul_overflow(units, static_cast<std::int64_t>(PowerOf10(4 - decimals)), &scaled))
        ThrowOutOfRange();
    return Currency::FromScaled(scaled);
}

Currency MoneySum(Currency a, Currency b)
{
    std::int64_t sum;
    if (__builtin_add_overflow(a.Scaled(), b.Scaled(), &sum))
        ThrowOutOfRange();
    return Currency::FromScaled(sum);
}

Currency MoneyDifference(Currency a, Currency b)
{
    std::int64_t difference;
    if (__builtin_sub_overflow(a.Scaled(), b.Scaled(), &difference))
        ThrowOutOfRange();
    return Currency::FromScaled(difference);
}

} // namespace Velmocommons
