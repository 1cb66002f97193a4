#pragma once

#include "client/commons/connection/ServerConnection.h"
#include "client/commons/factories/FactoryContext.h"
#include "shared/datamodel/documents/DocumentKinds.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/products/ProductsList.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Gxdataspace {
class TStockManagingDocument;
} // namespace Gxdataspace

// New invoices of the kinds 1-10: the document of the kind's class with the company's defaults,
// optionally for a customer and with products, edited in the kind's window (or, drawn from a
// goods dispatched note, stored at once). The factory owns the invoice while the window edits it
// and destroys it afterwards, also when the window or a request raises (those failures pass
// through). GUI thread only.
namespace Clientcommons {

// The id the window's save gave the invoice, 0 when it was not saved or nothing was made (kind 0
// or above 10, or a correcting invoice whose corrected type was not chosen). kind is written back
// with the invoice's kind, which the window may change. recipient: copied into the invoice (not for
// a daily report); products: one row each in list order (none for an empty list, one empty row
// without a list), priced by the default price list first.
std::uint32_t NewInvoice(Gxdataspace::TDocumentType& kind, bool duplicate, const Gxdataspace::TCustomer* recipient,
                         Gxdataspace::TProductsList* products, const TFactoryContext& context);

// A new sale document of the kind (1, 2, 7 or 9) with the company's defaults, filled from the
// goods dispatched notes (one note: its header and rows; several: the first one's header and the
// rows of all merged by product), edited in the kind's window; the id its save gave it, 0 when it
// was not saved, without notes, or for a kind whose document is no sale document.
std::uint32_t NewInvoiceFromNotes(Gxdataspace::TDocumentType kind,
                                  const std::vector<const Gxdataspace::TStockManagingDocument*>& notes,
                                  const TFactoryContext& context);

// What IssueInvoiceFromNote did: the stored document's id (0 when nothing was made), or the
// server's refusal of its date, when nothing was stored.
struct TIssuedInvoice
{
    std::uint32_t id = 0;
    std::optional<std::string> dateRefusal;
};

// A new sale document of the kind (1, 2, 7 or 9) with the company's defaults, filled from the
// stored goods dispatched note, its inventory parent, with the transfer form, payment and KP the
// settings ask for, stored at once (the server numbers it) once the server accepts its date. The
// document is freed whatever happens; the connection's failures pass through.
TIssuedInvoice IssueInvoiceFromNote(Gxdataspace::TDocumentType kind, const Gxdataspace::TStockManagingDocument& note,
                                    const TFactoryContext& context, TServerConnection& connection);

} // namespace Clientcommons
