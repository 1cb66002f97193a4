/*
 * Finds the single goods dispatched note of an order and writes its id and kind into an invoice.
 * The server is asked for the list of notes over all dates and the order is matched here row by
 * row, so the work grows with the number of notes listed. LinkOrderDispatchedNote tests the
 * invoice first and queries only for one that can still take a link.
 */
#include "client/sales/groups/OrderDispatchedNote.h"

#include "client/commons/store/ObjectStore.h"
#include "shared/datacore/requests/SelectQuery.h"
#include "shared/datamodel/documents/BasicInvoiceData.h"
#include "shared/datamodel/orders/InvoiceGroup.h"
#include "shared/datamodel/sales/SaleDocument.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNote.h"
#include "shared/datamodel/warehouse/InventoryDocument.h"
#include "shared/datamodel/warehouse/InventoryDocumentData.h"
#include "shared/fieldnames/FieldIds.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/PredefinedQueries.h"

#include <string>
#include <vector>

namespace Clientsales {

namespace {

// A note may be dated before its order; the list is asked over every date it can hold.
const std::vector<std::string> EveryIssueDate{"1900-01-01", "9999-12-31"};

} // namespace

std::uint32_t OrderDispatchedNoteId(Clientcommons::TObjectStore& store, std::uint32_t orderId)
{
    // Without an order there is nothing to ask, and rows whose order_id is 0 must not count as a
    // match.
    if (orderId == 0)
        return 0;
    Datacore::TSelectQuery query;
    query.SetQueryId(Protocol::Code(Protocol::TPredefinedQuery::GoodsDispatchedNotes));
    query.SetParameters(&EveryIssueDate);
    store.Select(query);
    constexpr std::uint32_t idColumn = Fieldnames::ColumnId<Gxdataspace::TInventoryDocument, "id">();
    constexpr std::uint32_t orderColumn = Fieldnames::ColumnId<Gxdataspace::TInventoryDocumentData, "order_id">();
    std::uint32_t found = 0;
    for (int row = 0; row < query.result.GetRecordCount(); ++row) {
        Datacore::TSelectRecord& record = *query.result.GetRecord(row);
        const Datacore::TSelectField* order = record.FindFieldBySymbol(orderColumn);
        const Datacore::TSelectField* id = record.FindFieldBySymbol(idColumn);
        if (order == nullptr || id == nullptr || order->AsUnsigned() != orderId)
            continue;
        // A second match settles the answer: notes 5 and 9 for one order give 0, since nothing
        // tells which of them to name.
        if (found != 0)
            return 0;
        found = id->AsUnsigned();
    }
    return found;
}

void LinkOrderDispatchedNote(Clientcommons::TObjectStore& store, Gxdataspace::TSaleDocument& invoice)
{
    // The null test stands first so that the fields are not read on a document without invoice
    // data.
    if (invoice.GetBasicInvoiceData() == nullptr || invoice.InvoiceData<"inventory_parent_id">().GetValue() != 0 ||
        invoice.InvoiceData<"scope">().GetValue() == Gxdataspace::TInvoiceGroup::ScopeDownpayment)
        return;
    const std::uint32_t note = OrderDispatchedNoteId(store, invoice.InvoiceData<"order_id">().GetValue());
    if (note == 0)
        return;
    // The id and the kind are set together, as the id alone does not tell what sort of document it
    // names.
    invoice.InvoiceData<"inventory_parent_id">().SetValue(note);
    invoice.InvoiceData<"inventory_parent_type">().SetValue(Gxdataspace::TGoodsDispatchedNote::Kind);
}

} // namespace Clientsales
