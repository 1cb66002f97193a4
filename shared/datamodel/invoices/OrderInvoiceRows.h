#pragma once

// The generated rows of full, advance and final invoices of an order: one row a VAT rate, priced
// from the order's per-rate totals. Those totals are already after the order's discounts, so the
// generated rows carry no discount of their own: no discount is applied twice.
// Pure values: any thread; EConvertError for amounts out of range.

#include "shared/datamodel/documents/DocumentKinds.h"
#include "shared/datamodel/invoices/VatRateSummary.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"

#include <vector>

namespace Gxdataspace {

inline constexpr TDocumentType MarginInvoiceKind = Protocol::Code(Protocol::TDocumentKind::Margin);

// An invoice issued earlier against the same order.
struct TIssuedInvoice
{
    TDocumentType kind = 1;
    // 1 whole, 2 advance, 3 final.
    unsigned scope = 2;
    TCalculationMode mode = TCalculationMode::PerLine;
    // Its totals per VAT rate, highest rate first.
    std::vector<TRateTotals> rates;
};

// The order's net total in mode 1, its gross total otherwise.
Velmocommons::Currency OrderTotal(const std::vector<TVatLine>& orderLines, TCalculationMode orderMode);
// The share of the order total, rounded to grosze.
Velmocommons::Currency AdvanceAmountOfFraction(Velmocommons::Currency orderTotal, double fraction);

// A full invoice: one row a rate at the rate's net total (order mode 1, not a margin invoice) or
// gross total.
std::vector<TVatLine> RowsFromOrderRates(const std::vector<TVatLine>& orderLines, TCalculationMode orderMode,
                                         TDocumentType kind);
// An advance invoice: the amount split over the rates in proportion to their totals; the last rate
// takes the rest, so the rows add up to the amount exactly.
std::vector<TVatLine> AdvanceRows(const std::vector<TVatLine>& orderLines, TCalculationMode orderMode,
                                  Velmocommons::Currency amount);
// An advance invoice (scope 2) that a final invoice of the kind settles: no correcting note, pro
// forma or fiscal receipt, and a margin invoice only for a margin invoice.
bool IsSettledAdvance(const TIssuedInvoice& invoice, TDocumentType kind);
// The deduction rows of one advance in a final invoice: a row of quantity -1 a rate of the advance,
// at the advance's net (order mode 1, not a margin invoice) or gross total at that rate.
std::vector<TVatLine> AdvanceDeductionRows(const TIssuedInvoice& advance, TDocumentType kind);

} // namespace Gxdataspace
