/*
 * Totals the VAT of a document by grouping its lines on their rate. Each line's amounts come from
 * LineAmounts, are added up per group, and RateTotalsOfSums then fills in what modes 1 and 2 left
 * at zero. The summary and the document totals are built on those groups, so a change in the
 * grouping reaches both, except in mode 3, where the document adds its lines directly.
 */
#include "shared/datamodel/invoices/VatRateSummary.h"

#include "shared/foundation/numbers/ExactDecimal.h"
#include "shared/foundation/numbers/InvoiceArithmetic.h"

#include <algorithm>
#include <functional>

namespace Gxdataspace {

std::vector<double> CollectVatRates(const std::vector<TVatLine>& lines)
{
    std::vector<double> rates;
    // Rates are matched by exact equality, as in RateGroups, so a line is counted under the rate
    // it was collected for. Lines at 8, 23, 8 and -1 give 23, 8, -1.
    for (const TVatLine& line : lines)
        if (std::find(rates.begin(), rates.end(), line.rate) == rates.end())
            rates.push_back(line.rate);
    std::sort(rates.begin(), rates.end(), std::greater<>());
    return rates;
}

TLineAmounts RateTotalsOfSums(TLineAmounts sums, double rate, TCalculationMode mode)
{
    switch (mode) {
    case TCalculationMode::FromNetPerRate:
        // The VAT must come first, as the gross is built from it. Net 10.76 at 23 % gives 2.4748,
        // so VAT 2.47 and gross 13.23.
        sums.vat = Velmocommons::VatFromNet(sums.net, rate);
        sums.gross = Velmocommons::MoneySum(sums.net, sums.vat);
        break;
    case TCalculationMode::FromGrossPerRate:
        sums.vat = Velmocommons::VatFromGross(sums.gross, rate);
        sums.net = Velmocommons::MoneyDifference(sums.gross, sums.vat);
        break;
    case TCalculationMode::PerLine:
        break;
    }
    return sums;
}

namespace {

bool IsDeduction(const TLineAmounts& amounts, TCalculationMode mode)
{
    // The test runs on raw line amounts, where mode 1 has no gross yet, so it must look at the net
    // there. Zero is no deduction.
    return (mode == TCalculationMode::FromNetPerRate ? amounts.net : amounts.gross) < Velmocommons::Currency();
}

} // namespace

std::vector<TLineAmounts> RateGroups(const std::vector<TVatLine>& lines, double rate, TCalculationMode mode,
                                     TRatePooling pooling)
{
    TLineAmounts together;
    std::vector<TLineAmounts> deductions;
    for (const TVatLine& line : lines) {
        if (line.rate != rate)
            continue;
        const TLineAmounts amounts = LineAmounts(line, mode);
        // Net 10.01 less an advance of 0.20 at 23 % gives VAT 2.30 - 0.05 = 2.25 apart, but 2.26
        // from the pooled 9.81.
        if (pooling == TRatePooling::DeductionsApart && IsDeduction(amounts, mode))
            deductions.push_back(RateTotalsOfSums(amounts, rate, mode));
        else
            AddAmounts(together, amounts);
    }
    // The first group is present even when no line has the rate or all are deductions; its sums
    // are then zero.
    std::vector<TLineAmounts> groups = {RateTotalsOfSums(together, rate, mode)};
    groups.insert(groups.end(), deductions.begin(), deductions.end());
    return groups;
}

TLineAmounts TotalsForRate(const std::vector<TVatLine>& lines, double rate, TCalculationMode mode,
                           TRatePooling pooling)
{
    TLineAmounts sum;
    for (const TLineAmounts& group : RateGroups(lines, rate, mode, pooling))
        AddAmounts(sum, group);
    return sum;
}

std::vector<TRateTotals> VatRateSummary(const std::vector<TVatLine>& lines, TCalculationMode mode,
                                        TRatePooling pooling)
{
    std::vector<TRateTotals> summary;
    for (double rate : CollectVatRates(lines))
        summary.push_back({rate, TotalsForRate(lines, rate, mode, pooling)});
    return summary;
}

TLineAmounts DocumentTotals(const std::vector<TVatLine>& lines, TCalculationMode mode, TRatePooling pooling)
{
    TLineAmounts total;
    // Mode 3 leaves rate sums as they are, so neither the rates nor the pooling matter here.
    if (mode == TCalculationMode::PerLine) {
        for (const TVatLine& line : lines)
            AddAmounts(total, LineAmounts(line, mode));
        return total;
    }
    for (const TRateTotals& rate : VatRateSummary(lines, mode, pooling))
        AddAmounts(total, rate.totals);
    return total;
}

} // namespace Gxdataspace
