#pragma once

namespace Datacore {
class TBasicDataObject;
}

namespace Gxserver {

class TGxRequest;

// The checks that run first when an object is inserted or changed, inside the saving transaction,
// in the order of one list per road (SaveChecks.cpp), all reading the one stored tree of the write
// (TCheckedWrite): a document's rows are written only with the document (OwnedRows.h), a column
// update never names an owned part's link (34), documents get the server's number (automatic
// numbering) or must carry a trimmed number no other non-duplicate document has, as the write
// leaves the number and the duplicate mark; an invoice's KSeF status moves only by KSeF's steps and
// an invoice KSeF holds changes only its KSeF state and payments (KsefSeals.h), a duplicate carries
// its original's content (DuplicateContent.h), a product has at most one stock item, a manual stock
// event moves its stock item in the same transaction (ManualStockEvents.h), settings texts keep no
// secret under the built-in key (SettingsSecrets.h) and a user's change of the custom settings scope
// rebuilds the user's own settings. False refuses the save with code.
bool CheckInsertObject(TGxRequest& request, Datacore::TBasicDataObject& object, int& code);
bool CheckUpdateObject(TGxRequest& request, Datacore::TBasicDataObject& object, int& code);

} // namespace Gxserver
