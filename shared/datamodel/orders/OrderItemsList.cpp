#include "datamodel/orders/OrderItemsList.h"

#include "datamodel/orders/OrderData.h"

namespace Gxdataspace {

template <typename Operation> void TOrderItemsList::ForEachLiveItem(Operation operation)
{
    for (int i = 0; i < GetItemCount(); ++i)
        if (TOrderItem* item = GetOrderItem(i); item != nullptr && item->IsNotDeleted())
            operation(*item);
}

unsigned TOrderItemsList::GetCalculationMode() const
{
    const auto* data = dynamic_cast<const TOrderData*>(GetOwner());
    return data == nullptr ? 0 : data->Prop<"calculation_mode">().GetValue();
}

void TOrderItemsList::DispatchOperationQuantities(unsigned targetStatus)
{
    ForEachLiveItem([targetStatus](TOrderItem& item) { item.DispatchOperationQuantity(targetStatus); });
}

void TOrderItemsList::ReturnOperationQuantities(unsigned status)
{
    ForEachLiveItem([status](TOrderItem& item) { item.ReturnOperationQuantity(status); });
}

void TOrderItemsList::UndoDispatchOperationQuantities()
{
    ForEachLiveItem([](TOrderItem& item) { item.UndoDispatchOperationQuantity(); });
}

void TOrderItemsList::UndoReturnOperationQuantities()
{
    ForEachLiveItem([](TOrderItem& item) { item.UndoReturnOperationQuantity(); });
}

void TOrderItemsList::SetOperationQuantitiesToRemaining(bool set)
{
    ForEachLiveItem([set](TOrderItem& item) { item.SetOperationQuantityToRemaining(set); });
}

void TOrderItemsList::SetOperationQuantitiesToDispatched(bool set)
{
    ForEachLiveItem([set](TOrderItem& item) { item.SetOperationQuantityToDispatched(set); });
}

} // namespace Gxdataspace
