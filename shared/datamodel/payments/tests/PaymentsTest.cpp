/*
 * Checks the money side of payments: the defaults of a new payment, the paid and due sums of a
 * list, and the conversion of an amount between a document's currency and the other one. The list
 * sums are tested twice, first with a list that has no document and a fixed amount to pay, then
 * through a test invoice with its real owner chain. Expected values are exact, since Currency
 * counts in whole ten-thousandths.
 */
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "shared/datamodel/documents/OtherCurrencyAmount.h"
#include "shared/datamodel/payments/PaymentsListBase.h"
#include "shared/foundation/dates/DateUtils.h"
#include "testsupport/datamodel/TestInvoice.h"
#include "testsupport/files/FixedToday.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace Gxdataspace;
using Velmocommons::Currency;

// One cent is 100 scaled units, so Cents(1234560) is 123456000 scaled, or 12345.60.
Currency Cents(std::int64_t cents)
{
    return Currency::FromScaled(cents * 100);
}

// A list whose document asks a fixed amount.
class TFixedAmountPaymentsList : public TPaymentsListBase
{
public:
    using TPaymentsListBase::TPaymentsListBase;

    // Reads the paid sum afresh on each call, so payments added or deleted later show up at once.
    Currency GetAmountDue() const override { return toPay - GetPaidAmount(); }
    TBasicDocument* GetDocument() const override { return nullptr; }

    Currency toPay;
};

TEST(PaymentTest, NewPayment)
{
    // Set up before the payment, because the payment's constructor reads the clock.
    const TestSupport::TFixedToday fixedToday(2024, 2, 29);
    const TPayment payment;
    EXPECT_EQ(payment.GetTypeId(), 59);
    EXPECT_EQ(payment.Prop<"document_type">().GetValue(), 22u);
    EXPECT_EQ(payment.Prop<"date">().GetValue(), std::floor(Velmocommons::Now()));
    EXPECT_EQ(payment.Prop<"payment_mode">().GetValue(), 7u);
    EXPECT_EQ(payment.Prop<"amount">().GetValue(), Currency());
    EXPECT_FALSE(payment.Prop<"on_invoice">().GetValue());
    EXPECT_FALSE(payment.Prop<"downpayment">().GetValue());
    // Without an owner the climb ends at once and gives null.
    EXPECT_EQ(payment.GetDocument(), nullptr);
}

TEST(PaymentTest, PaidAndDueAmounts)
{
    // Registered before AddNew has the list create its payments; the test above builds its payment
    // directly and does without.
    RegisterDataModel();
    TFixedAmountPaymentsList payments(nullptr, 1192, 1193);
    payments.toPay = Cents(1234560);
    EXPECT_EQ(payments.GetPaidAmount(), Currency());
    EXPECT_EQ(payments.GetAmountDue(), Cents(1234560));

    // Amounts with ten-thousandths stay exact: 0.0001 three times is 0.0003.
    const std::int64_t scaled[] = {100000000, 1, 1, 1, 23450000};
    for (const std::int64_t amount : scaled)
        payments.AddNew()->Prop<"amount">().SetValue(Currency::FromScaled(amount));
    // 100000000 + 3 x 1 + 23450000 = 123450003, or 12345.0003; the next line leaves 0.5997 due.
    EXPECT_EQ(payments.GetPaidAmount(), Currency::FromScaled(123450003));
    EXPECT_EQ(payments.GetAmountDue(), Currency::FromScaled(123456000 - 123450003));

    // A payment removed in the window but not yet saved counts for nothing.
    payments.GetItem(0)->SetDeleted(true);
    // The first payment, 10000.00, drops out of the sum while it still sits in the list.
    EXPECT_EQ(payments.GetPaidAmount(), Currency::FromScaled(23450003));

    // An overpayment leaves a negative amount due.
    payments.AddNew()->Prop<"amount">().SetValue(Cents(2000000));
    // 12345.60 less 2345.0003 less 20000.00 is -9999.4003.
    EXPECT_EQ(payments.GetAmountDue(), Currency::FromScaled(123456000 - 23450003 - 200000000));
    EXPECT_LT(payments.GetAmountDue(), Currency());
}

TEST(InvoicePaymentsTest, AmountDueOfTheInvoice)
{
    RegisterDataModel();
    GxdataspaceTest::TTestInvoice invoice;
    TInvoicePaymentsList& payments = *invoice.GetPayments();
    // The list belongs to the invoice's data level, not to the invoice itself, so GetInvoice has
    // to go one owner further.
    EXPECT_EQ(payments.GetOwner(), invoice.GetBasicInvoiceData());
    EXPECT_EQ(payments.GetInvoice(), &invoice);
    EXPECT_EQ(payments.GetDocument(), &invoice);
    invoice.gross = Cents(123000);
    EXPECT_EQ(payments.GetAmountDue(), Cents(123000));
    TPayment& first = invoice.AddPayment(0.0, Cents(23000));
    // Payment to list, list to data level, data level to invoice: the three steps of
    // TPayment::GetDocument.
    EXPECT_EQ(first.GetDocument(), &invoice);
    // Deleted straight away, so its 1000.01 must not count: 1230.00 less 230.00 leaves 1000.00.
    invoice.AddPayment(0.0, Cents(100001)).SetDeleted(true);
    EXPECT_EQ(payments.GetPaidAmount(), Cents(23000));
    EXPECT_EQ(payments.GetAmountDue(), Cents(100000));
    invoice.AddPayment(0.0, Cents(100050));
    // 1230.00 - 230.00 - 1000.50 = -0.50.
    EXPECT_EQ(payments.GetAmountDue(), Cents(-50));
}

// One conversion: the header's currency, its rate for so many units (the denominator), the amount
// put in and the amount expected.
struct TConversionCase
{
    std::uint32_t baseCurrency;
    double rate;
    int denominator;
    std::int64_t cents;
    std::int64_t expectedCents;
};

TEST(OtherCurrencyAmountTest, ConvertsInTheDirectionOfTheBaseCurrency)
{
    // With base currency 1 the amount is divided by the rate and multiplied by the denominator,
    // otherwise the reverse: 333.33 x 4.3012 = 1433.719 gives 1433.72, and 118.50 / 1.1850 x 100
    // gives 10000.00. One cent at 4.30 rounds to zero.
    const TConversionCase cases[] = {
        // A euro document: its amounts in zloty.
        {2, 4.30, 1, 10000, 43000},
        {2, 4.3012, 1, 33333, 143372},
        // 100 forints cost 1.1850 zloty.
        {3, 1.1850, 100, 1000000, 11850},
        // A zloty document: its amounts in the recalculation currency.
        {1, 4.30, 1, 43000, 10000},
        {1, 4.30, 1, 430000, 100000},
        {1, 4.30, 1, 1, 0},
        {1, 1.1850, 100, 11850, 1000000},
        {1, 4.30, 1, -43000, -10000},
        // No usable rate: unchanged.
        {1, 0.0, 1, 43000, 43000},
        {2, 0.0, 1, 43000, 43000},
        {1, -4.3, 1, 43000, 43000},
        {2, 4.30, 0, 43000, 43000},
        {1, 4.30, -1, 43000, 43000},
    };
    for (const TConversionCase& c : cases) {
        // A fresh header for each case, so that no rate or denominator carries over from the one
        // before.
        TBasicDocumentData header(nullptr, 0, true);
        header.Prop<"base_currency">().SetValue(c.baseCurrency);
        header.Prop<"exchange_rate">().SetValue(c.rate);
        header.Prop<"denominator">().SetValue(c.denominator);
        EXPECT_EQ(AmountInOtherCurrency(Cents(c.cents), header), Cents(c.expectedCents))
            << c.baseCurrency << " " << c.rate << "/" << c.denominator << " " << c.cents;
    }
}

} // namespace
