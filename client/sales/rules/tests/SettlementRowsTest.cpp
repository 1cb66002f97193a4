// The typed amount and reason of a charge or deduction: exact rounding to grosze with halves away
// from zero, either decimal separator, and the texts that are no amount refused, never read as 0.

#include "client/sales/rules/SettlementRows.h"

#include <gtest/gtest.h>

namespace {

using Clientsales::ReadSettlementAmount;
using Clientsales::ReadSettlementRow;
using Clientsales::TSettlementFault;
using Velmocommons::Currency;

struct TAmountCase
{
    const char* text;
    std::optional<std::int64_t> tenThousandths; // nullopt: refused
};

class SettlementAmount : public testing::TestWithParam<TAmountCase>
{
};

TEST_P(SettlementAmount, ReadsExactlyOrRefuses)
{
    const TAmountCase& c = GetParam();
    const std::optional<Currency> amount = ReadSettlementAmount(c.text);
    ASSERT_EQ(amount.has_value(), c.tenThousandths.has_value()) << c.text;
    if (amount) {
        EXPECT_EQ(amount->Scaled(), *c.tenThousandths) << c.text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SettlementAmount,
    testing::Values(TAmountCase{"-12,345", -123500}, TAmountCase{"0.005", 100}, TAmountCase{"-30.005", -300100},
                    TAmountCase{"0.004", 0}, TAmountCase{"", 0}, TAmountCase{"  ", 0},
                    TAmountCase{"100", 1000000}, TAmountCase{"1 234,56", 12345600},
                    TAmountCase{"1.234,56", 12345600}, TAmountCase{"1,234.564", 12345600},
                    // 2.675 is 2.67499... as a double: an exact reading rounds it up.
                    TAmountCase{"2.675", 26800}, TAmountCase{"abc", std::nullopt},
                    TAmountCase{"12a", std::nullopt}, TAmountCase{"-", std::nullopt},
                    TAmountCase{",", std::nullopt}, TAmountCase{"1-2", std::nullopt},
                    TAmountCase{"99999999999999999999", std::nullopt}));

TEST(SettlementRow, AmountIsCheckedBeforeTheReason)
{
    EXPECT_EQ(ReadSettlementRow("", "abc", true).fault, TSettlementFault::NoAmount);
    EXPECT_EQ(ReadSettlementRow("  ", "5", true).fault, TSettlementFault::NoReason);
    EXPECT_EQ(ReadSettlementRow("  ", "5", false).fault, TSettlementFault::None);
    const Clientsales::TSettlementRow row = ReadSettlementRow("  Transport \t", "100,004", true);
    EXPECT_EQ(row.fault, TSettlementFault::None);
    EXPECT_EQ(row.reason, "Transport");
    ASSERT_TRUE(row.amount);
    EXPECT_EQ(row.amount->Scaled(), 1000000);
}

} // namespace
