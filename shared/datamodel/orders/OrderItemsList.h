#pragma once

#include "datamodel/orders/OrderItem.h"
#include "datamodel/stockrecords/StockManagingRecordsListBase.h"

namespace Gxdataspace {

// The items of an order; the operations on the quantities act on every item not deleted.
class TOrderItemsList : public TStockManagingRecordsListBase
{
public:
    explicit TOrderItemsList(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0)
        : TStockManagingRecordsListBase(TOrderItem::TypeId, owner, linkColumn)
    {
    }

    // The order's calculation mode; 0 outside an order.
    virtual unsigned GetCalculationMode() const;
    virtual void DispatchOperationQuantities(unsigned targetStatus);
    virtual void ReturnOperationQuantities(unsigned status);
    virtual void UndoDispatchOperationQuantities();
    virtual void UndoReturnOperationQuantities();
    virtual void SetOperationQuantitiesToRemaining(bool set);
    virtual void SetOperationQuantitiesToDispatched(bool set);

    TOrderItem* GetOrderItem(int index) const { return dynamic_cast<TOrderItem*>(GetRecordAt(index)); }

private:
    template <typename Operation> void ForEachLiveItem(Operation operation);
};

} // namespace Gxdataspace
