#pragma once

namespace Datacore {
class TBasicDataObject;
}

namespace Gxserver {

class TGxRequest;

// A new duplicate carries the content of the document it duplicates, the stored non-duplicate of
// its class, kind and number: every value of its tree but the ids and links, its own duplicate
// mark and date, and what a duplicate does not take over (TBasicInvoice::MakeDuplicate): the
// payments, the payment documents and the columns that keep them. Its KSeF status is the status
// check's (KsefSeals.h). A duplicate that differs is refused with GXERROR_DUPLICATE_DIFFERS, its
// text naming the original, and false with that code; one whose original is not stored passes, as
// does every other object.
bool CheckDuplicateContent(TGxRequest& request, const Datacore::TBasicDataObject& object, int& code);

} // namespace Gxserver
