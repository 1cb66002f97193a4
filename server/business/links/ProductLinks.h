#pragma once

namespace Datacore {
class TBasicDataObject;
}

namespace Gxserver {

class TGxRequest;

// The links of product copies (tb_products rows that documents carry) to the products dictionary
// by name (letter case and surrounding spaces aside), kept while objects are saved and deleted.
// Every statement runs in the request's transaction; a failed one answers false with 5, so that
// nothing of the save is committed. Request thread only.

// Before a new (onUpdate false) or changed object other than a product is written: each of its
// product copies that is not correctly linked is pointed at the dictionary product of its name;
// without one a new copy keeps its link and a changed one gets 0.
bool RelinkProductCopies(TGxRequest& request, Datacore::TBasicDataObject& object, bool onUpdate, int& code);
// After a new product is stored: every other row of its name points at it.
bool LinkRowsToNewProduct(TGxRequest& request, Datacore::TBasicDataObject& product, int& code);
// Before a product is changed: a rename unlinks its former copies and links the rows of the new name.
bool RelinkRenamedProduct(TGxRequest& request, Datacore::TBasicDataObject& product, int& code);
// Before a product is deleted: its copies point at nothing.
bool UnlinkProductCopies(TGxRequest& request, const Datacore::TBasicDataObject& product, int& code);

} // namespace Gxserver
