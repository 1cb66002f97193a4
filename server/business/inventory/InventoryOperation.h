#pragma once

// Extended action 37: posts a stock-moving document (an invoice, a goods dispatched or received note
// or their corrections) to the stock in one transaction. Fields: "objectxml" (Base64 object XML),
// "objecttype" and "inventoryoperation" (1 issues the item quantities, 2 receives them), all required
// (else error 7); "inventoryoperationstoredoc" (presence) stores a document without an id first.
// The document is flagged (an invoice's stocks_updated, a note's accepted), each item of a dictionary
// product with a stock item moves that stock (StockMovement.h), and the reply is one line with the
// document's object XML. A note generated from an order or a supply carries it
// ("inventoryoperationorderxml", "inventoryoperationsupplyxml": Base64 object XML), and it is saved
// in the same transaction (OrderSupplySave.h). Errors: 87 (operation not 1 or 2, or no such
// document), 12, 35 (an XML text that does not parse), 14, 6, 5, 105 (out of stock) or the code of a
// failed check or write; after any error nothing is committed, so a retry posts the document once.
// Threads: the request's.

namespace Gxserver {

class TGxRequest;

void SaveInventoryOperation(TGxRequest& request, int scope);

} // namespace Gxserver
