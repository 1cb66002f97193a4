// Numbers as users type them: either separator, grouping, integers that do not fit, money at the
// edges of its range, and rounding.
#include "client/commons/numbers/TypedNumbers.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using Clientcommons::TTypedNumbers;

// Expects a value for every text, even for those without digits, which read as 0 and are not
// refused.
TEST(TypedNumbersTest, ReadsEitherSeparatorAndIgnoresGrouping)
{
    // The no-break space in the fifth case is two bytes in UTF-8, and both must vanish. The cases
    // "1.234,50" and "1,234.50" swap the roles of the separators and must give the same number.
    const std::vector<std::pair<std::string, double>> cases = {
        {"1.5", 1.5},
        {"1,5", 1.5},
        {"1 234,50", 1234.5},
        {"12.50", 12.5},
        {"1\u00a0234,5", 1234.5},
        {"1.234,50", 1234.5},
        {"1,234.50", 1234.5},
        {"-1 234,50", -1234.5},
        {" -7", -7},
        {"5-", 5},
        {"abc", 0},
        {"", 0},
        {"-", 0},
        {"3.", 3},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        const auto value = TTypedNumbers::StrToDoubleEx(text);
        // Stops before the value is dereferenced.
        ASSERT_TRUE(value.has_value());
        EXPECT_DOUBLE_EQ(*value, expected);
    }
}

// Separators vanish in whole numbers, so "3,9" is 39, neither 3 nor 4. Both ends of the 32-bit
// range are accepted and one step above the upper end is refused.
TEST(TypedNumbersTest, IntegersJoinTheirDigitsAndRefuseWhatDoesNotFit)
{
    const std::vector<std::pair<std::string, std::optional<std::int32_t>>> cases = {
        {"42", 42},
        {"3,9", 39},
        {"-12", -12},
        {"1 000", 1000},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483648LL},
        {"2147483648", std::nullopt},
        {"99999999999", std::nullopt},
        {"-", 0},
        {"x", 0},
    };
    for (const auto& [text, expected] : cases) {
        // Names the text of the failing case, which the loop would otherwise hide.
        SCOPED_TRACE(text);
        EXPECT_EQ(TTypedNumbers::StrToIntEx(text), expected);
    }
}

TEST(TypedNumbersTest, MoneyBeyondItsRangeIsRefused)
{
    // Scaled() counts ten-thousandths, so 99999999999 appears with four more zeros.
    EXPECT_EQ(TTypedNumbers::StrToCurrEx("99999999999")->Scaled(), 999999999990000LL);
    EXPECT_EQ(TTypedNumbers::StrToCurrEx("12,3456")->Scaled(), 123456);
    // The fifth decimal rounds the amount up to one ten-thousandth, and the sign is applied
    // afterwards.
    EXPECT_EQ(TTypedNumbers::StrToCurrEx("-0,00005")->Scaled(), -1);
    // The largest amount fits exactly; one ten-thousandth more, in the next check, overflows in
    // the last digit.
    EXPECT_EQ(TTypedNumbers::StrToCurrEx("922337203685477,5807")->Scaled(), INT64_MAX);
    EXPECT_FALSE(TTypedNumbers::StrToCurrEx("922337203685477,5808").has_value());
    EXPECT_FALSE(TTypedNumbers::StrToCurrEx("99999999999999999999").has_value());
}

// 2.375 and 30000000.125 are exact in binary, so they are true halves: 2.375 scales to 237.5 and
// rounds to 238. The case with -1 digits must come back unchanged.
TEST(TypedNumbersTest, ApproxRoundsHalvesAwayFromZero)
{
    const std::vector<std::tuple<double, int, double>> cases = {
        {2.375, 2, 2.38}, {2.5, 0, 3}, {-2.5, 0, -3}, {1.23456, -1, 1.23456}, {30000000.125, 2, 30000000.13},
    };
    for (const auto& [value, digits, expected] : cases) {
        SCOPED_TRACE(value);
        EXPECT_DOUBLE_EQ(TTypedNumbers::Approx(value, digits), expected);
    }
}

} // namespace
