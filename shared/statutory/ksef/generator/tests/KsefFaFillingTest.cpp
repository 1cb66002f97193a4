// Amounts become text straight from their Currency units, with no double in between.
#include "shared/statutory/ksef/generator/KsefFaFilling.h"

#include "shared/foundation/numbers/NumUtils.h"
#include "shared/foundation/values/DbValueUtils.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>


namespace KsefGeneratorTest {
namespace {

using Velmocommons::Currency;

// Amounts are given in ten-thousandths, so 1234500 is 123.45. The two 18-digit rows need more
// digits than a double holds: 999999999999999999 is 99999999999999.9999, whose rounding to two
// decimals carries through every digit to 100000000000000.00.
TEST(KsefFaFilling, AmountsAreWrittenExactly)
{
    struct
    {
        std::int64_t scaled;
        int decimals;
        const char* text;
    } const cases[] = {
        {1234500, 2, "123.45"},
        {-1234500, 2, "-123.45"},
        {1234550, 2, "123.46"},         // halves away from zero
        {-1234550, 2, "-123.46"},
        {1234549, 2, "123.45"},
        {45, 2, "0.00"},                 // 0.0045 rounds once, not to 0.005 and then up
        {-40, 2, "0.00"},                // no "-0.00"
        {1234, 8, "0.12340000"},
        {5, 4, "0.0005"},
        {1234500, 0, "123"},
        {999999999999999999, 2, "100000000000000.00"},
        {123456789012345678, 2, "12345678901234.57"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KsefGenerator::AmountText(Currency::FromScaled(c.scaled), c.decimals), c.text) << c.scaled;
}

TEST(KsefFaFilling, AmountsAreWrittenAsTheFloatTextOfTheirDecimal)
{
    // Below 15 digits an amount's double is its decimal, whose float text rounds as amounts do.
    std::mt19937_64 random(20261230);
    // The fixed seed repeats the same amounts on each run. The hand-picked ones sit at rounding
    // edges: 49 is 0.0049 and gives 0.00 at two decimals, -50 is a negative half there, and 5000
    // is a half at no decimals.
    std::vector<std::int64_t> amounts = {0, 5, -5, 49, -50, 5000, -5000, 999'999'999'999'999, -999'999'999'999'999};
    for (int i = 0; i < 3000; ++i) {
        // This spreads amounts of both signs up to 15 digits, about 100 billion whole units. The
        // next line keeps within 10 units of zero, where rounding to zero and the sign matter
        // most.
        amounts.push_back(static_cast<std::int64_t>(random() % 2'000'000'000'000'000) - 1'000'000'000'000'000);
        amounts.push_back(static_cast<std::int64_t>(random() % 200'000) - 100'000);
    }
    // Widths run past the four stored decimals, so zero padding is compared as well as rounding.
    // ASSERT ends the test at the first mismatch.
    for (const std::int64_t scaled : amounts)
        for (int decimals = 0; decimals <= 8; ++decimals)
            ASSERT_EQ(KsefGenerator::AmountText(Currency::FromScaled(scaled), decimals),
                      Velmocommons::FloatToSqlText(static_cast<double>(scaled) / 1e4, decimals))
                << scaled << " " << decimals;
}

TEST(KsefFaFilling, NumbersAreWrittenWithoutTheLocale)
{
    // The separator must be a dot and the zeros stay up to the asked width; with no decimals the
    // dot goes too.
    EXPECT_EQ(KsefGenerator::DecimalText(2.5, 6), "2.500000");
    EXPECT_EQ(KsefGenerator::DecimalText(4.3, 6), "4.300000");
    EXPECT_EQ(KsefGenerator::DecimalText(1.0 / 3, 3), "0.333");
    EXPECT_EQ(KsefGenerator::DecimalText(25, 0), "25");
}

TEST(KsefFaFilling, NumbersAreWrittenAsTheRoundedFloatText)
{
    // Reference: the number rounded to the decimals, then its locale-free float text.
    std::mt19937_64 random(20261230);
    // 3e20 is beyond a 64-bit integer, so DecimalText can't get by with scaling to one. 0.0000005
    // and 1234.56785 are decimal halves at six and four places.
    std::vector<double> numbers = {0.0, -0.0, 0.0000005, 2.5, 4.3, 1.0 / 3, 1234.56785, -7.0000005, 1e15, 3e20};
    for (int i = 0; i < 3000; ++i) {
        // Adding 1 keeps the divisor from being zero.
        numbers.push_back(static_cast<double>(random() % 100'000'000) / static_cast<double>(1 + random() % 100'000));
        numbers.push_back(-static_cast<double>(random() % 1'000'000'000'000) / 1e6);
    }
    for (const double number : numbers)
        for (int decimals = 0; decimals <= 8; ++decimals)
            ASSERT_EQ(KsefGenerator::DecimalText(number, decimals),
                      Velmocommons::FloatToSqlText(Velmocommons::RoundTo(number, static_cast<unsigned>(decimals)), decimals))
                << number << " " << decimals;
}

} // namespace
} // namespace KsefGeneratorTest
