#pragma once

// A document kind's totals, payments, settlements, recipient and currency as joins of a query
// branch over the kind's table, in place of the catalog fields' sub-selects: the catalog's texts
// look up the items, the payments and the settlements again for every column of every row (the
// sales list ran about a hundred sub-selects a row for each kind, the RR invoices nearly a
// thousand), the joins read each of them once, grouped by document: the documents and their items
// in one pass in the order of the documents, so that the branch walks its groupings in their
// order and builds no index over them. The values are the catalog
// fields' own: the same expressions over the same rows, summed in the same order; the fields made
// of these (balances, remaining amounts, the RR fund) are composed from them (QueryBuild.h).
// Constant texts, used from any thread.
#include "server/business/queries/QueryBuild.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Gxserver {

// How a kind's items are valued.
enum class TItemValues
{
    // By the invoice functions with the document's calculation mode and the product's prices.
    Priced,
    // Gross from the gross price, whatever the document's mode (receipts, margin invoices).
    Gross,
    // A correction: the corrected state of the line less its state before; the tax by rate is that
    // of the corrected state less that of the state before, each by its own product's rate.
    Corrected,
};

// A kind of document with items, and its catalog fields that the joins stand in for (0: the kind
// has no such field).
struct TDocumentTotals
{
    std::string_view Documents;
    std::string_view Items;
    // The items' column that names their document.
    std::string_view Owner;
    TItemValues Values = TItemValues::Priced;
    std::uint32_t Net = 0;
    std::uint32_t Tax = 0;
    std::uint32_t Gross = 0;
    std::uint32_t Currency = 0;
    std::uint32_t Products = 0;
    std::uint32_t Recipient = 0;
    std::uint32_t RecipientVatNumber = 0;
    std::uint32_t Paid = 0;
    std::uint32_t LastPaymentDate = 0;
    // The serial number of the delivery note the document was issued with.
    std::uint32_t DeliveryNote = 0;
    // The remaining amount of a kind that correcting invoices correct: it nets what its corrections
    // leave (CorrectedRemaining below).
    std::uint32_t Remaining = 0;
};

extern const TDocumentTotals RegularInvoiceTotals;
extern const TDocumentTotals DailyReportTotals;
extern const TDocumentTotals ReceiptTotals;
extern const TDocumentTotals MarginInvoiceTotals;
extern const TDocumentTotals RrInvoiceTotals;
extern const TDocumentTotals CrtInvoiceTotals;

// What an invoice leaves to pay once corrected: its own amount due less its payments, plus what each
// of its correcting invoices leaves (the correction's signed amount due less its own payments, so a
// refund paid on the correction settles it). An overpaid invoice leaves a negative amount: what is
// owed back. A correction names the invoice it corrects by number and kind.
inline constexpr std::uint32_t CorrectionRemaining = 1171;

// Gives the branch the joins and the texts of the kind's fields. range is the template of the
// branch's issue-date condition (e.g. "{R1}"): the items are read for the documents it lets
// through only.
void JoinDocumentTotals(TQueryBuild& build, std::size_t branch, std::string_view range, const TDocumentTotals& kind);

} // namespace Gxserver
