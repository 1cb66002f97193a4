/*
 * Keeps the accepted quantity of an ordered item in step with acceptances, returns and their
 * undoing. The caller or one of the prefill methods sets the operation quantity; accepting or
 * returning clamps it, stores the clamped value back and books it in accepted_quantity. Undoing
 * books that stored value the other way, so the operation quantity must not change in between.
 */
#include "shared/datamodel/supplies/SupplyItem.h"

#include "shared/datamodel/stockrecords/OperationQuantity.h"
#include "shared/datamodel/stockrecords/RowValues.h"
#include "shared/datamodel/supplies/Supply.h"

namespace Gxdataspace {

void TSupplyItem::TakeStockPurchasePrice()
{
    // A price equal to the default Currency value counts as not set; one entered by the user is
    // kept, and its resolution with it.
    if (Prop<"purchase_price">().GetValue() != Velmocommons::Currency())
        return;
    Prop<"purchase_price">().SetValue(stockPurchasePrice);
    Prop<"purchase_price_resolution">().SetValue(stockPurchasePriceDecimals);
}

TSupply* TSupplyItem::GetSupply() const
{
    return dynamic_cast<TSupply*>(GetDocument());
}

double TSupplyItem::GetRemainingQuantity() const
{
    // Over-acceptance leaves nothing to accept: 10 ordered and 12 accepted give 0, not -2.
    return PositivePart(GetOrderedQuantity() - Prop<"accepted_quantity">().GetValue());
}

double TSupplyItem::GetAcceptedQuantity() const
{
    return PositivePart(Prop<"accepted_quantity">().GetValue());
}

bool TSupplyItem::IsProductComplete() const
{
    return Gxdataspace::IsProductComplete(m_product);
}

Velmocommons::Currency TSupplyItem::GetPurchaseValue() const
{
    return PriceTimesQuantity(Prop<"purchase_price">().GetValue(), GetOrderedQuantity());
}

int TSupplyItem::GetAcceptanceState() const
{
    const double ordered = GetOrderedQuantity();
    const double accepted = Prop<"accepted_quantity">().GetValue();
    // Tested before the comparison, so goods accepted on an item with nothing ordered give -1
    // rather than 1.
    if (ordered == 0 || accepted == 0)
        return -1;
    return accepted < ordered ? 0 : 1;
}

void TSupplyItem::AcceptOperationQuantity()
{
    // The clamped value replaces the requested one: with 10 ordered and 2 accepted, a request for
    // 9 becomes 8, and undoing later takes off 8.
    m_operationQuantity = ClampOperationQuantity(m_operationQuantity, GetRemainingQuantity());
    if (m_operationQuantity != 0)
        Prop<"accepted_quantity">().Add(m_operationQuantity);
}

void TSupplyItem::ReturnOperationQuantity()
{
    m_operationQuantity = ClampOperationQuantity(m_operationQuantity, GetAcceptedQuantity());
    if (m_operationQuantity != 0)
        Prop<"accepted_quantity">().Subtract(m_operationQuantity);
}

void TSupplyItem::UndoAcceptOperationQuantity()
{
    // Nothing is clamped or reset here, so a second call would subtract the same quantity again.
    if (m_operationQuantity != 0)
        Prop<"accepted_quantity">().Subtract(m_operationQuantity);
}

void TSupplyItem::UndoReturnOperationQuantity()
{
    if (m_operationQuantity != 0)
        Prop<"accepted_quantity">().Add(m_operationQuantity);
}

void TSupplyItem::SetOperationQuantityToRemaining(bool set)
{
    m_operationQuantity = set ? GetRemainingQuantity() : 0;
}

void TSupplyItem::SetOperationQuantityToAccepted(bool set)
{
    m_operationQuantity = set ? GetAcceptedQuantity() : 0;
}

} // namespace Gxdataspace
