/*
 * Applies quantity operations to the items of an order, totals them, and corrects their available
 * stock for what the order itself has reserved. The operations go through ForEachLiveItem and run
 * as a sequence: set the operation quantities, dispatch or return them, then possibly undo. The
 * stock correction loads the stored order through the given sender and adds its open quantities to
 * the items in memory.
 */
#include "shared/datamodel/orders/OrderItemsList.h"

#include "shared/datacore/requests/ObjectRequests.h"
#include "shared/datamodel/invoices/VatRateSummary.h"
#include "shared/datamodel/orders/Order.h"

#include <cmath>
#include <vector>

namespace Gxdataspace {

template <typename Operation> void TOrderItemsList::ForEachLiveItem(Operation operation)
{
    // Records that are not order items come back null from the cast and are passed over, like
    // deleted ones.
    for (int i = 0; i < GetItemCount(); ++i)
        if (TOrderItem* item = GetOrderItem(i); item != nullptr && item->IsNotDeleted())
            operation(*item);
}

TOrder* TOrderItemsList::GetOrder() const
{
    return GetOwner() == nullptr ? nullptr : dynamic_cast<TOrder*>(GetOwner()->GetOwner());
}

void TOrderItemsList::RefreshStockInfoWithOptions(const Datacore::TRequestSender& send,
                                                  const TStockAvailabilityOptions& options)
{
    TStockManagingRecordsListBase::RefreshStockInfoWithOptions(send, options);
    const TOrder* order = GetOrder();
    // An order with id 0 has no stored row to load, so the result of the base refresh stands.
    if (order == nullptr || order->GetId() == 0 || !(options.availabilityOption & TStockAvailabilityOptions::CountOrdered))
        return;
    // A second order is loaded, so that the quantities given back are the stored ones and not
    // unsaved edits in memory.
    TOrder saved;
    saved.SetId(order->GetId());
    Datacore::TakeLoadReply(saved, Datacore::JoinReplyLines(send(Datacore::ObjectLoadRequest(saved, 0))));
    // The loop below matches on the stockItemId of these loaded items, so their stock info is
    // refreshed before it.
    saved.GetItems()->RefreshStockInfo(send, false);
    const TOrderData& data = *saved.GetOrderData();
    if (options.orderedEndDate != 0) {
        const double completion = data.Prop<"completion_date">().GetValue();
        // Whole days are compared: a completion of 100.75 is still within an end of 100.25.
        // Without a completion date nothing is given back.
        if (completion == 0 || std::floor(completion) > std::floor(options.orderedEndDate))
            return;
    }
    if (data.Prop<"status">().GetValue() != OrderConfirmed)
        return;
    ForEachLiveItem([&saved](TOrderItem& item) {
        // Without this test, items with no stock item would match each other on 0.
        if (item.stockItemId == 0)
            return;
        const TOrderItemsList& reserved = *saved.GetItems();
        for (int i = 0; i < reserved.GetItemCount(); ++i) {
            // Every matching stored row counts: rows with 4 and 3 remaining raise the available
            // quantity by 7.
            const TOrderItem* other = reserved.GetOrderItem(i);
            if (other != nullptr && other->Prop<"status">().GetValue() != OrderItemFinished &&
                other->stockItemId == item.stockItemId)
                item.availableQuantity += other->GetRemainingQuantity();
        }
    });
}

unsigned TOrderItemsList::GetCalculationMode() const
{
    const auto* data = dynamic_cast<const TOrderData*>(GetOwner());
    return data == nullptr ? 0 : data->Prop<"calculation_mode">().GetValue();
}

TLineAmounts TOrderItemsList::GetTotals() const
{
    // The rows' lines carry the ordered quantity: the operation quantity is only the part moved now.
    const unsigned mode = GetCalculationMode();
    // Values outside 1 to 3, including the 0 of a list without order data, are not cast to the
    // enum but totalled per line.
    return DocumentTotals(ActiveLines(), mode >= 1 && mode <= 3 ? static_cast<TCalculationMode>(mode)
                                                                : TCalculationMode::PerLine);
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
