/*
 * Checks Currency, an amount held as a 64-bit count of ten-thousandths: rounding to fewer
 * decimals, conversion from double, behaviour at the end of the range, and exact addition.
 */
#include "shared/foundation/numbers/Currency.h"
#include "shared/foundation/application/Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using Velmocommons::Currency;

// Both amounts are in ten-thousandths: 5750 is 0.5750, and at 2 decimals it becomes 5800, or 0.58.
struct RoundCase
{
    std::int64_t scaled;
    unsigned decimals;
    std::int64_t expected;
};

class CurrencyRounding : public testing::TestWithParam<RoundCase>
{
};

TEST_P(CurrencyRounding, HalvesGoAwayFromZero)
{
    const RoundCase c = GetParam();
    EXPECT_EQ(Currency::FromScaled(c.scaled).RoundedTo(c.decimals).Scaled(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, CurrencyRounding,
                         testing::Values(RoundCase{5750, 2, 5800}, RoundCase{-5750, 2, -5800},
                                         RoundCase{5749, 2, 5700}, RoundCase{-5749, 2, -5700},
                                         RoundCase{15000, 0, 20000}, RoundCase{-25000, 0, -30000},
                                         RoundCase{12345, 4, 12345}, RoundCase{12345, 3, 12350},
                                         RoundCase{0, 2, 0}));

TEST(Currency, FromDoubleRoundsToTenThousandthsAndRejectsOverflow)
{
    // 1.23456 is 12345.6 units and rounds to 12346; -0.00005 is half a unit and goes away from
    // zero to -1.
    EXPECT_EQ(Currency::FromDouble(1.23456).Scaled(), 12346);
    EXPECT_EQ(Currency::FromDouble(-0.00005).Scaled(), -1);
    EXPECT_THROW(Currency::FromDouble(1e20), Velmocommons::EConvertError);
    EXPECT_THROW(Currency::FromDouble(std::nan("")), Velmocommons::EConvertError);
}

TEST(Currency, RoundingAtTheEdgeOfTheRangeFailsInsteadOfWrapping)
{
    // The largest amount ends in 5807, so rounding to whole units would go up, past the range.
    const auto max = Currency::FromScaled(std::numeric_limits<std::int64_t>::max());
    EXPECT_THROW(max.RoundedTo(0), Velmocommons::EConvertError);
    EXPECT_NO_THROW(max.RoundedTo(2)); // ...807 rounds down
    EXPECT_THROW((-max).RoundedTo(0), Velmocommons::EConvertError);
    // Lowered by 9999 the amount ends in 5808; it still rounds up, but now the result fits.
    EXPECT_EQ(Currency::FromScaled(std::numeric_limits<std::int64_t>::max() - 9999).RoundedTo(0).Scaled() %
                  10000,
              0);
}

TEST(Currency, ArithmeticIsExact)
{
    Currency sum;
    for (int i = 0; i < 10; ++i)
        sum += Currency::FromScaled(1000); // 0.10 ten times
    EXPECT_EQ(sum, Currency::FromScaled(10000));
    EXPECT_LT(-sum, Currency());
}
