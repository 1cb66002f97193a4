#pragma once

namespace Datacore {
class TBasicDataObject;
}

namespace Gxserver {

class TGxRequest;

// An invoice whose stored KSeF status (read from the database, never from the request) seals it
// (Protocol::KsefSealsInvoice: sent online, issued offline, sent offline, accepted) is held by KSeF
// or by its buyer as it was then: an update may change the KSeF columns of the steps that may follow
// that status (Gxdataspace::KsefColumnUse: KSeF's receipt only while it is empty), the invoice's
// payments and their documents, and nothing else; its status moves only along KSeF's steps
// (Protocol::KsefStatusMayMove); it is never deleted. A refusal replies GXERROR_KSEF_SEALED_INVOICE,
// its text naming the status, and answers false with that code. Any other object passes.
// A new invoice starts with no KSeF status: the client's KSeF operations give it one once it is
// stored. A duplicate alone may carry a status, the one the invoice it duplicates (the stored
// non-duplicate of its class, kind and number) holds. Any other new invoice with a status is refused
// with GXERROR_KSEF_STATUS_ON_NEW_INVOICE, false with that code.
bool CheckKsefStatusOnInsert(TGxRequest& request, const Datacore::TBasicDataObject& object, int& code);
bool CheckKsefSealOnUpdate(TGxRequest& request, const Datacore::TBasicDataObject& object, int& code);
bool CheckKsefSealOnDelete(TGxRequest& request, const Datacore::TBasicDataObject& object, int& code);

} // namespace Gxserver
