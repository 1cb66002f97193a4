/*
 * Turns an order's lines into generated invoice rows. The full invoice and the advance both start
 * from VatRateSummary of the order lines, pick net or gross as the given price and let
 * GeneratedRow build one row a rate. The deduction rows do the same from the rates stored with an
 * issued advance, and IsSettledAdvance tells which issued invoices qualify. Nothing is kept
 * between calls.
 */
#include "shared/datamodel/invoices/OrderInvoiceRows.h"

#include "shared/datamodel/invoices/VatRateSummary.h"
#include "shared/foundation/numbers/ExactDecimal.h"

#include <algorithm>

namespace Gxdataspace {

namespace {

using Velmocommons::Currency;
using Velmocommons::ExactDecimalOf;

// Whether rows are priced by net: only from a net-based order, and never on a margin invoice.
bool PricedByNet(TCalculationMode mode, TDocumentType kind)
{
    return mode == TCalculationMode::FromNetPerRate && kind != MarginInvoiceKind;
}

Currency RateTotal(const TLineAmounts& totals, bool byNet) { return byNet ? totals.net : totals.gross; }

// Fills only the price that calcBy names; the other one keeps the default of TVatLine.
TVatLine GeneratedRow(double rate, Currency price, bool byNet, double quantity = 1.0)
{
    TVatLine row;
    row.rate = rate;
    row.quantity = quantity;
    row.calcBy = byNet ? CalcByNet : CalcByGross;
    (byNet ? row.netPrice : row.grossPrice) = price;
    return row;
}

} // namespace

Currency OrderTotal(const std::vector<TVatLine>& orderLines, TCalculationMode orderMode)
{
    return RateTotal(DocumentTotals(orderLines, orderMode), orderMode == TCalculationMode::FromNetPerRate);
}

Currency AdvanceAmountOfFraction(Currency orderTotal, double fraction)
{
    // The product is rounded once, at the end: a total of 1234.56 and a fraction of 0.3 give
    // 370.37. The fraction is not limited to 1.
    return (ExactDecimalOf(orderTotal) * ExactDecimalOf(fraction)).RoundedMoney(2);
}

std::vector<TVatLine> RowsFromOrderRates(const std::vector<TVatLine>& orderLines, TCalculationMode orderMode,
                                         TDocumentType kind)
{
    const bool byNet = PricedByNet(orderMode, kind);
    std::vector<TVatLine> rows;
    for (const TRateTotals& rate : VatRateSummary(orderLines, orderMode))
        rows.push_back(GeneratedRow(rate.rate, RateTotal(rate.totals, byNet), byNet));
    return rows;
}

std::vector<TVatLine> AdvanceRows(const std::vector<TVatLine>& orderLines, TCalculationMode orderMode, Currency amount)
{
    // Must pick the same side, net or gross, as OrderTotal does, or the shares below would not be
    // proportions of that total.
    const bool byNet = orderMode == TCalculationMode::FromNetPerRate;
    const Currency orderTotal = OrderTotal(orderLines, orderMode);
    const std::vector<TRateTotals> rates = VatRateSummary(orderLines, orderMode);
    std::vector<TVatLine> rows;
    Currency given;
    for (std::size_t i = 0; i < rates.size(); ++i) {
        // The remainder, kept only by the last rate. An amount of 100.00 over rate totals of
        // 200.00 and 100.00 gives 66.67, then 33.33.
        Currency price = Velmocommons::MoneyDifference(amount, given);
        // An order of total 0 has no proportions: the last rate takes the whole amount.
        if (i + 1 < rates.size())
            price = orderTotal == Currency()
                        ? Currency()
                        : (ExactDecimalOf(amount) * ExactDecimalOf(RateTotal(rates[i].totals, byNet)) /
                           ExactDecimalOf(orderTotal))
                              .RoundedMoney(2);
        // Sums the rounded prices, not the exact shares, so every rounding difference ends in the
        // last row.
        given = Velmocommons::MoneySum(given, price);
        rows.push_back(GeneratedRow(rates[i].rate, price, byNet));
    }
    return rows;
}

bool IsSettledAdvance(const TIssuedInvoice& invoice, TDocumentType kind)
{
    constexpr TDocumentType CorrectingNote = 4, Proforma = 6, FiscalReceipt = 22;
    if (invoice.kind == CorrectingNote || invoice.kind == Proforma || invoice.kind == FiscalReceipt)
        return false;
    // The test works one way: an advance of another kind still passes for a margin invoice.
    if (invoice.kind == MarginInvoiceKind && kind != MarginInvoiceKind)
        return false;
    return invoice.scope == 2;
}

std::vector<TVatLine> AdvanceDeductionRows(const TIssuedInvoice& advance, TDocumentType kind)
{
    // The advance's own mode counts here, not the mode of the order.
    const bool byNet = PricedByNet(advance.mode, kind);
    std::vector<TVatLine> rows;
    for (const TRateTotals& rate : advance.rates)
        rows.push_back(GeneratedRow(rate.rate, RateTotal(rate.totals, byNet), byNet, -1.0));
    return rows;
}

} // namespace Gxdataspace
