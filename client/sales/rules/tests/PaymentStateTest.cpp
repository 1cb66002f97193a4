// An invoice's payment state, its text, and the move of its automatic payment with its gross, as
// tables.
#include "client/sales/rules/AutoPaymentFollowsGross.h"
#include "client/sales/rules/PaymentState.h"

#include "shared/foundation/numbers/NumberTexts.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <vector>

namespace {

using namespace Clientsales;
using Velmocommons::Currency;

Currency Amount(double value)
{
    return Currency::FromDouble(value);
}

TEST(PaymentStateTest, TheStateAndWhatIsLeft)
{
    const struct
    {
        double due, paid;
        TPaymentState state;
        double remaining;
    } cases[] = {
        {408.00, 408.00, TPaymentState::Paid, 0},
        {462.00, 408.00, TPaymentState::PartPaid, 54.00},
        {462.00, 0, TPaymentState::Due, 462.00},
        {408.00, 462.00, TPaymentState::Overpaid, -54.00},
        {0, 0, TPaymentState::Paid, 0},
        // A correction lowering the gross: paid back, in part, not yet, or too much.
        {-86.40, -86.40, TPaymentState::Paid, 0},
        {-86.40, -40.00, TPaymentState::PartPaid, -46.40},
        {-86.40, 0, TPaymentState::Due, -86.40},
        {-86.40, -100.00, TPaymentState::Overpaid, 13.60},
        // Money taken back from an invoice due positive is no payment of it.
        {100.00, -10.00, TPaymentState::Due, 110.00},
    };
    for (const auto& c : cases) {
        const TPaymentStateOf expected{c.state, Amount(c.remaining)};
        EXPECT_EQ(PaymentStateOf(Amount(c.due), Amount(c.paid)), expected) << c.due << " " << c.paid;
    }
}

TEST(PaymentStateTest, TheTextsSayTheStateAndTheAmount)
{
    const std::array<int, 2> parts{20102, 10002};
    ASSERT_TRUE(Velmocommons::GTL_LoadMultiPartShellRes(parts));
    // The amount in the form of the user's regional settings, as the payments window shows it.
    const auto local = [](double amount) { return Velmocommons::CurrencyToLocalText(Amount(amount), 2, true); };
    EXPECT_EQ(PaymentStateText({TPaymentState::Paid, Amount(0)}), "Zapłacono");
    EXPECT_EQ(PaymentStateText({TPaymentState::PartPaid, Amount(54)}),
              "Zapłacono częściowo, do zapłaty: " + local(54));
    EXPECT_EQ(PaymentStateText({TPaymentState::Due, Amount(462.5)}), "Do zapłaty: " + local(462.5));
    // What is owed back, without its minus.
    EXPECT_EQ(PaymentStateText({TPaymentState::Overpaid, Amount(-54)}), "Nadpłata: " + local(54));
}

TEST(PaymentStateTest, OnlyTheAutomaticPaymentFollowsTheGross)
{
    const struct
    {
        const char* name;
        double storedDue, editedDue;
        std::vector<double> payments;
        bool autoPaid, edited;
        std::optional<double> moved;
    } cases[] = {
        {"raised", 408.00, 462.00, {408.00}, true, false, 462.00},
        {"lowered", 462.00, 408.00, {462.00}, true, false, 408.00},
        {"gross unchanged", 408.00, 408.00, {408.00}, true, false, std::nullopt},
        {"part payment of the user", 408.00, 462.00, {200.00}, true, false, std::nullopt},
        {"two payments", 408.00, 462.00, {204.00, 204.00}, true, false, std::nullopt},
        {"no payment", 408.00, 462.00, {}, true, false, std::nullopt},
        {"mode not paid at once", 408.00, 462.00, {408.00}, false, false, std::nullopt},
        {"payments edited in this showing", 408.00, 462.00, {408.00}, true, true, std::nullopt},
    };
    for (const auto& c : cases) {
        TAutoPaymentFacts facts{Amount(c.storedDue), Amount(c.editedDue), {}, c.autoPaid, c.edited};
        for (const double payment : c.payments)
            facts.payments.push_back(Amount(payment));
        const std::optional<Currency> expected =
            c.moved ? std::optional<Currency>(Amount(*c.moved)) : std::optional<Currency>();
        EXPECT_EQ(MovedAutoPayment(facts), expected) << c.name;
    }
}

} // namespace
