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

TLineAmounts TotalsForRate(const std::vector<TVatLine>& lines, double rate, TCalculationMode mode)
{
    TLineAmounts sum;
    for (const TVatLine& line : lines)
        if (line.rate == rate)
            AddAmounts(sum, LineAmounts(line, mode));
    switch (mode) {
    case TCalculationMode::FromNetPerRate:
        sum.vat = Velmocommons::VatFromNet(sum.net, rate);
        sum.gross = Velmocommons::MoneySum(sum.net, sum.vat);
        break;
    case TCalculationMode::FromGrossPerRate:
        sum.vat = Velmocommons::VatFromGross(sum.gross, rate);
        sum.net = Velmocommons::MoneyDifference(sum.gross, sum.vat);
        break;
    case TCalculationMode::PerLine:
        break;
    }
    return sum;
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
