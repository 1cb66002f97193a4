// The invoice payments window's rules as tables: which commands are open by the keep-records box,
// the selections and the remaining sum; the sums' texts with the currency's sign, its ISO code or
// nothing; the mode and the KSeF flag of a new payment; a payment of selected KP and KW slips; the
// keep-records box (ticking never clears the payments); and how each kind reaches the window.
#include "client/sales/rules/InvoicePaymentsRules.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace Clientsales;
using Velmocommons::Currency;

Currency Money(double value)
{
    return Currency::FromDouble(value);
}

TEST(InvoicePaymentsRulesTest, CommandsFollowTheBoxTheSelectionsAndTheRemainingSum)
{
    struct TCase
    {
        TInvoicePaymentsFacts facts;
        TInvoicePaymentsControls expected;
    };
    constexpr TInvoicePaymentsControls Adding{.addReceipts = true, .addForms = true};
    const auto with = [](TInvoicePaymentsControls controls) {
        controls.addReceipts = controls.addForms = true;
        return controls;
    };
    const std::vector<TCase> cases{
        // Nothing kept: only the payment document commands stay.
        {{.keepRecords = false, .selectedPayments = 2, .remaining = Money(10), .selectedReceipts = 1},
         with({.fromSelectedReceipts = true, .editReceipt = true})},
        {{.keepRecords = true, .remaining = Money(10)}, with({.payments = true, .fullPayment = true})},
        // Paid in full: no full payment.
        {{.keepRecords = true, .selectedPayments = 1},
         with({.payments = true, .deletePayments = true, .receiptsOfPayments = true, .editPayment = true})},
        // An overpayment may be recorded.
        {{.keepRecords = true, .selectedPayments = 2, .remaining = Money(-5)},
         with({.payments = true, .fullPayment = true, .deletePayments = true, .receiptsOfPayments = true})},
        {{.keepRecords = true, .selectedReceipts = 2, .selectedForms = 1},
         with({.payments = true, .fromSelectedReceipts = true, .fromSelectedForms = true, .editForm = true})},
        // Without an editor of a kind nothing of that kind is made.
        {{.keepRecords = true, .selectedPayments = 1, .receiptEditor = false, .formEditor = false},
         {.payments = true, .deletePayments = true, .editPayment = true}},
        {{.formEditor = false}, {.addReceipts = true}},
        {{}, Adding},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(InvoicePaymentsControls(c.facts), c.expected)
            << c.facts.keepRecords << ' ' << c.facts.selectedPayments << ' ' << c.facts.selectedReceipts;
    }
}

TEST(InvoicePaymentsRulesTest, SumTextsCarryTheSignOrTheIsoCodeOrNothing)
{
    struct TCase
    {
        const char* amount;
        const char* sign;
        const char* iso;
        const char* expected;
    };
    const std::vector<TCase> cases{
        {"1 234,50", "zł", "PLN", "1 234,50 zł"},
        {"-70,00", " ", "EUR", "-70,00 EUR"},
        {"500,00", "", "", "500,00"},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(PaymentSumText(c.amount, c.sign, c.iso), c.expected) << c.amount;
    }
}

TEST(InvoicePaymentsRulesTest, ANewPaymentTakesTheFormOfTheTermsMode)
{
    struct TCase
    {
        std::optional<std::uint32_t> terms;
        std::uint32_t expected;
    };
    const std::vector<TCase> cases{
        {std::nullopt, 7}, {0, 0}, {2, 0}, {1, 1}, {3, 1}, {4, 4}, {5, 5}, {6, 6},
        {7, 7},            {8, 8}, {12, 12}, {13, 7}, {99, 7},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(NewPaymentMode(c.terms), c.expected) << c.terms.value_or(1000);
    }
}

TEST(InvoicePaymentsRulesTest, APaymentIsReportedWithAnInvoiceNotDatedBeforeIt)
{
    constexpr double Day = 46000;
    EXPECT_TRUE(ReportedWithInvoice(true, Day, Day + 0.75));
    EXPECT_TRUE(ReportedWithInvoice(true, Day + 1, Day));
    EXPECT_FALSE(ReportedWithInvoice(true, Day - 1, Day));
    EXPECT_FALSE(ReportedWithInvoice(false, Day + 1, Day));
}

TEST(InvoicePaymentsRulesTest, SelectedSlipsMakeOnePaymentOfTheirBalances)
{
    constexpr double Day = 46000;
    struct TCase
    {
        std::vector<TSelectedSlip> slips;
        TPaymentOfSlips expected;
    };
    const std::vector<TCase> cases{
        {{{Money(100), Day, "KP 1"}, {Money(-30), Day + 2, "KW 1"}}, {Money(70), Day + 2, "KP 1;KW 1"}},
        // The first slip without remarks puts no separator; a later one without them still does.
        {{{Money(-30), Day + 1, ""}, {Money(20), Day, "a"}, {Money(5), Day, ""}}, {Money(-5), Day + 1, "a;"}},
        // Undated slips take the present moment.
        {{{Money(12.5), 0, "x"}}, {Money(12.5), Day + 0.5, "x"}},
    };
    for (const TCase& c : cases) {
        const TPaymentOfSlips payment = PaymentOfReceipts(c.slips, Day + 0.5);
        EXPECT_EQ(payment.amount, c.expected.amount) << c.expected.remarks;
        EXPECT_EQ(payment.date, c.expected.date) << c.expected.remarks;
        EXPECT_EQ(payment.remarks, c.expected.remarks);
    }
}

TEST(InvoicePaymentsRulesTest, EveryChangeOfTheKeepRecordsBoxClearsThePayments)
{
    struct TCase
    {
        bool ticked;
        bool storedKeep;
        bool hasPayments;
        TKeepRecordsStep expected;
    };
    const std::vector<TCase> cases{
        {false, true, true, TKeepRecordsStep::AskThenClear},
        {false, true, false, TKeepRecordsStep::Clear},
        {false, false, true, TKeepRecordsStep::Clear},
        // Ticking clears without asking.
        {true, false, true, TKeepRecordsStep::Clear},
        {true, true, true, TKeepRecordsStep::Clear},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(KeepRecordsClicked(c.ticked, c.storedKeep, c.hasPayments), c.expected)
            << c.ticked << c.storedKeep << c.hasPayments;
    }
}

TEST(InvoicePaymentsRulesTest, KindsWithAKsefFooterReachThePaymentsThroughTheSettlementsMenu)
{
    struct TCase
    {
        std::uint32_t kind;
        TPaymentsEntry expected;
    };
    const std::vector<TCase> cases{
        {1, TPaymentsEntry::SettlementsMenu}, {6, TPaymentsEntry::SettlementsMenu}, {9, TPaymentsEntry::SettlementsMenu},
        {3, TPaymentsEntry::ExtrasButton},    {7, TPaymentsEntry::ExtrasButton},    {16, TPaymentsEntry::ExtrasButton},
        {17, TPaymentsEntry::ExtrasButton},   {4, TPaymentsEntry::None},            {23, TPaymentsEntry::None},
        {0, TPaymentsEntry::None},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(PaymentsEntryOfKind(c.kind), c.expected) << c.kind;
    }
}

} // namespace
