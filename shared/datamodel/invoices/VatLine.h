#pragma once

// The money of one VAT document line under the document's calculation mode: 3 computes every line
// by itself from the price its calc_by names; 1 and 2 give the line only its net (1) or gross (2)
// value and leave the VAT to the per-rate totals (VatRateSummary). Amounts are exact decimal,
// rounded halves away from zero. Pure values: any thread; EConvertError for amounts out of range.

#include "shared/datamodel/documents/LineAmounts.h"
#include "shared/foundation/numbers/Currency.h"

namespace Gxdataspace {

enum class TCalculationMode : unsigned { FromNetPerRate = 1, FromGrossPerRate = 2, PerLine = 3 };

// calc_by: which unit price is the given one.
inline constexpr unsigned CalcByNet = 1;
inline constexpr unsigned CalcByGross = 2;

struct TVatLine
{
    Velmocommons::Currency netPrice;
    Velmocommons::Currency grossPrice;
    // Percent, or a negative special code (exempt, not applicable, undefined): no VAT.
    double rate = 0.0;
    unsigned calcBy = CalcByNet;
    // Decimals of unit prices; 0 counts as 2.
    unsigned priceResolution = 2;
    double quantity = 0.0;
    // The line's own discount, a fraction (0.1 = 10 %); applied once to the unit price.
    double discount = 0.0;
};

// Adds the amounts into the sum exactly.
void AddAmounts(TLineAmounts& sum, const TLineAmounts& amounts);
// The decimals of the line's unit prices: 0 counts as 2, and money holds no more than 4.
unsigned PriceDecimals(const TVatLine& line);

TLineAmounts LineAmounts(const TVatLine& line, TCalculationMode mode);
Velmocommons::Currency NetPriceAfterDiscount(const TVatLine& line, TCalculationMode mode);
Velmocommons::Currency GrossPriceAfterDiscount(const TVatLine& line, TCalculationMode mode);
// The before side of a correction of the line: its prices after the discount and no discount of
// its own, so that it shows the corrected amounts and is never discounted twice.
TVatLine CorrectionBeforeSide(const TVatLine& line, TCalculationMode mode);

} // namespace Gxdataspace
