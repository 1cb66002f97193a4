#pragma once

// The amounts of VAT document lines in the document's recalculation currency. A document that
// recalculates converts each amount from its base currency; one whose base currency is the home
// currency (id 1) is shown in a foreign one and converts the other way. Modes follow VatLine: in
// mode 3 every line's net/VAT/gross triple is converted; in modes 1 and 2 a line converts only its
// net (1) or gross (2) value and the VAT follows per rate. An exchange rate or denominator of 0 or
// less converts nothing. Pure values: any thread; EConvertError for amounts out of range.

#include "shared/datamodel/invoices/VatLine.h"
#include "shared/datamodel/invoices/VatRateSummary.h"

#include <vector>

namespace Gxdataspace {

class TBasicDocument;

struct TCurrencyRecalculation
{
    // Whether the document recalculates at all; nothing below counts without it.
    bool active = false;
    // The base currency is the home currency: amount × denominator / rate, else amount × rate /
    // denominator.
    bool fromHomeCurrency = false;
    double exchangeRate = 1.0;
    int denominator = 1;
    // currency_recalc_mode: 1 every amount apart, 2 from the net, 3 from the gross.
    unsigned mode = 1;
};

// The document's own answer whether it recalculates, and its header's rate, denominator and mode.
// The document must have its header (not be light).
TCurrencyRecalculation CurrencyRecalculationOf(const TBasicDocument& document);

Velmocommons::Currency ConvertedAmount(Velmocommons::Currency amount, unsigned decimals,
                                       const TCurrencyRecalculation& recalculation);
// A net/VAT/gross triple at a VAT rate, in the way currency_recalc_mode says.
TLineAmounts ConvertedTriple(TLineAmounts amounts, double vatRate, const TCurrencyRecalculation& recalculation);

TLineAmounts ConvertedLineAmounts(const TVatLine& line, TCalculationMode mode,
                                  const TCurrencyRecalculation& recalculation);
// The list prices before the discount: net in modes 1 and 3, gross in mode 2, else 0.
Velmocommons::Currency ConvertedNetPrice(const TVatLine& line, TCalculationMode mode,
                                         const TCurrencyRecalculation& recalculation);
Velmocommons::Currency ConvertedGrossPrice(const TVatLine& line, TCalculationMode mode,
                                           const TCurrencyRecalculation& recalculation);
// The converted value divided by the quantity at the price resolution (0 for a quantity of 0);
// without recalculation the price after discount.
Velmocommons::Currency ConvertedNetUnitPrice(const TVatLine& line, TCalculationMode mode,
                                             const TCurrencyRecalculation& recalculation);
Velmocommons::Currency ConvertedGrossUnitPrice(const TVatLine& line, TCalculationMode mode,
                                               const TCurrencyRecalculation& recalculation);

// A rate's totals of mode 1 or 2 in the recalculation currency: the triple converted, its net (1)
// or gross (2) converted by itself.
TLineAmounts ConvertedRateTotals(const TLineAmounts& totals, double rate, TCalculationMode mode,
                                 const TCurrencyRecalculation& recalculation);
// Mode 3 sums the lines' converted triples; modes 1 and 2 convert each of the rate's groups
// (RateGroups) by itself.
TLineAmounts ConvertedTotalsForRate(const std::vector<TVatLine>& lines, double rate, TCalculationMode mode,
                                    const TCurrencyRecalculation& recalculation,
                                    TRatePooling pooling = TRatePooling::Together);
// Mode 3 sums the lines' converted triples; modes 1 and 2 sum the rates' converted totals.
TLineAmounts ConvertedDocumentTotals(const std::vector<TVatLine>& lines, TCalculationMode mode,
                                     const TCurrencyRecalculation& recalculation,
                                     TRatePooling pooling = TRatePooling::Together);

} // namespace Gxdataspace
