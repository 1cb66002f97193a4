/*
 * Computes invoice lines, unit prices, VAT, discounts and currency conversions with exact
 * decimals, rounding at named points. A line starts from the discounted unit price, which is
 * multiplied by the quantity and rounded to one total. Starting from net, VAT is rounded and
 * added; starting from gross, the net is derived and VAT is what is left, so net plus VAT equals
 * gross either way. VAT rates arrive as percentages, discounts as fractions of 1.
 */
#include "shared/foundation/numbers/InvoiceArithmetic.h"

#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/numbers/ExactDecimal.h"

#include <algorithm>
#include <limits>

namespace Velmocommons {

namespace {

// Line totals and VAT use hundredths, whatever precision the unit price has.
constexpr unsigned LineDecimals = 2;
constexpr unsigned MoneyDecimals = 4;

// 0 selects the default of 2, and larger values stop at what money can hold: 0, 3 and 9 give 2, 3
// and 4.
unsigned PricePrecision(unsigned precision)
{
    return precision == 0 ? 2 : std::min(precision, MoneyDecimals);
}

// The rate as a fraction (23 % is 23/100); negative rates count as 0.
TExactDecimal RateFraction(double rate)
{
    return rate < 0 ? TExactDecimal{} : ShiftedDecimal(ExactDecimalOf(rate), -2);
}

TExactDecimal Money(Currency amount)
{
    return ExactDecimalOf(amount);
}

// Rounds away from zero first; when the VAT due on that net is not the rest of the gross, the other
// direction is taken. Only the two neighbours of the exact quotient can keep net + VAT = gross, so a
// third attempt could not help.
Currency NetFromGross(Currency gross, const TExactDecimal& rateFraction, unsigned decimals)
{
    // RateFraction is never negative, so the divisor is at least 1.
    const TExactQuotient exactNet = Money(gross) / (TExactDecimal{1, 0} + rateFraction);
    Currency net = exactNet.RoundedMoney(decimals, TRounding::AwayFromZero);
    // Gross 1.00 at 23 % gives 0.813, first rounded to 0.82. Its VAT is 0.19 but only 0.18 is
    // left, so 0.81 is taken, whose VAT of 0.19 fits.
    if ((Money(net) * rateFraction).RoundedMoney(decimals) != MoneyDifference(gross, net))
        net = exactNet.RoundedMoney(decimals, TRounding::TowardZero);
    return net;
}

// The line's amounts from its discounted unit price; all three are 0 for a quantity or price of 0.
void LineFromNetPrice(Currency price, const TExactDecimal& rateFraction, double quantity, Currency& net,
                      Currency& vat, Currency& gross)
{
    if (quantity == 0 || price == Currency()) {
        net = vat = gross = Currency();
        return;
    }
    net = (Money(price) * ExactDecimalOf(quantity)).RoundedMoney(LineDecimals);
    // VAT is charged on the rounded net: 3 pieces at 0.333 make 0.999, so net is 1.00 and VAT at
    // 23 % is 0.23.
    vat = (Money(net) * rateFraction).RoundedMoney(LineDecimals);
    gross = MoneySum(net, vat);
}

void LineFromGrossPrice(Currency price, const TExactDecimal& rateFraction, double quantity, Currency& net,
                        Currency& vat, Currency& gross)
{
    if (quantity == 0 || price == Currency()) {
        net = vat = gross = Currency();
        return;
    }
    gross = (Money(price) * ExactDecimalOf(quantity)).RoundedMoney(LineDecimals);
    net = NetFromGross(gross, rateFraction, LineDecimals);
    // Taken as the rest, not recomputed, so the three amounts add up even when neither candidate
    // net has a matching VAT, as with gross 0.03 at 23 %.
    vat = MoneyDifference(gross, net);
}

} // namespace

void CalcLineFromNetPrice(Currency netPrice, double rate, double quantity, double discount, Currency& net,
                          Currency& vat, Currency& gross, Currency& grossPrice, unsigned precision)
{
    const TExactDecimal rateFraction = RateFraction(rate);
    const unsigned p = PricePrecision(precision);
    const Currency price = DiscountedAmount(netPrice, p, discount);
    LineFromNetPrice(price, rateFraction, quantity, net, vat, gross);
    // Derived from one unit, so it need not multiply up to the line's gross: 0.33 at 23 % gives
    // 0.41 a piece, while three pieces give 1.22.
    grossPrice = MoneySum(price, (Money(price) * rateFraction).RoundedMoney(p));
}

void CalcLineFromGrossPrice(Currency grossPrice, double rate, double quantity, double discount, Currency& net,
                            Currency& vat, Currency& gross, Currency& netPrice, unsigned precision)
{
    const TExactDecimal rateFraction = RateFraction(rate);
    const unsigned p = PricePrecision(precision);
    const Currency price = DiscountedAmount(grossPrice, p, discount);
    LineFromGrossPrice(price, rateFraction, quantity, net, vat, gross);
    netPrice = NetFromGross(price, rateFraction, p);
}

void CalcLineAmountsFromNetPrice(Currency netPrice, double rate, double quantity, double discount, Currency& net,
                                 Currency& vat, Currency& gross, unsigned precision)
{
    LineFromNetPrice(DiscountedAmount(netPrice, PricePrecision(precision), discount), RateFraction(rate), quantity,
                     net, vat, gross);
}

void CalcLineAmountsFromGrossPrice(Currency grossPrice, double rate, double quantity, double discount,
                                   Currency& net, Currency& vat, Currency& gross, unsigned precision)
{
    LineFromGrossPrice(DiscountedAmount(grossPrice, PricePrecision(precision), discount), RateFraction(rate),
                       quantity, net, vat, gross);
}

Currency UnitNetFromGross(Currency grossPrice, double rate, unsigned precision)
{
    // A precision of 0 means whole units here, not the default of two decimals that PricePrecision
    // gives.
    return NetFromGross(grossPrice, RateFraction(rate), std::min(precision, MoneyDecimals));
}

Currency GrossPriceFromNet(Currency netPrice, double rate, unsigned precision)
{
    Currency net, vat, gross, grossPrice;
    // Quantity 1 and discount 0 reduce the line calculation to the unit price; the line amounts
    // are discarded.
    CalcLineFromNetPrice(netPrice, rate, 1, 0, net, vat, gross, grossPrice, precision);
    return grossPrice;
}

void ApplyDiscount(Currency& amount, unsigned precision, double discount)
{
    // Returning here skips rounding too, so an undiscounted price keeps decimals beyond the
    // precision.
    if (discount <= 0)
        return;
    if (discount >= 1)
        amount = Currency();
    else
        amount = MoneyDifference(
            amount, (Money(amount) * ExactDecimalOf(discount)).RoundedMoney(PricePrecision(precision)));
}

// The deducted part is rounded, not the remainder: 10 % off 0.25 deducts 0.025 rounded to 0.03 and
// leaves 0.22, where rounding 0.225 would give 0.23.
Currency DiscountedAmount(Currency amount, unsigned precision, double discount)
{
    ApplyDiscount(amount, precision, discount);
    return amount;
}

void ScaleAmount(Currency& amount, unsigned precision, double factor, int divisor)
{
    if (factor <= 0 || divisor <= 0)
        return;
    // With a rate of 4.25 per 100 units, 250 becomes 250 * 4.25 / 100 = 10.625, rounded to 10.63.
    amount = (Money(amount) * ExactDecimalOf(factor) / TExactDecimal{divisor, 0})
                 .RoundedMoney(PricePrecision(precision));
}

Currency ScaledAmount(Currency amount, unsigned precision, double factor, int divisor)
{
    ScaleAmount(amount, precision, factor, divisor);
    return amount;
}

Currency ProportionalAmount(Currency amount, unsigned precision, double factor, int divisor)
{
    if (factor == 0)
        throw EConvertError("The exchange rate is zero.");
    // Only a factor of zero throws; a negative one, or a divisor of 0 or less, hands the amount
    // back unrounded.
    if (factor < 0 || divisor <= 0)
        return amount;
    // Runs opposite to ScaleAmount, but rounding keeps the round trip from being exact: 10.63 *
    // 100 / 4.25 gives 250.12, not 250.
    return (Money(amount) * TExactDecimal{divisor, 0} / ExactDecimalOf(factor))
        .RoundedMoney(PricePrecision(precision));
}

Currency ConvertCurrencyAmount(Currency amount, double rate, unsigned precision)
{
    if (rate == 0)
        throw EConvertError("The exchange rate is zero.");
    return (Money(amount) / ExactDecimalOf(rate)).RoundedMoney(PricePrecision(precision));
}

Currency VatFromNet(Currency net, double rate)
{
    return (Money(net) * RateFraction(rate)).RoundedMoney(LineDecimals);
}

Currency VatFromGross(Currency gross, double rate)
{
    const TExactDecimal rateFraction = RateFraction(rate);
    // The tax share of the gross is rounded once, without a rounded net in between: 1.00 at 23 %
    // holds 0.23 / 1.23 = 0.187, so 0.19.
    return (Money(gross) * rateFraction / (TExactDecimal{1, 0} + rateFraction)).RoundedMoney(LineDecimals);
}

void NormalizeVatRate(double& rate)
{
    // Negative rates become 0 unless they equal one of the three named constants, which must
    // survive as markers.
    if (rate < 0 && rate != VatRateExempt && rate != VatRateNotApplicable && rate != VatRateUndefined)
        rate = 0;
}

void ClampToUnitRange(double& value)
{
    value = std::clamp(value, 0.0, 1.0);
}

void AbsCurrency(Currency& amount)
{
    amount = AbsCurrencyValue(amount);
}

Currency AbsCurrencyValue(Currency amount)
{
    // The lowest count has no positive counterpart in 64 bits, so it has to be refused before the
    // negation.
    if (amount.Scaled() == std::numeric_limits<std::int64_t>::min())
        throw EConvertError("The amount is outside the range of money values.");
    return amount < Currency() ? -amount : amount;
}

} // namespace Velmocommons
