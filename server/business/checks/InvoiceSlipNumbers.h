#pragma once

namespace Datacore {
class TBasicDataObject;
}

namespace Gxserver {

class TGxRequest;

// The cash slips (KP, KW) stored inside a new invoice's tree pass no insert check of their own.
// Under automatic numbering the server numbers them like slips saved alone: each gets the next
// number of its kind for its date, one slip after the other inside the saving transaction, so two
// slips of one invoice never share a number. Duplicates keep theirs; under manual numbering the
// slips keep what the client gave them. Request thread only.

// Before the tree is written: the numbers the client sent are cleared, so that they do not count
// as taken. False with code when the settings cannot be read.
bool ClearInvoiceSlipNumbers(TGxRequest& request, Datacore::TBasicDataObject& object, int& code);
// After the tree is written: each slip is numbered and its number stored. False with code when no
// number can be made (NextDocumentNumber) or it cannot be stored (5).
bool NumberInvoiceSlips(TGxRequest& request, Datacore::TBasicDataObject& object, int& code);

} // namespace Gxserver
