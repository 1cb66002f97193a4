#pragma once

// Full (scope 1), advance (2) and final (3) invoices of an order, filled into a new sale document
// from the order and the invoices already issued for it (its invoice group, whose owner is the
// order): header, parties, VAT treatment, pricing and rows, and the description lines about the
// earlier advance invoices and the estimated amounts. Rows priced from the order's per-rate totals
// or from earlier invoices' totals are already after the order's discounts and carry none of their
// own; rows copied from the order keep their own discount, so nothing is discounted twice. Every
// added row and item is marked inserted; nothing is saved. Not thread-safe.

#include "shared/foundation/numbers/Currency.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Datacore {
class TBasicObjectList;
}

namespace Gxdataspace {

class TSaleDocument;
class TStockManagingDocument;

struct GroupedInvoiceParams
{
    // The invoices issued for the order.
    const Datacore::TBasicObjectList* group = nullptr;
    // The order (a stock-managing document that is a TInvoicedOrder, with VAT item rows); null: the
    // group's owner. An invoice group names its order without owning or being owned by it.
    const TStockManagingDocument* order = nullptr;
    // The kind of the new document.
    std::uint32_t kind = 0;
    // 1 one row per VAT rate of the order, 2 a copy of the order's rows.
    std::int32_t rowsMode = 1;
    // 2 the advance is the fraction of the order total, otherwise the amount.
    std::int32_t amountKind = 0;
    // A final invoice: the order by its rows as rowsMode says (1) or one row per rate of the order
    // (2), each followed by a deduction row per earlier advance and rate.
    std::int32_t finalRowsMode = 1;
    // 1 full, 2 advance, 3 final invoice.
    std::int32_t scope = 1;
    Velmocommons::Currency amount;
    double fraction = 0.0;
    // The generated rows' name (empty: the order's number), unit and symbol.
    std::string itemName;
    std::string unit;
    std::string symbol;
    // For the caller's error box; the operations here never set it.
    std::string errorText;
};

// One generated row per VAT rate of the order: its net total (order in mode 1, not a margin
// invoice) or its gross total, quantity 1.
void FillRowsFromOrderRates(TSaleDocument& document, const GroupedInvoiceParams& params);
// A heading and one line per advance invoice issued up to this document's issue date, oldest
// first; nothing when there is none.
void DescribePreviouslyIssued(const TSaleDocument& document, std::vector<std::string>& lines,
                              const GroupedInvoiceParams& params);
// A heading and the order's totals (gross only on receipts and margin invoices).
void DescribeEstimatedAmounts(const TSaleDocument& document, std::vector<std::string>& lines,
                              const GroupedInvoiceParams& params);
// Fills the new document as the scope says, in the document's language; the interface language is
// active again afterwards, also when an error escapes. True when done; an error passes through.
bool FillFromInvoices(TSaleDocument& document, GroupedInvoiceParams& params);

} // namespace Gxdataspace
