#pragma once

namespace Datacore {
class TBasicDataObject;
}

namespace Gxserver {

class TGxRequest;

// What goes with an object that is deleted (action 8), before its records go, in the deleting
// transaction: a document's row goes only with the document (OwnedRows.h), an invoice KSeF holds
// is never deleted (KsefSeals.h), fiscal receipts lose their link to a deleted regular invoice
// (refused with 6 while another session edits one), a customer's supplier assignments and a stock
// item's events are deleted unless a live edit lock protects them, and a product's copies lose
// their dictionary link. False refuses the whole deletion with code.
bool CheckDeleteObject(TGxRequest& request, const Datacore::TBasicDataObject& object, int& code);

} // namespace Gxserver
