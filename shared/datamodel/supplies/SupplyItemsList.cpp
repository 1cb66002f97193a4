/*
 * Applies the quantity operations of single items to the whole supply and sums their purchase
 * values. Prefilling reaches deleted items too, while accepting, returning and undoing pass over
 * them. An undo works from the operation quantities left by the preceding accept or return, so
 * neither these nor the deleted marks may change between the two calls.
 */
#include "shared/datamodel/supplies/SupplyItemsList.h"

#include "shared/datamodel/stockrecords/RowValues.h"
#include "shared/datamodel/supplies/Supply.h"

namespace Gxdataspace {

// With liveOnly set, deleted items are left out. Records that are no supply items come back null
// from GetSupplyItem and are skipped in both modes.
template <typename Operation> void TSupplyItemsList::ForEachItem(bool liveOnly, Operation operation)
{
    for (int i = 0; i < GetItemCount(); ++i)
        if (TSupplyItem* item = GetSupplyItem(i); item != nullptr && (!liveOnly || item->IsNotDeleted()))
            operation(*item);
}

TSupply* TSupplyItemsList::GetSupply() const
{
    return dynamic_cast<TSupply*>(GetDocument());
}

TSupplyItem* TSupplyItemsList::GetSupplyItem(int index) const
{
    return dynamic_cast<TSupplyItem*>(GetRecordAt(index));
}

TSupplyItem* TSupplyItemsList::GetNotDeletedItem(int index) const
{
    return dynamic_cast<TSupplyItem*>(GetVisibleItem(index));
}

Velmocommons::Currency TSupplyItemsList::GetTotalPurchaseValue() const
{
    // Adds up values already rounded per item, so the total matches the sum of the single purchase
    // values.
    return SumOverLiveRows<TSupplyItem>(*this, &TSupplyItem::GetPurchaseValue);
}

void TSupplyItemsList::SetOperationQuantitiesToRemaining(bool set)
{
    // A deleted item gets its quantity as well, for example 2 with 3 ordered and 1 accepted, but
    // accepting will not book it.
    ForEachItem(false, [set](TSupplyItem& item) { item.SetOperationQuantityToRemaining(set); });
}

void TSupplyItemsList::SetOperationQuantitiesToAccepted(bool set)
{
    ForEachItem(false, [set](TSupplyItem& item) { item.SetOperationQuantityToAccepted(set); });
}

void TSupplyItemsList::AcceptOperationQuantities()
{
    ForEachItem(true, [](TSupplyItem& item) { item.AcceptOperationQuantity(); });
}

void TSupplyItemsList::ReturnOperationQuantities()
{
    ForEachItem(true, [](TSupplyItem& item) { item.ReturnOperationQuantity(); });
}

void TSupplyItemsList::UndoAcceptOperationQuantities()
{
    // An item deleted after the acceptance is skipped here and keeps its raised accepted quantity.
    ForEachItem(true, [](TSupplyItem& item) { item.UndoAcceptOperationQuantity(); });
}

void TSupplyItemsList::UndoReturnOperationQuantities()
{
    ForEachItem(true, [](TSupplyItem& item) { item.UndoReturnOperationQuantity(); });
}

} // namespace Gxdataspace
