/*
 * Moves quantities of one ordered product to the customer and back, keeping dispatched_qty and the
 * status in step. The caller first sets the operation quantity, then dispatches or returns it; the
 * call clamps that quantity and remembers the old status. The matching undo reads both again, so
 * neither may change in between. Discount and calculation mode come from the order data two owners
 * up, and are 0 without it.
 */
#include "shared/datamodel/orders/OrderItem.h"

#include "shared/datamodel/orders/Order.h"
#include "shared/datamodel/stockrecords/DocumentDiscount.h"
#include "shared/datamodel/stockrecords/OperationQuantity.h"

namespace Gxdataspace {

TOrderItem::TOrderItem(Datacore::TBasicDataObject* owner, std::uint16_t linkColumn, bool light,
                       bool referential)
    : TTableDataObject(TypeId, owner, linkColumn, referential)
{
    if (!light)
        CreateParts(ColumnId<"product">(), ColumnId<"quantity">(), ColumnId<"options">());
}

TOrder* TOrderItem::GetOrder() const
{
    return dynamic_cast<TOrder*>(GetDocument());
}

TOrderData* TOrderItem::GetOrderData() const
{
    return GetOwner() == nullptr ? nullptr : dynamic_cast<TOrderData*>(GetOwner()->GetOwner());
}

double TOrderItem::GetEffectiveDiscount() const
{
    const TOrderData* data = GetOrderData();
    if (data == nullptr)
        return 0;
    return EffectiveDiscount(data->Prop<"discount_type">().GetValue(), GetProduct(),
                             data->Prop<"discount">().GetValue(), GetOrder());
}

unsigned TOrderItem::GetCalculationMode() const
{
    const TOrderData* data = GetOrderData();
    return data == nullptr ? 0 : data->Prop<"calculation_mode">().GetValue();
}

double TOrderItem::GetOrderedQuantity() const
{
    return GetRowQuantity();
}

double TOrderItem::GetRemainingQuantity() const
{
    // Never negative: 5 ordered with 7 dispatched leaves 0, not -2.
    return PositivePart(GetOrderedQuantity() - Prop<"dispatched_qty">().GetValue());
}

double TOrderItem::GetDispatchedQuantity() const
{
    return PositivePart(Prop<"dispatched_qty">().GetValue());
}

void TOrderItem::DispatchOperationQuantity(unsigned targetStatus)
{
    // The clamped value is stored back, so that the undo moves exactly what was moved here.
    m_operationQuantity = ClampOperationQuantity(m_operationQuantity, GetRemainingQuantity());
    if (m_operationQuantity == 0)
        return;
    const unsigned status = Prop<"status">().GetValue();
    m_savedStatus = status;
    Prop<"dispatched_qty">().Add(m_operationQuantity);
    // Read again after the addition: with 10 ordered, 4 dispatched and 9 asked for, 6 are moved
    // and 0 remain, so a later target status is taken.
    const double remaining = GetRemainingQuantity();
    if (targetStatus > status && remaining == 0)
        Prop<"status">().SetValue(targetStatus);
    else if (status < OrderItemInDispatch && remaining > 0)
        Prop<"status">().SetValue(OrderItemInDispatch);
}

void TOrderItem::ReturnOperationQuantity(unsigned status)
{
    // The limit here is what the customer holds, not what remains to be sent.
    m_operationQuantity = ClampOperationQuantity(m_operationQuantity, GetDispatchedQuantity());
    if (m_operationQuantity == 0)
        return;
    m_savedStatus = Prop<"status">().GetValue();
    Prop<"dispatched_qty">().Subtract(m_operationQuantity);
    Prop<"status">().SetValue(status);
}

void TOrderItem::UndoDispatchOperationQuantity()
{
    // Nothing was moved, so m_savedStatus was not written by that call and must not be restored.
    if (m_operationQuantity == 0)
        return;
    Prop<"status">().SetValue(m_savedStatus);
    Prop<"dispatched_qty">().Subtract(m_operationQuantity);
}

void TOrderItem::UndoReturnOperationQuantity()
{
    // A return of nothing left the status alone, so there is none to put back.
    if (m_operationQuantity == 0)
        return;
    Prop<"status">().SetValue(m_savedStatus);
    Prop<"dispatched_qty">().Add(m_operationQuantity);
}

void TOrderItem::SetOperationQuantityToRemaining(bool set)
{
    m_operationQuantity = set ? GetRemainingQuantity() : 0;
}

void TOrderItem::SetOperationQuantityToDispatched(bool set)
{
    m_operationQuantity = set ? GetDispatchedQuantity() : 0;
}

} // namespace Gxdataspace
