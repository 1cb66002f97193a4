/*
 * Computes gross totals and the set of VAT rates by walking the active rows on each call, so edits
 * to rows show up at once and nothing needs to be invalidated. The totals share one summing
 * helper, and the count and the indexed rate share one collected, sorted list.
 */
#include "shared/datamodel/margin/MarginInvoiceRecordsList.h"

#include "shared/datamodel/margin/MarginInvoice.h"
#include "shared/foundation/numbers/ExactDecimal.h"

#include <algorithm>
#include <functional>

namespace Gxdataspace {

using Velmocommons::Currency;

namespace {

// The sum of a row value over the active rows at exactly the rate.
Currency SumAtRate(const TGrossPricedRecordsList& rows, double rate,
                   Currency (TGrossPricedRecord::*value)() const)
{
    Currency total;
    rows.ForEachActiveRecord([&](const TGrossPricedRecord& row) {
        // No tolerance is applied: a row at 23.0 counts for 23.0 but not for 23.01.
        if (row.GetTaxRate() == rate)
            total = Velmocommons::MoneySum(total, (row.*value)());
    });
    return total;
}

} // namespace

TMarginInvoice* TMarginInvoiceRecordsList::GetMarginInvoice() const
{
    // Two steps up: the list's owner is the data level, whose owner is the invoice.
    return GetOwner() == nullptr ? nullptr : dynamic_cast<TMarginInvoice*>(GetOwner()->GetOwner());
}

Currency TMarginInvoiceRecordsList::GetZeroRateGrossTotal() const
{
    return SumAtRate(*this, 0.0, &TGrossPricedRecord::GetGrossValue);
}

Currency TMarginInvoiceRecordsList::GetConvertedZeroRateGrossTotal() const
{
    return SumAtRate(*this, 0.0, &TGrossPricedRecord::GetConvertedGrossValue);
}

Currency TMarginInvoiceRecordsList::GetGrossTotalForRate(double rate) const
{
    return SumAtRate(*this, rate, &TGrossPricedRecord::GetGrossValue);
}

void TMarginInvoiceRecordsList::CollectVatRates(std::vector<double>& rates) const
{
    rates.clear();
    ForEachActiveRecord([&rates](const TGrossPricedRecord& row) {
        if (std::find(rates.begin(), rates.end(), row.GetTaxRate()) == rates.end())
            rates.push_back(row.GetTaxRate());
    });
    // Sorting makes an index independent of row order: rows at 8, 23, 8, 0 give 23, 8, 0.
    std::sort(rates.begin(), rates.end(), std::greater<>());
}

int TMarginInvoiceRecordsList::GetVatRateCount() const
{
    std::vector<double> rates;
    CollectVatRates(rates);
    return static_cast<int>(rates.size());
}

double TMarginInvoiceRecordsList::GetVatRate(int index) const
{
    std::vector<double> rates;
    CollectVatRates(rates);
    // 0.0 is also a real rate, so callers need GetVatRateCount to tell it from a bad index.
    return index < 0 || index >= static_cast<int>(rates.size()) ? 0.0
                                                                : rates[static_cast<std::size_t>(index)];
}

} // namespace Gxdataspace
