#pragma once

// The VAT totals of a document's lines: per rate and overall, under the calculation mode. In modes
// 1 and 2 the VAT of a rate is computed once from the rate's net (1) or gross (2) sum, so that half
// grosze of many small lines do not add up; in mode 3 the lines' own amounts are summed. Every sum
// is exact decimal. Pure values: any thread; EConvertError for amounts out of range.

#include "shared/datamodel/invoices/VatLine.h"

#include <vector>

namespace Gxdataspace {

struct TRateTotals
{
    double rate = 0.0;
    TLineAmounts totals;
};

// Which lines of a rate are made whole together. A final invoice (art. 106f ust. 3 of the VAT Act)
// takes off from the order's tax the tax each advance invoice showed: every line of negative value
// (net in mode 1, gross in mode 2), the deduction of an advance at that rate, is made whole by
// itself and the other lines together, so that the rate's VAT is the order's less the advances'.
enum class TRatePooling { Together, DeductionsApart };

// The distinct rates of the lines, highest first (the negative special codes last).
std::vector<double> CollectVatRates(const std::vector<TVatLine>& lines);
// A rate's summed line amounts made whole as the mode computes them: mode 1 takes the VAT of the
// net sum, mode 2 the VAT contained in the gross sum, mode 3 keeps the sums.
TLineAmounts RateTotalsOfSums(TLineAmounts sums, double rate, TCalculationMode mode);
// The rate's lines in the groups the pooling makes, each group made whole: the lines counted
// together first, then each deduction by itself.
std::vector<TLineAmounts> RateGroups(const std::vector<TVatLine>& lines, double rate, TCalculationMode mode,
                                     TRatePooling pooling = TRatePooling::Together);
// The sum of the rate's groups.
TLineAmounts TotalsForRate(const std::vector<TVatLine>& lines, double rate, TCalculationMode mode,
                           TRatePooling pooling = TRatePooling::Together);
// One row per collected rate, in their order.
std::vector<TRateTotals> VatRateSummary(const std::vector<TVatLine>& lines, TCalculationMode mode,
                                        TRatePooling pooling = TRatePooling::Together);
// Net, VAT and gross of the document: mode 3 sums the lines, modes 1 and 2 sum the rates' rows.
TLineAmounts DocumentTotals(const std::vector<TVatLine>& lines, TCalculationMode mode,
                            TRatePooling pooling = TRatePooling::Together);

} // namespace Gxdataspace
