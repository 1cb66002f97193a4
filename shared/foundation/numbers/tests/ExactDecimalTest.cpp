/*
 * Checks the decimal arithmetic that amounts are computed with: a mantissa times a power of ten,
 * read from a double or a Currency, then added, shifted, multiplied or divided, and rounded at the
 * end. Tables of worked values stand beside two randomised comparisons with std::to_chars and
 * std::from_chars. Their seeds are fixed, so a failing value comes up again on the next run. The
 * remaining checks pin which inputs must raise EConvertError rather than give a wrong number.
 */
#include "shared/foundation/numbers/ExactDecimal.h"

#include "shared/foundation/application/Exceptions.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <utility>

using namespace Velmocommons;

namespace {

TExactDecimal Decimal(std::int64_t mantissa, int exponent)
{
    return TExactDecimal{mantissa, exponent};
}

// Compares the representation, not just the value: 230 at -3 would fail against 23 at -2. The
// mantissa is tested inside EXPECT_TRUE and printed through a cast, so its own type needs no
// stream operator.
void ExpectDecimal(TExactDecimal actual, std::int64_t mantissa, int exponent)
{
    EXPECT_TRUE(actual.Mantissa == mantissa) << static_cast<long long>(actual.Mantissa);
    EXPECT_EQ(actual.Exponent, exponent);
}

} // namespace

TEST(ExactDecimal, DoublesReadAsTheirShortestDecimal)
{
    // Mantissas carry no trailing zeros, so 1e300 is 1 at 300, and negative zero reads as plain
    // zero. The sum 0.1 + 0.2 is a different double from 0.3 and must keep its last digit.
    const struct
    {
        double value;
        std::int64_t mantissa;
        int exponent;
    } cases[] = {{0.1, 1, -1},      {23, 23, 0},
                 {0.23, 23, -2},    {-2.5e-7, -25, -8},
                 {0, 0, 0},         {-0.0, 0, 0},
                 {1e300, 1, 300},   {0.1 + 0.2, 30000000000000004, -17},
                 {1.005, 1005, -3}, {1234.5678, 12345678, -4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        ExpectDecimal(ExactDecimalOf(c.value), c.mantissa, c.exponent);
    }
    // A Currency keeps its unit of ten-thousandths as exponent -4.
    ExpectDecimal(ExactDecimalOf(Currency::FromScaled(-12345)), -12345, -4);
    EXPECT_THROW(ExactDecimalOf(std::nan("")), EConvertError);
    EXPECT_THROW(ExactDecimalOf(-std::numeric_limits<double>::infinity()), EConvertError);
}

TEST(ExactDecimal, AgreesWithTheShortestTextOfAnyDouble)
{
    // Reference: the digits and exponent of std::to_chars' shortest scientific text.
    const auto reference = [](double value) {
        // The longest shortest-form text has a sign, 17 digits, a point and an exponent like
        // "e-308", 24 characters in all.
        char text[32];
        const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
        const std::string_view s(text, static_cast<std::size_t>(written.ptr - text));
        const std::size_t e = s.find('e');
        std::string digits;
        for (char c : s.substr(0, e))
            if (c != '.' && c != '-')
                digits += c;
        // Dropping the point moves the exponent down by the digits behind it: 1.005 is written
        // "1.005e+00", its digits are 1005, and 0 - 4 + 1 gives -3.
        const int exponent = std::stoi(std::string(s.substr(e + 1))) - static_cast<int>(digits.size()) + 1;
        const std::int64_t mantissa = std::stoll(digits);
        return std::pair{value < 0 ? -mantissa : mantissa, mantissa == 0 ? 0 : exponent};
    };
    std::mt19937_64 random(20240229);
    for (int i = 0; i < 200000; ++i) {
        // Mixes short decimals, fractions of up to eight digits with alternating sign, arbitrary
        // bit patterns, and thirds, which mostly need the full length of digits.
        const double values[] = {
            static_cast<double>(static_cast<std::int64_t>(random() % 2000000) - 1000000) /
                1000, // short decimals
            static_cast<double>(random() % 100000000) / 1e8 * (i % 2 ? 1 : -1),
            std::bit_cast<double>(random()), // any bit pattern
            static_cast<double>(random() % 1000) / 3,
        };
        for (const double value : values) {
            // Random bit patterns include NaN and infinities, which ExactDecimalOf refuses by
            // throwing.
            if (!std::isfinite(value))
                continue;
            const auto [mantissa, exponent] = reference(value);
            const TExactDecimal actual = ExactDecimalOf(value);
            ASSERT_TRUE(actual.Mantissa == mantissa && actual.Exponent == exponent) << value;
        }
    }
}

TEST(ExactDecimal, SumsShiftsAndDoubles)
{
    // A sum takes the smaller exponent: 1 becomes 100 hundredths, and 23 more make 123 at -2.
    ExpectDecimal(Decimal(1, 0) + Decimal(23, -2), 123, -2);
    ExpectDecimal(Decimal(5, 3) + Decimal(-1, -1), 49999, -1);
    ExpectDecimal(Decimal(0, 7) + Decimal(4, -2), 4, -2);
    ExpectDecimal(ShiftedDecimal(Decimal(23, 0), -2), 23, -2);
    EXPECT_EQ(SignOf(Decimal(-3, 5)), -1);
    EXPECT_EQ(SignOf(Decimal(0, 5)), 0);
    EXPECT_EQ(ToDouble(Decimal(23, -2)), 0.23);
    EXPECT_EQ(ToDouble(Decimal(7, 0)), 7.0);
    // The two ends differ: a value too small for a double becomes zero, one too large is an error.
    EXPECT_EQ(ToDouble(Decimal(-1, -400)), 0.0);
    EXPECT_THROW(ToDouble(Decimal(1, 400)), EConvertError);
    // Bringing 1e50 to exponent 0 would need a mantissa of 51 digits.
    EXPECT_THROW(Decimal(1, 50) + Decimal(1, 0), EConvertError);
}

TEST(ExactDecimal, DoublesAreTheNearestToTheDecimalText)
{
    // Reference: reading the decimal's own text, on both sides of the mantissas and powers of ten
    // that doubles hold exactly.
    const auto reference = [](std::int64_t mantissa, int exponent) {
        const std::string text = std::to_string(mantissa) + "e" + std::to_string(exponent);
        double value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        return value;
    };
    // Up to 2^53 every integer is exact as a double; beyond it some are not.
    constexpr std::int64_t Exact = std::int64_t{1} << 53;
    std::mt19937_64 random(20261230);
    for (int i = 0; i < 200000; ++i) {
        // Exponents run from -30 to 30 and so cross 10^22, the largest power of ten that a double
        // holds exactly.
        const int exponent = static_cast<int>(random() % 61) - 30;
        // The second mantissa reaches 2^54 in size, twice the exact limit; the last two stay
        // within three of that limit on the positive and negative side.
        const std::int64_t mantissas[] = {
            static_cast<std::int64_t>(random() % 2000000) - 1000000,
            static_cast<std::int64_t>(random() % (4 * Exact)) - 2 * Exact,
            Exact - 1 - static_cast<std::int64_t>(random() % 3),
            -Exact + static_cast<std::int64_t>(random() % 3),
        };
        // The comparison is for equality, without tolerance: a neighbouring double is a failure.
        for (const std::int64_t mantissa : mantissas)
            ASSERT_EQ(ToDouble(Decimal(mantissa, exponent)), reference(mantissa, exponent))
                << mantissa << "e" << exponent;
    }
    // Needs its own check, because 0.0 and -0.0 compare equal.
    EXPECT_FALSE(std::signbit(ToDouble(Decimal(0, -2))));
}

TEST(ExactDecimal, QuotientsRoundOnce)
{
    // Expected values count units of the last decimal kept. One third at 2 decimals is 33.33
    // units: 33, 34 and 33. With -1 decimals the unit is ten, so 15 is 1.5 units. In "just below
    // half", 0.1249999 is 12.49999 units and must give 12; rounding first to 0.125 would lead to
    // 13.
    const struct
    {
        const char* name;
        TExactQuotient value;
        int decimals;
        std::int64_t halfAway, away, towardZero;
    } cases[] = {
        {"exact half", TExactQuotient(Decimal(125, -3)), 2, 13, 13, 12},
        {"negative half", TExactQuotient(Decimal(-125, -3)), 2, -13, -13, -12},
        {"already whole", TExactQuotient(Decimal(12, -2)), 2, 12, 12, 12},
        {"one third", Decimal(1, 0) / Decimal(3, 0), 2, 33, 34, 33},
        {"two thirds", Decimal(2, 0) / Decimal(3, 0), 2, 67, 67, 66},
        {"minus two thirds", Decimal(2, 0) / Decimal(-3, 0), 2, -67, -67, -66},
        {"half by division", Decimal(1, 0) / Decimal(8, 0), 2, 13, 13, 12},
        {"just below half", Decimal(1249999, -7) * Decimal(1, 0), 2, 12, 13, 12},
        {"tiny", Decimal(1, -30) * Decimal(3, 0), 2, 0, 1, 0},
        {"far below a unit", Decimal(9, -60) / Decimal(7, 0), 4, 0, 1, 0},
        {"tens", Decimal(15, 0) / Decimal(1, 0), -1, 2, 2, 1},
        {"product of two", Decimal(25000, -4) * Decimal(23, -2), 2, 58, 58, 57},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.value.RoundedUnits(c.decimals, TRounding::HalfAwayFromZero), c.halfAway);
        EXPECT_EQ(c.value.RoundedUnits(c.decimals, TRounding::AwayFromZero), c.away);
        EXPECT_EQ(c.value.RoundedUnits(c.decimals, TRounding::TowardZero), c.towardZero);
    }
    // 2.5000 times 0.23 is 0.575, which rounds to 0.58.
    EXPECT_EQ((Decimal(25000, -4) * Decimal(23, -2)).RoundedMoney(2), Currency::FromScaled(5800));
    EXPECT_EQ((Decimal(1, 0) / Decimal(3, 0)).RoundedMoney(4), Currency::FromScaled(3333));
}

TEST(ExactDecimal, OverflowAndZeroDivisorAreErrors)
{
    // A zero divisor is refused whatever its exponent.
    EXPECT_THROW(Decimal(1, 0) / Decimal(0, 3), EConvertError);
    EXPECT_THROW(TExactQuotient(Decimal(1, 30)).RoundedUnits(0, TRounding::TowardZero), EConvertError);
    EXPECT_THROW(TExactQuotient(Decimal(1, 30)).RoundedMoney(4), EConvertError);
    // Currency has four decimals, so a fifth cannot be asked for.
    EXPECT_THROW(TExactQuotient(Decimal(1, 0)).RoundedMoney(5), EConvertError);
    const std::int64_t largest = std::numeric_limits<std::int64_t>::max();
    // Two such factors make about 2^126; the third would need some 189 bits.
    EXPECT_THROW(Decimal(largest, 0) * Decimal(largest, 0) * Decimal(largest, 0), EConvertError);
    // The smallest 64-bit integer has no positive counterpart, so code that rounds its magnitude
    // in 64 bits would overflow; it must come back unchanged.
    EXPECT_EQ(TExactQuotient(Decimal(std::numeric_limits<std::int64_t>::min(), 0))
                  .RoundedUnits(0, TRounding::TowardZero),
              std::numeric_limits<std::int64_t>::min());
    EXPECT_THROW(TExactQuotient(Decimal(largest, 0)).RoundedUnits(1, TRounding::TowardZero), EConvertError);
    EXPECT_THROW(MoneySum(Currency::FromScaled(largest), Currency::FromScaled(1)), EConvertError);
    // The result would lie just one unit below the smallest 64-bit integer.
    EXPECT_THROW(MoneyDifference(Currency::FromScaled(-largest), Currency::FromScaled(2)), EConvertError);
    EXPECT_EQ(MoneyDifference(Currency::FromScaled(5), Currency::FromScaled(7)), Currency::FromScaled(-2));
}
