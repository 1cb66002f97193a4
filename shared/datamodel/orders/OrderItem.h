#pragma once

#include "shared/datamodel/core/TableDataObject.h"
#include "shared/datamodel/invoices/RegInvoiceRecordBase.h"

namespace Gxdataspace {

class TOrder;
class TOrderData;

inline constexpr TColumn OrderItemColumns[] = {
    {2102, "order_id", TColumnKind::UnsignedInteger},
    // TOrderItemStatus bits; a later stage has a greater value.
    {2103, "status", TColumnKind::UnsignedInteger, "1"},
    {2104, "product", TColumnKind::UnsignedInteger},
    // The ordered quantity.
    {2105, "quantity", TColumnKind::UnsignedInteger},
    {2106, "dispatched_qty", TColumnKind::Double},
    {2107, "completion_date", TColumnKind::Date},
    {2108, "options", TColumnKind::UnsignedInteger, "", "GX400ORV25", "KV200ORV25"},
};

enum TOrderItemStatus : unsigned {
    OrderItemAwaiting = 1,
    OrderItemInProduction = 2,
    OrderItemProduced = 4,
    OrderItemInDispatch = 8,
    OrderItemSent = 16,
    OrderItemReceived = 32,
    OrderItemReturned = 64,
    OrderItemFinished = 128,
};

// An ordered product (tb_orderitems) with the quantity dispatched to the customer so far: a VAT
// row, priced by the ordered quantity. Its quantity as a goods-moving row is the operation
// quantity: the part being dispatched or returned now, so that the stock check checks that part.
// Only the last dispatch or return can be undone.
class TOrderItem : public TTableDataObject<OrderItemColumns, TRegInvoiceRecordBase>
{
public:
    static constexpr std::uint16_t TypeId = 93;

    explicit TOrderItem(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                        bool light = false, bool referential = false);

    double GetQuantity() const override { return m_operationQuantity; }
    void SetQuantity(double quantity) override { m_operationQuantity = quantity; }
    double GetDiscount() const override { return GetEffectiveDiscount(); }

    // By the order's discount type.
    virtual double GetEffectiveDiscount() const;
    // The order's calculation mode; 0 outside an order.
    unsigned GetCalculationMode() const override;
    // Ordered minus dispatched, or 0.
    virtual double GetRemainingQuantity() const;
    // Dispatched, or 0 when not above 0.
    virtual double GetDispatchedQuantity() const;
    // Item -> list -> order data -> order; null outside an order.
    virtual TOrder* GetOrder() const;
    // Item -> list -> order data; null outside an order.
    virtual TOrderData* GetOrderData() const;
    // Moves the (clamped) operation quantity to the customer; the status becomes the target when
    // nothing remains and the target is later, or "in dispatch" while something remains.
    virtual void DispatchOperationQuantity(unsigned targetStatus);
    // Takes the (clamped) operation quantity back; the status becomes the given one.
    virtual void ReturnOperationQuantity(unsigned status);
    virtual void UndoDispatchOperationQuantity();
    virtual void UndoReturnOperationQuantity();
    virtual void SetOperationQuantityToRemaining(bool set);
    virtual void SetOperationQuantityToDispatched(bool set);

    double GetOrderedQuantity() const;
    unsigned GetSavedStatus() const { return m_savedStatus; }

private:
    // The status before the last dispatch or return.
    unsigned m_savedStatus = 0;
};

} // namespace Gxdataspace
