#pragma once

#include "shared/foundation/numbers/Currency.h"

namespace Gxdataspace {

// Conversion of a net/VAT/gross triple into another currency, in the mode of the document's
// currency_recalc_mode: 1 each amount by itself, 2 from the net (VAT and gross follow), 3 from the
// gross (net and VAT follow as one line of quantity 1); any other mode changes nothing. A negative
// VAT rate counts as 0 %. A rate or denominator of 0 or less leaves the converted amount as it
// was (the derived ones are still recomputed). Results have 2 decimals, halves away from zero.

// From the document currency into the recalculation currency: x * rate / denominator.
void ConvertAmountsByRate(Velmocommons::Currency& net, Velmocommons::Currency& vat,
                          Velmocommons::Currency& gross, double vatRate, double exchangeRate, int denominator,
                          unsigned mode);
// The other way: x * denominator / rate.
void ConvertAmountsByInverseRate(Velmocommons::Currency& net, Velmocommons::Currency& vat,
                                 Velmocommons::Currency& gross, double vatRate, double exchangeRate,
                                 int denominator, unsigned mode);

} // namespace Gxdataspace
