#pragma once

// A correction item made from a VAT row of the corrected invoice: its text is the row's product
// name; the before side is the row as it stood (its product with the prices after the discount, its
// quantity and amounts); the after side starts equal to it, or with quantity 0 and recomputed when
// asked to start empty; the item takes the row's options and its product's translated name and
// unit. The item must already be in the correction's list, so that it counts under the correction's
// mode. Not thread-safe, like every data object.

namespace Gxdataspace {

class TCrtInvoiceRecord;
class TRegInvoiceRecordBase;

void FillCorrectionItem(TCrtInvoiceRecord& item, const TRegInvoiceRecordBase& row, bool zeroAfter);

} // namespace Gxdataspace
