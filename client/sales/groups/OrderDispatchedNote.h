#pragma once

#include <cstdint>

namespace Clientcommons {
class TObjectStore;
} // namespace Clientcommons

namespace Gxdataspace {
class TSaleDocument;
} // namespace Gxdataspace

// An invoice of a dispatched order names the goods dispatched note (WZ) it was drawn from, as an
// invoice that issued its own note does: the invoices list shows that note, and the invoice offers
// no second stock movement for goods that have already left. An invoice names one note, so only
// an order with exactly one note links it; a down payment is drawn from no goods and links none.
// GUI thread only; the server's errors pass on.
namespace Clientsales {

// The id of the order's only goods dispatched note; 0 when it has none or several.
std::uint32_t OrderDispatchedNoteId(Clientcommons::TObjectStore& store, std::uint32_t orderId);

// Names that note in the invoice when the invoice covers goods and names no note yet.
void LinkOrderDispatchedNote(Clientcommons::TObjectStore& store, Gxdataspace::TSaleDocument& invoice);

} // namespace Clientsales
