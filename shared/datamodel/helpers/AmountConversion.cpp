/*
 * Converts a net, VAT and gross triple in place by an exchange rate or by its inverse. Both entry
 * points hand their own conversion of a single amount to one shared template. There the mode
 * decides which amounts are converted and which are worked out again from the VAT rate; an
 * unlisted mode changes nothing.
 */
#include "shared/datamodel/helpers/AmountConversion.h"

#include "shared/foundation/numbers/InvoiceArithmetic.h"

#include <algorithm>

namespace Gxdataspace {

namespace {

using Velmocommons::Currency;

template <typename Convert>
void ConvertAmounts(Currency& net, Currency& vat, Currency& gross, double vatRate, unsigned mode,
                    Convert convert)
{
    // Negative rates count as 0 %, so a rate of -1 yields no VAT instead of a negative one.
    const double rate = std::max(vatRate, 0.0);
    switch (mode) {
    case 1:
        // The three are converted independently, so nothing here makes net plus VAT equal gross
        // afterwards.
        net = convert(net);
        vat = convert(vat);
        gross = convert(gross);
        break;
    case 2:
        net = convert(net);
        vat = Velmocommons::VatFromNet(net, rate);
        // Summed rather than converted, so the three amounts agree exactly.
        gross = net + vat;
        break;
    case 3: {
        gross = convert(gross);
        // Required as outputs by the call but not used: the line has quantity 1, and the gross
        // converted above is kept.
        Currency lineGross, netPrice;
        Velmocommons::CalcLineFromGrossPrice(gross, rate, 1, 0, net, vat, lineGross, netPrice, 2);
        break;
    }
    default:
        break;
    }
}

} // namespace

void ConvertAmountsByRate(Currency& net, Currency& vat, Currency& gross, double vatRate, double exchangeRate,
                          int denominator, unsigned mode)
{
    ConvertAmounts(net, vat, gross, vatRate, mode, [&](Currency amount) {
        return Velmocommons::ScaledAmount(amount, 2, exchangeRate, denominator);
    });
}

void ConvertAmountsByInverseRate(Currency& net, Currency& vat, Currency& gross, double vatRate,
                                 double exchangeRate, int denominator, unsigned mode)
{
    ConvertAmounts(net, vat, gross, vatRate, mode, [&](Currency amount) {
        // A rate of zero or below cannot be inverted, so the amount stays as it is; modes 2 and 3
        // still recompute the others from it.
        return exchangeRate <= 0 ? amount
                                 : Velmocommons::ProportionalAmount(amount, 2, exchangeRate, denominator);
    });
}

} // namespace Gxdataspace
