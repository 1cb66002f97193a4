#pragma once

namespace Datacore {
class TBasicDataObject;
}

namespace Gxserver {

class TGxRequest;

// A row that a document's tree holds (a part or list member of a document at any depth: the
// header and data rows, the items and their quantities, the customer and product copies a
// document keeps) is written with its document, whoever sends it. A save (action 4 or 5) or a
// deletion (action 8) of such a row on its own is refused with GXERROR_DOCUMENT_OWNS_ROW, its text
// naming the document, and nothing is written. Ownership is read from the database: the rows above
// the stored row, and for a new or moved list member those above the owner its link columns name.
// Rows no document holds (the customers and products of the dictionaries, a dictionary customer's
// bank accounts) pass, and so do the client's own roads to a document's rows beside the
// document's save (ServeOwnRoad in OwnedRows.cpp), once the document's KSeF seal (KsefSeals.h)
// passes for the document with the change and the row stays with its owner.
// False refuses with code.
bool CheckOwnedRowOnInsert(TGxRequest& request, const Datacore::TBasicDataObject& object, int& code);
bool CheckOwnedRowOnUpdate(TGxRequest& request, const Datacore::TBasicDataObject& object, int& code);
bool CheckOwnedRowOnDelete(TGxRequest& request, const Datacore::TBasicDataObject& object, int& code);

} // namespace Gxserver
