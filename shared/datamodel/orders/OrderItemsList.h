#pragma once

#include "shared/datamodel/invoices/VatLine.h"
#include "shared/datamodel/orders/OrderItem.h"
#include "shared/datamodel/stockrecords/StockManagingRecordsListBase.h"

namespace Gxdataspace {

class TOrder;

// The items of an order; the operations on the quantities act on every item not deleted.
class TOrderItemsList : public TStockManagingRecordsListBase
{
public:
    explicit TOrderItemsList(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0)
        : TStockManagingRecordsListBase(TOrderItem::TypeId, owner, linkColumn)
    {
    }

    // The base refresh; then, when ordered quantities are counted, this order's own reservation is
    // given back to its items: the remaining quantities of the stored order's unfinished items of
    // the same stock item, if the stored order is confirmed (and due by the end of the period).
    void RefreshStockInfoWithOptions(const TStockAvailabilityOptions& options) override;

    // The order's calculation mode; 0 outside an order.
    virtual unsigned GetCalculationMode() const;
    // The totals of the ordered quantities of the items not deleted under the order's calculation
    // mode (3 when outside an order).
    virtual Velmocommons::Currency GetNetTotal() const;
    virtual Velmocommons::Currency GetGrossTotal() const;
    // List -> order data -> order; null outside an order.
    virtual TOrder* GetOrder() const;
    virtual void DispatchOperationQuantities(unsigned targetStatus);
    virtual void ReturnOperationQuantities(unsigned status);
    virtual void UndoDispatchOperationQuantities();
    virtual void UndoReturnOperationQuantities();
    virtual void SetOperationQuantitiesToRemaining(bool set);
    virtual void SetOperationQuantitiesToDispatched(bool set);

    TOrderItem* GetOrderItem(int index) const { return dynamic_cast<TOrderItem*>(GetRecordAt(index)); }

private:
    template <typename Operation> void ForEachLiveItem(Operation operation);
    TLineAmounts Totals() const;
};

} // namespace Gxdataspace
