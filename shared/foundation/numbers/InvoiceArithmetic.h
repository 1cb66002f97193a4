#pragma once

#include "shared/foundation/numbers/Currency.h"

namespace Velmocommons {

// Money arithmetic of invoice lines and price lists. Rates, quantities, discounts and exchange rates
// arrive as doubles and are taken as the decimals they show (0.23 is exactly 23/100); every result is
// rounded once, halves away from zero unless noted. A VAT rate is a percentage (23.0); negative rates
// (the special codes among them) count as 0. A discount is a fraction (0.1 is 10 %).
//
// Precision is the number of decimals of unit prices: 0 reads as 2, and above 4 as 4, as money holds
// no more. Line amounts always have 2 decimals. A result outside the range of money raises
// EConvertError.

inline constexpr double VatRateExempt = -1.0;
inline constexpr double VatRateNotApplicable = -2.0;
inline constexpr double VatRateUndefined = -3.0;

// Net, VAT and gross of a line from the net unit price: the net is the discounted price times the
// quantity, the VAT is due on that net, and all three are 0 for a quantity or price of 0. The gross
// unit price is given in every case.
void CalcLineFromNetPrice(Currency netPrice, double rate, double quantity, double discount, Currency& net,
                          Currency& vat, Currency& gross, Currency& grossPrice, unsigned precision);
// The same from the gross unit price: the gross is the discounted price times the quantity, and the
// net is rounded in the direction that keeps the VAT (gross - net) equal to the VAT due on the net
// whenever one of the two directions does.
void CalcLineFromGrossPrice(Currency grossPrice, double rate, double quantity, double discount, Currency& net,
                            Currency& vat, Currency& gross, Currency& netPrice, unsigned precision);
// The same amounts without the unit price of the other kind, for totals that need none.
void CalcLineAmountsFromNetPrice(Currency netPrice, double rate, double quantity, double discount, Currency& net,
                                 Currency& vat, Currency& gross, unsigned precision);
void CalcLineAmountsFromGrossPrice(Currency grossPrice, double rate, double quantity, double discount,
                                   Currency& net, Currency& vat, Currency& gross, unsigned precision);

// Net unit price from a gross one, rounded the way CalcLineFromGrossPrice rounds the net; precision
// is taken as passed (0 means whole units).
Currency UnitNetFromGross(Currency grossPrice, double rate, unsigned precision);
Currency GrossPriceFromNet(Currency netPrice, double rate, unsigned precision);

// A discount of 0 or less changes nothing, one of 1 or more leaves 0.
void ApplyDiscount(Currency& amount, unsigned precision, double discount);
Currency DiscountedAmount(Currency amount, unsigned precision, double discount);

// Amount times factor divided by divisor (exchange rates quoted per divisor units); a factor or
// divisor of 0 or less changes nothing.
void ScaleAmount(Currency& amount, unsigned precision, double factor, int divisor);
Currency ScaledAmount(Currency amount, unsigned precision, double factor, int divisor);
// Amount times divisor divided by factor, the other direction of ScaledAmount. A factor of 0 raises
// EConvertError; a negative factor or a divisor of 0 or less changes nothing.
Currency ProportionalAmount(Currency amount, unsigned precision, double factor, int divisor);
// Amount divided by the exchange rate; EConvertError for a rate of 0.
Currency ConvertCurrencyAmount(Currency amount, double rate, unsigned precision);

// VAT due on a net amount, and VAT contained in a gross amount, to 2 decimals.
Currency VatFromNet(Currency net, double rate);
Currency VatFromGross(Currency gross, double rate);

// A negative rate other than the special codes becomes 0.
void NormalizeVatRate(double& rate);
void ClampToUnitRange(double& value);
// EConvertError for the most negative amount, which has no positive counterpart.
void AbsCurrency(Currency& amount);
Currency AbsCurrencyValue(Currency amount);

} // namespace Velmocommons
