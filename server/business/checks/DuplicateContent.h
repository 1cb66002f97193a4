#pragma once

namespace Datacore {
class TBasicDataObject;
}

namespace Gxserver {

class TGxRequest;

// A duplicate carries the content of the document it duplicates, the stored non-duplicate of its
// class, kind and number: every value of its tree but the ids and links, its own duplicate mark and
// date, and what a duplicate does not take over (TBasicInvoice::MakeDuplicate): the payments, the
// payment documents and the columns that keep them. Its KSeF status is the status check's
// (KsefSeals.h). Checked when a duplicate is inserted and when a whole document is saved as one
// (a stored duplicate, or a document made one); an update of some columns is not. A duplicate that
// differs is refused with GXERROR_DUPLICATE_DIFFERS, its text naming the original, and false with
// that code; one whose original is not stored passes, as does every other object.
bool CheckDuplicateContentOnInsert(TGxRequest& request, const Datacore::TBasicDataObject& object, int& code);
bool CheckDuplicateContentOnUpdate(TGxRequest& request, const Datacore::TBasicDataObject& object, int& code);

} // namespace Gxserver
