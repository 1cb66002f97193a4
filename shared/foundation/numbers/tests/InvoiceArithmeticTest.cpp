/*
 * Checks the invoice arithmetic on Currency in two ways. Sweeps compare amounts up to a limit,
 * grosz by grosz, with a reference worked out in plain integers, so no binary fraction can blur
 * the expected result. Tables and single checks then cover discounts, precision, special rates,
 * negative and zero input, and results that do not fit. Small wrappers turn the out-parameter
 * functions into ones that return a Line, which the sweeps and the table then compare field by
 * field.
 */
#include "shared/foundation/numbers/InvoiceArithmetic.h"

#include "shared/foundation/application/Exceptions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

using namespace Velmocommons;

namespace {

// Meant for decimal literals with at most four places, the finest step a Currency holds.
Currency Money(double value)
{
    return Currency::FromDouble(value);
}

Currency Grosze(std::int64_t grosze)
{
    // A Currency counts ten-thousandths, so one grosz is 100 of its units: 250 grosze become
    // 25000, which is 2.50.
    return Currency::FromScaled(grosze * 100);
}

// Reference rounding of numerator / denominator (denominator > 0), halves away from zero, in plain
// integers.
std::int64_t RoundedRatio(std::int64_t numerator, std::int64_t denominator)
{
    // Adding half the denominator before the truncating division rounds halves up; everything is
    // doubled so that an odd denominator such as 123 needs no fraction. 5750 / 100 gives (11500 +
    // 100) / 200 = 58. Working on the magnitude and putting the sign back makes -5750 give -58.
    const std::int64_t magnitude =
        (2 * (numerator < 0 ? -numerator : numerator) + denominator) / (2 * denominator);
    return numerator < 0 ? -magnitude : magnitude;
}

std::int64_t ReferenceVat(std::int64_t netGrosze, std::int64_t ratePercent)
{
    // The product is in hundredths of a grosz: 250 * 23 = 5750, which is 57.5 grosze and rounds to
    // 58. This is exact because the rate is a whole percent.
    return RoundedRatio(netGrosze * ratePercent, 100);
}

constexpr std::int64_t SweepLimit = 200000; // 2000.00
// Whole percents, as the integer reference cannot express a rate like 7.5.
constexpr std::int64_t SweepRates[] = {23, 8, 5};

struct Line
{
    // otherPrice is the unit price in the form that was not given: gross for a line by net, net
    // for a line by gross.
    Currency net, vat, gross, otherPrice;
};

// The defaults stand for no discount and prices to two decimals, so the sweeps can leave them out.
Line FromNet(Currency price, double rate, double quantity, double discount = 0, unsigned precision = 2)
{
    Line l;
    CalcLineFromNetPrice(price, rate, quantity, discount, l.net, l.vat, l.gross, l.otherPrice, precision);
    return l;
}

Line FromGross(Currency price, double rate, double quantity, double discount = 0, unsigned precision = 2)
{
    Line l;
    CalcLineFromGrossPrice(price, rate, quantity, discount, l.net, l.vat, l.gross, l.otherPrice, precision);
    return l;
}

} // namespace

TEST(InvoiceArithmetic, VatOnHalfGroszGoesAwayFromZero)
{
    // 57.5 and 14.5 grosze: a double product lands just below the half.
    EXPECT_EQ(VatFromNet(Money(2.50), 23), Money(0.58));
    EXPECT_EQ(VatFromNet(Money(2.90), 5), Money(0.15));
    EXPECT_EQ(VatFromNet(Money(-2.50), 23), Money(-0.58));
    // A net with more than two decimals still gives VAT in whole grosze: 100 % of 1.0050 is
    // exactly half a grosz over 1.00.
    EXPECT_EQ(VatFromNet(Money(1.0050), 100), Money(1.01));
}

TEST(InvoiceArithmetic, VatFromNetAndLineByNetMatchExactReferenceUpTo2000)
{
    for (const std::int64_t rate : SweepRates) {
        SCOPED_TRACE(rate);
        for (std::int64_t n = 1; n <= SweepLimit; ++n) {
            const std::int64_t vat = ReferenceVat(n, rate);
            // ASSERT stops at the first wrong amount; EXPECT could report hundreds of thousands of
            // failures from one mistake.
            ASSERT_EQ(VatFromNet(Grosze(n), static_cast<double>(rate)), Grosze(vat)) << n;
            // Rounding away from zero is symmetric, so a negative net must give the same VAT with
            // the sign turned.
            ASSERT_EQ(VatFromNet(Grosze(-n), static_cast<double>(rate)), Grosze(-vat)) << n;
            // With quantity 1 the line net is the price itself, and the unit gross price equals
            // the line gross.
            const Line l = FromNet(Grosze(n), static_cast<double>(rate), 1);
            ASSERT_EQ(l.net, Grosze(n)) << n;
            ASSERT_EQ(l.vat, Grosze(vat)) << n;
            ASSERT_EQ(l.gross, Grosze(n + vat)) << n;
            ASSERT_EQ(l.otherPrice, Grosze(n + vat)) << n;
            // Half a unit more or less: quantity 1.5 hits the half-grosz net of every odd price.
            const Line half = FromNet(Grosze(n), static_cast<double>(rate), 1.5);
            const std::int64_t halfNet = RoundedRatio(n * 15, 10);
            ASSERT_EQ(half.net, Grosze(halfNet)) << n;
            // The VAT comes from the rounded net, not from the raw product. A price of 7 grosze
            // gives 10.5, so net 11 and VAT 2.53, rounded to 3; taken from 10.5 it would be 2.415,
            // rounded to 2.
            ASSERT_EQ(half.vat, Grosze(ReferenceVat(halfNet, rate))) << n;
        }
    }
}

TEST(InvoiceArithmetic, LineByGrossMatchesExactReferenceUpTo2000)
{
    for (const std::int64_t rate : SweepRates) {
        SCOPED_TRACE(rate);
        // Which gross amounts some net reaches with its own VAT, found by walking every net.
        std::vector<bool> reachable(SweepLimit + 1, false);
        // Rounding makes the gross skip some amounts. At 23 % a net of 2 grosze has VAT 0 and
        // gross 2, while a net of 3 has VAT 1 and gross 4, so no net leads to 3.
        for (std::int64_t n = 0; n + ReferenceVat(n, rate) <= SweepLimit; ++n)
            reachable[static_cast<std::size_t>(n + ReferenceVat(n, rate))] = true;
        for (std::int64_t g = 1; g <= SweepLimit; ++g) {
            // The exact net is g * 100 / (100 + rate); this is its ceiling, and the next line its
            // floor.
            const std::int64_t up = (g * 100 + 100 + rate - 1) / (100 + rate);
            const std::int64_t down = g * 100 / (100 + rate);
            // The ceiling wins if its own VAT leads back to the gross, otherwise the floor is
            // taken and the VAT is whatever remains. For 100 grosze at 23 % the ceiling 82 gives
            // 82 + 19 = 101, so the net is 81 and the VAT 19.
            const std::int64_t net = up + ReferenceVat(up, rate) == g ? up : down;
            const Line l = FromGross(Grosze(g), static_cast<double>(rate), 1);
            ASSERT_EQ(l.gross, Grosze(g)) << g;
            ASSERT_EQ(l.net, Grosze(net)) << g;
            ASSERT_EQ(l.vat, Grosze(g - net)) << g;
            ASSERT_EQ(l.otherPrice, Grosze(net)) << g;
            // The VAT agrees with the net whenever any net allows it.
            ASSERT_EQ(reachable[static_cast<std::size_t>(g)],
                      VatFromNet(l.net, static_cast<double>(rate)) == l.vat)
                << g;
            // VAT taken straight from the gross is rounded by itself and may differ from the VAT
            // of the line. For 8 grosze at 23 % it is 184 / 123, rounded to 1, while the line has
            // net 6 and VAT 2.
            ASSERT_EQ(VatFromGross(Grosze(g), static_cast<double>(rate)),
                      Grosze(RoundedRatio(g * rate, 100 + rate)))
                << g;
        }
    }
}

// Each case by the whole line and by its amounts alone.
TEST(InvoiceArithmetic, LineCases)
{
    struct Case
    {
        const char* name;
        // Selects the calculation, and with it the meaning of the prices: when true, price is
        // gross and otherPrice net, otherwise the reverse.
        bool byGross;
        double price, rate, quantity, discount;
        // Decimals kept in unit prices; the line amounts stay in whole grosze whatever it is.
        unsigned precision;
        double net, vat, gross, otherPrice;
    };
    // A quarter off 10.00 leaves 7.50, its VAT 1.725 becomes 1.73 and the gross is their sum,
    // 9.23. A negative quantity turns the sign of the amounts but not of the unit price, and
    // quantity 0 still yields a unit price. A discount below 0 counts as none and one above 1 as
    // the whole price. With four decimals 0.0123 * 1.23 = 0.015129 is kept as 0.0151.
    const Case cases[] = {
        {"three at 10.00 net", false, 10.00, 23, 3, 0, 2, 30.00, 6.90, 36.90, 12.30},
        {"12.30 gross back to 10.00", true, 12.30, 23, 1, 0, 2, 10.00, 2.30, 12.30, 10.00},
        {"1.00 gross takes the floor", true, 1.00, 23, 1, 0, 2, 0.81, 0.19, 1.00, 0.81},
        {"negative quantity by net", false, 10.00, 23, -3, 0, 2, -30.00, -6.90, -36.90, 12.30},
        {"negative quantity by gross", true, 1.00, 23, -1, 0, 2, -0.81, -0.19, -1.00, 0.81},
        {"quantity 0 by net", false, 10.00, 23, 0, 0, 2, 0, 0, 0, 12.30},
        {"quantity 0 by gross", true, 12.30, 23, 0, 0, 2, 0, 0, 0, 10.00},
        {"full discount", false, 10.00, 23, 2, 1, 2, 0, 0, 0, 0},
        {"more than full discount", true, 10.00, 23, 2, 1.5, 2, 0, 0, 0, 0},
        {"quarter discount", false, 10.00, 23, 1, 0.25, 2, 7.50, 1.73, 9.23, 9.23},
        {"negative discount", false, 10.00, 23, 1, -0.25, 2, 10.00, 2.30, 12.30, 12.30},
        {"exempt acts as 0 %", false, 10.00, VatRateExempt, 2, 0, 2, 20.00, 0, 20.00, 10.00},
        {"not applicable acts as 0 %", true, 10.00, VatRateNotApplicable, 2, 0, 2, 20.00, 0, 20.00, 10.00},
        {"undefined acts as 0 %", false, 10.00, VatRateUndefined, 1, 0, 2, 10.00, 0, 10.00, 10.00},
        {"other negative rate acts as 0 %", true, 10.00, -23, 1, 0, 2, 10.00, 0, 10.00, 10.00},
        // 1.005 is a shade below its decimal as a double.
        {"decimal quantity", false, 1.00, 0, 1.005, 0, 2, 1.01, 0, 1.01, 1.00},
        {"unit price to 4 decimals", false, 0.0123, 23, 1000, 0, 4, 12.30, 2.83, 15.13, 0.0151},
        {"net unit price to 4 decimals", true, 1.00, 23, 1, 0, 4, 0.81, 0.19, 1.00, 0.8130},
        {"discount to 4 decimals", false, 0.10, 0, 1, 0.125, 4, 0.09, 0, 0.09, 0.0875},
        {"precision 0 reads as 2", false, 0.10, 0, 1, 0.125, 0, 0.09, 0, 0.09, 0.09},
        {"precision above 4 reads as 4", false, 0.10, 0, 1, 0.125, 9, 0.09, 0, 0.09, 0.0875},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Line l = c.byGross ? FromGross(Money(c.price), c.rate, c.quantity, c.discount, c.precision)
                                 : FromNet(Money(c.price), c.rate, c.quantity, c.discount, c.precision);
        EXPECT_EQ(l.net, Money(c.net));
        EXPECT_EQ(l.vat, Money(c.vat));
        EXPECT_EQ(l.gross, Money(c.gross));
        EXPECT_EQ(l.otherPrice, Money(c.otherPrice));
        // The amounts alone are the same three.
        Line amounts;
        // These variants have no parameter for the other unit price, so otherPrice in amounts is
        // not compared.
        if (c.byGross)
            CalcLineAmountsFromGrossPrice(Money(c.price), c.rate, c.quantity, c.discount, amounts.net, amounts.vat,
                                          amounts.gross, c.precision);
        else
            CalcLineAmountsFromNetPrice(Money(c.price), c.rate, c.quantity, c.discount, amounts.net, amounts.vat,
                                        amounts.gross, c.precision);
        EXPECT_EQ(amounts.net, Money(c.net));
        EXPECT_EQ(amounts.vat, Money(c.vat));
        EXPECT_EQ(amounts.gross, Money(c.gross));
    }
}

TEST(InvoiceArithmetic, UnitPricesInTheOtherForm)
{
    EXPECT_EQ(GrossPriceFromNet(Money(10.00), 23, 2), Money(12.30));
    EXPECT_EQ(GrossPriceFromNet(Money(2.50), 23, 2), Money(3.08));
    // 2.50 * 1.23 is exactly 3.075: four decimals keep it, while two round the half up to 3.08.
    EXPECT_EQ(GrossPriceFromNet(Money(2.50), 23, 4), Money(3.075));
    // Precision as passed: 0 is whole units.
    EXPECT_EQ(UnitNetFromGross(Money(100), 23, 0), Money(81));
    EXPECT_EQ(UnitNetFromGross(Money(12.30), 23, 0), Money(10));
    EXPECT_EQ(UnitNetFromGross(Money(1.00), 23, 4), Money(0.8130));
    EXPECT_EQ(UnitNetFromGross(Money(-1.00), 23, 2), Money(-0.81));
    // A negative rate acts as 0 %, so the gross comes back as the net.
    EXPECT_EQ(UnitNetFromGross(Money(1.00), -1, 2), Money(1.00));
}

TEST(InvoiceArithmetic, DiscountsAndScaling)
{
    EXPECT_EQ(DiscountedAmount(Money(10.00), 2, 0.25), Money(7.50));
    EXPECT_EQ(DiscountedAmount(Money(10.00), 2, 0.333), Money(6.67));
    // 0.09 is what is left when the discount of 0.005 is itself rounded to 0.01; rounding the
    // remaining 0.095 away from zero would give 0.10 instead.
    EXPECT_EQ(DiscountedAmount(Money(0.10), 2, 0.05), Money(0.09)); // half a grosz off
    EXPECT_EQ(DiscountedAmount(Money(-0.10), 2, 0.05), Money(-0.09));
    Currency amount = Money(10.00);
    // Works in place, unlike DiscountedAmount, so the next call starts from the result of this
    // one.
    ApplyDiscount(amount, 2, 0);
    EXPECT_EQ(amount, Money(10.00));
    ApplyDiscount(amount, 2, 0.1);
    EXPECT_EQ(amount, Money(9.00));

    EXPECT_EQ(ScaledAmount(Money(100.00), 2, 4.3215, 1), Money(432.15));
    // The amount is multiplied by the third argument and divided by the fourth: 10000 * 1.1234 /
    // 100 = 112.34.
    EXPECT_EQ(ScaledAmount(Money(10000), 2, 1.1234, 100), Money(112.34));
    EXPECT_EQ(ScaledAmount(Money(1.00), 2, 0.145, 1), Money(0.15)); // 0.145 is below its decimal as a double
    EXPECT_EQ(ScaledAmount(Money(1.00), 4, 1.0 / 3, 1), Money(0.3333));
    // A factor of 0, or a divisor that is 0 or negative, leaves the amount as it was and is no
    // error.
    EXPECT_EQ(ScaledAmount(Money(5.00), 2, 0, 1), Money(5.00));
    EXPECT_EQ(ScaledAmount(Money(5.00), 2, 2, 0), Money(5.00));
    EXPECT_EQ(ScaledAmount(Money(5.00), 2, 2, -1), Money(5.00));
    amount = Money(2.00);
    ScaleAmount(amount, 2, 1.5, 2);
    EXPECT_EQ(amount, Money(1.50));

    // The inverse of ScaledAmount, taking back the results of its first two checks: 432.15 * 1 /
    // 4.3215 = 100.
    EXPECT_EQ(ProportionalAmount(Money(432.15), 2, 4.3215, 1), Money(100.00));
    EXPECT_EQ(ProportionalAmount(Money(112.34), 2, 1.1234, 100), Money(10000));
    EXPECT_EQ(ProportionalAmount(Money(1.00), 2, 8, 1), Money(0.13)); // 0.125
    EXPECT_EQ(ProportionalAmount(Money(5.00), 2, -2, 1), Money(5.00));
    EXPECT_EQ(ProportionalAmount(Money(5.00), 2, 2, 0), Money(5.00));
    // Zero is refused here because this argument divides, whereas a negative value above just
    // returns the amount.
    EXPECT_THROW(ProportionalAmount(Money(5.00), 2, 0, 1), EConvertError);

    EXPECT_EQ(ConvertCurrencyAmount(Money(10.00), 4, 2), Money(2.50));
    // The second argument divides and the third is the number of decimals: 1.45 / 10 = 0.145
    // rounds to 0.15.
    EXPECT_EQ(ConvertCurrencyAmount(Money(1.45), 10, 2), Money(0.15));
    EXPECT_EQ(ConvertCurrencyAmount(Money(1.45), -10, 2), Money(-0.15));
    EXPECT_EQ(ConvertCurrencyAmount(Money(1.00), 3, 4), Money(0.3333));
    EXPECT_THROW(ConvertCurrencyAmount(Money(1.00), 0, 2), EConvertError);
}

TEST(InvoiceArithmetic, VatFromGross)
{
    EXPECT_EQ(VatFromGross(Money(123.00), 23), Money(23.00));
    EXPECT_EQ(VatFromGross(Money(1.00), 23), Money(0.19));
    // 0.0250 * 25 / 125 = 0.005.
    EXPECT_EQ(VatFromGross(Money(0.0250), 25), Money(0.01)); // exactly half a grosz
    EXPECT_EQ(VatFromGross(Money(-0.0250), 25), Money(-0.01));
    EXPECT_EQ(VatFromGross(Money(123.00), VatRateExempt), Currency());
}

TEST(InvoiceArithmetic, ResultsOutsideMoneyAreErrors)
{
    const Currency largest = Currency::FromScaled(std::numeric_limits<std::int64_t>::max());
    Currency net, vat, gross, price;
    // Twice the largest amount cannot be held, and the call must throw instead of wrapping round
    // to a negative sum.
    EXPECT_THROW(CalcLineFromNetPrice(largest, 23, 2, 0, net, vat, gross, price, 2), EConvertError);
    EXPECT_THROW(CalcLineFromNetPrice(Money(1), 23, 1e300, 0, net, vat, gross, price, 2), EConvertError);
    EXPECT_THROW(CalcLineFromNetPrice(Money(1), std::numeric_limits<double>::quiet_NaN(), 1, 0, net, vat,
                                      gross, price, 2),
                 EConvertError);
    // Dividing by 0.5 doubles the amount, so this overflows as well.
    EXPECT_THROW(ConvertCurrencyAmount(largest, 0.5, 2), EConvertError);
    EXPECT_THROW(VatFromNet(Money(1), std::numeric_limits<double>::infinity()), EConvertError);
    // A tiny rate still gives the exact answer.
    EXPECT_EQ(VatFromNet(Money(100), 1e-300), Currency());
    EXPECT_EQ(UnitNetFromGross(Money(1.00), 1e-20, 2), Money(1.00));
    // The exact net lies a hair under 1.01, so cutting it to two decimals instead of rounding
    // would give 1.00.
    EXPECT_EQ(UnitNetFromGross(Money(1.01), 1e-20, 2), Money(1.01));
}

TEST(InvoiceArithmetic, RateAndValueHelpers)
{
    const struct
    {
        // The whole values -1, -2 and -3 pass through as markers, while other negatives such as -4
        // and -0.5 become 0.
        double rate, normalized;
    } rates[] = {{23, 23}, {0, 0}, {-1, -1}, {-2, -2}, {-3, -3}, {-4, 0}, {-0.5, 0}, {7.5, 7.5}};
    for (const auto& r : rates) {
        // The helper changes its argument, so it gets a copy and the table row stays available for
        // the message.
        double rate = r.rate;
        NormalizeVatRate(rate);
        EXPECT_EQ(rate, r.normalized) << r.rate;
    }

    const struct
    {
        double value, clamped;
    } values[] = {{-0.1, 0}, {0, 0}, {0.4, 0.4}, {1, 1}, {1.2, 1}};
    for (const auto& v : values) {
        double value = v.value;
        ClampToUnitRange(value);
        EXPECT_EQ(value, v.clamped) << v.value;
    }

    Currency amount = Money(-12.34);
    AbsCurrency(amount);
    EXPECT_EQ(amount, Money(12.34));
    EXPECT_EQ(AbsCurrencyValue(Money(5)), Money(5));
    // The lowest 64-bit value has no positive counterpart, as the range ends one unit earlier on
    // that side, so its absolute value is an error.
    EXPECT_THROW(AbsCurrencyValue(Currency::FromScaled(std::numeric_limits<std::int64_t>::min())),
                 EConvertError);
}
