/*
 * Climbs two owners, from the list to its data level and then the receipt.
 */
#include "shared/datamodel/receipts/ReceiptRecordsList.h"

#include "shared/datamodel/receipts/Receipt.h"

namespace Gxdataspace {

TReceipt* TReceiptRecordsList::GetReceipt() const
{
    return GetOwner() == nullptr ? nullptr : dynamic_cast<TReceipt*>(GetOwner()->GetOwner());
}

} // namespace Gxdataspace
