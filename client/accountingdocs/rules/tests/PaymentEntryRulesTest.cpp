// Typed amounts read with either separator and refused when they are no amount, and the KSeF flags
// of a payment, where a down payment is always reported.
#include "client/accountingdocs/rules/PaymentEntryRules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using namespace Clientaccountingdocs;
using Velmocommons::Currency;

struct TAmountCase
{
    std::string text;
    // Empty means the text must be refused, which differs from an amount of zero: "0" is read, ""
    // is not.
    std::optional<double> amount;
};

// When both separators occur, the later one is the decimal: "1.234,56" and "1,234.56" both give
// 1234.56.
TEST(PaymentEntryRulesTest, AnAmountIsReadWithEitherSeparatorAndRefusedWhenItIsNoAmount)
{
    // Ordinary and non-breaking spaces may group the digits. The non-breaking one is written as a
    // separate literal, since the hex escape would otherwise swallow the digits after it. The
    // twenty nines are well-formed digits but exceed what the amount can hold, so they are refused
    // rather than wrapped.
    const TAmountCase cases[] = {
        {"1234.5", 1234.5},        {"1234,50", 1234.5},    {"1 234,56", 1234.56}, {"1.234,56", 1234.56},
        {"1,234.56", 1234.56},     {"-150", -150},         {"0", 0},              {" 12 ", 12},
        {"1\xC2\xA0" "234,00", 1234}, {"", std::nullopt},  {"  ", std::nullopt},  {"abc", std::nullopt},
        {"12zł", std::nullopt},    {"1-2", std::nullopt},  {"--5", std::nullopt}, {",", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    for (const TAmountCase& c : cases) {
        SCOPED_TRACE("'" + c.text + "'");
        const std::optional<Currency> read = ReadTypedAmount(c.text);
        // Ends the test on a mismatch, before an empty result could be dereferenced below.
        ASSERT_EQ(read.has_value(), c.amount.has_value());
        if (c.amount) {
            EXPECT_EQ(*read, Currency::FromDouble(*c.amount));
        }
    }
}

// Holds the flags as typed and the two corrections of them, one for each flag the user may just
// have changed.
struct TFlagsCase
{
    TKsefPaymentFlags typed;
    TKsefPaymentFlags afterDownpayment;
    TKsefPaymentFlags afterOnInvoice;
};

// The one forbidden state is a down payment that is not on the invoice, and the flag changed last
// wins. After setting the down payment, the invoice flag is switched on too; after clearing the
// invoice flag, the down payment is dropped. The other three states pass through both functions
// unchanged.
TEST(PaymentEntryRulesTest, ADownpaymentIsAlwaysReported)
{
    const TFlagsCase cases[] = {
        {{false, true}, {true, true}, {false, false}},
        {{true, true}, {true, true}, {true, true}},
        {{true, false}, {true, false}, {true, false}},
        {{false, false}, {false, false}, {false, false}},
    };
    for (const TFlagsCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.typed.onInvoice) + std::to_string(c.typed.downpayment));
        EXPECT_EQ(AfterDownpaymentSet(c.typed), c.afterDownpayment);
        EXPECT_EQ(AfterOnInvoiceSet(c.typed), c.afterOnInvoice);
    }
}

} // namespace
