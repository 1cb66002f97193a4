#include "shared/datamodel/invoices/VatRateSummary.h"

#include "shared/foundation/numbers/ExactDecimal.h"
#include "shared/foundation/numbers/InvoiceArithmetic.h"

#include <algorithm>
#include <functional>

namespace Gxdataspace {

std::vector<double> CollectVatRates(const std::vector<TVatLine>& lines)
{
    std::vector<double> rates;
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

TLineAmounts TotalsForRate(const std::vector<TVatLine>& lines, double rate, TCalculationMode mode)
{
    TLineAmounts sum;
    for (const TVatLine& line : lines)
        if (line.rate == rate)
            AddAmounts(sum, LineAmounts(line, mode));
    return RateTotalsOfSums(sum, rate, mode);
}

std::vector<TRateTotals> VatRateSummary(const std::vector<TVatLine>& lines, TCalculationMode mode)
{
    std::vector<TRateTotals> summary;
    for (double rate : CollectVatRates(lines))
        summary.push_back({rate, TotalsForRate(lines, rate, mode)});
    return summary;
}

TLineAmounts DocumentTotals(const std::vector<TVatLine>& lines, TCalculationMode mode)
{
    TLineAmounts total;
    if (mode == TCalculationMode::PerLine) {
        for (const TVatLine& line : lines)
            AddAmounts(total, LineAmounts(line, mode));
        return total;
    }
    for (const TRateTotals& rate : VatRateSummary(lines, mode))
        AddAmounts(total, rate.totals);
    return total;
}

} // namespace Gxdataspace
