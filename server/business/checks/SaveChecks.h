#pragma once

namespace Datacore {
class TBasicDataObject;
}

namespace Gxserver {

class TGxRequest;

// The checks that run first when an object is inserted or changed, inside the saving transaction:
// a document's rows are written only with the document (OwnedRows.h), an invoice KSeF holds
// changes only its KSeF state and payments (KsefSeals.h), a duplicate carries its original's
// content (DuplicateContent.h), documents get the server's number (automatic numbering) or must
// carry a number no other non-duplicate document has, a product has at most one stock item, a
// manual stock event moves its stock item in the same transaction (ManualStockEvents.h), and a
// user's change of the custom settings scope rebuilds the user's own settings; settings texts keep
// no secret under the built-in key (SettingsSecrets.h). False refuses the save with code.
bool CheckInsertObject(TGxRequest& request, Datacore::TBasicDataObject& object, int& code);
bool CheckUpdateObject(TGxRequest& request, Datacore::TBasicDataObject& object, int& code);

} // namespace Gxserver
