/*
 * Finds an item's invoice through the list that owns it; an owner of another type, or none, gives
 * null.
 */
#include "shared/datamodel/invoices/OrderSpecificationItem.h"

#include "shared/datamodel/invoices/OrderSpecificationItemsList.h"

namespace Gxdataspace {

TBasicInvoice* TOrderSpecificationItem::GetInvoice() const
{
    const auto* list = dynamic_cast<const TOrderSpecificationItemsList*>(GetOwner());
    return list == nullptr ? nullptr : list->GetInvoice();
}

} // namespace Gxdataspace
