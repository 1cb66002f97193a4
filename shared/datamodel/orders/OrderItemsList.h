#pragma once

#include "shared/datamodel/invoices/RegularInvoiceRecordsListBase.h"
#include "shared/datamodel/orders/OrderItem.h"

namespace Gxdataspace {

class TOrder;

// The items of an order, its VAT rows; the operations on the quantities act on every item not
// deleted.
class TOrderItemsList : public TRegularInvoiceRecordsListBase
{
public:
    explicit TOrderItemsList(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0)
        : TRegularInvoiceRecordsListBase(TOrderItem::TypeId, owner, linkColumn, 0)
    {
    }

    // The base refresh; then, when ordered quantities are counted, this order's own reservation is
    // given back to its items: the remaining quantities of the stored order's unfinished items of
    // the same stock item, if the stored order is confirmed (and due by the end of the period).
    void RefreshStockInfoWithOptions(const Datacore::TRequestSender& send,
                                     const TStockAvailabilityOptions& options) override;

    // The order's calculation mode; 0 outside an order.
    unsigned GetCalculationMode() const override;
    // The totals of the ordered quantities of the items not deleted under the order's calculation
    // mode (3 when outside an order).
    TLineAmounts GetTotals() const override;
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
};

} // namespace Gxdataspace
