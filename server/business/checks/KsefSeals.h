#pragma once

namespace Datacore {
class TBasicDataObject;
}

namespace Gxserver {

class TCheckedWrite;
class TGxRequest;

// An invoice's KSeF status changes only by the steps of the client's KSeF operations
// (Protocol::KsefStatusMayMove, against the status the database holds, never the request's), and
// KSeF's receipt (Gxdataspace::KsefReceiptColumns: its number, invoicing date and UPO) takes a value
// only on an invoice the save leaves accepted; other saves are refused with GXERROR_KSEF_STEP_REFUSED.
// An invoice whose stored status seals it (Protocol::KsefSealsInvoice: sent online, issued offline,
// sent offline, accepted) is held by KSeF or by its buyer as it was then: an update may change the
// KSeF columns of the steps that may follow that status (Gxdataspace::KsefColumnUse: KSeF's receipt
// only while it is empty), the invoice's payments and their documents, and nothing else; it is never
// deleted. Its refusals reply GXERROR_KSEF_SEALED_INVOICE, the text naming the status. False refuses
// with the code; any other object passes.
// A new invoice starts with no KSeF status: the client's KSeF operations give it one once it is
// stored. A duplicate alone may carry a status, the one the invoice it duplicates (the stored
// non-duplicate of its class, kind and number, letter case aside) holds. Any other new invoice with a
// status is refused with GXERROR_KSEF_STATUS_ON_NEW_INVOICE, false with that code.
bool CheckKsefStatusOnInsert(TCheckedWrite& write);
bool CheckKsefSealOnUpdate(TCheckedWrite& write);
// The same for a document's tree that a write of one of its rows changes (OwnedRows.h).
bool CheckKsefSealOnUpdate(TGxRequest& request, const Datacore::TBasicDataObject& object, int& code);
bool CheckKsefSealOnDelete(TGxRequest& request, const Datacore::TBasicDataObject& object, int& code);

} // namespace Gxserver
