#pragma once

// Extended actions about the links between invoices and other documents: which invoice owns a
// shared invoice-data record (11), whether an invoice was made out from a warehouse document (25),
// and cutting an invoice's cash slips and transfer forms loose from it (12), also before deleting
// it (69). Numbers from the request are bound to the statements, never written into them. Handlers of
// the extended-action table; they run on the request's thread and answer it themselves.
namespace Gxserver {

class TGxRequest;

// "id": the invoice-data id. Replies "type;id" of the first invoice table (regular, RR, margin,
// receipts, correcting) whose row refers to it, or "0;0".
void GetDocumentLinks(TGxRequest& request, int scope);

// "id" and "documenttype": the warehouse document. Replies "YES" when an invoice names it as the
// document it was made out from, "NO" otherwise.
void IsInventoryDocumentInvoiced(TGxRequest& request, int scope);

// "id" and "objecttype": an invoice. In one transaction, each transfer form and then each cash
// slip linked to it keeps the values it took from the invoice and stops referring to it; the
// invoice itself is not written. Replies "OK" (also for a type that is no invoice); 14 when there
// is no such invoice, 6 when another session has it open.
// Scope DetachAndDelete (action 69): then deletes the invoice as action 8 does, in the same
// transaction; 9 without the right to delete (nothing is detached), 35 for a type that is no
// invoice, and any refusal of the delete keeps the documents attached.
inline constexpr int DetachAndDelete = 1;
void DetachPaymentDocuments(TGxRequest& request, int scope);

} // namespace Gxserver
