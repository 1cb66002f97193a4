/*
 * Rebuilds layers of stock from the quantity_change and used_quantity_change of stored item
 * events. Both functions select event ids in descending order, load each event through
 * LoadStockObject and append layers to the caller's stack without clearing it. They differ in
 * sign: an incoming event has change minus used left, an order event still awaits used minus
 * change. Each layer from an event keeps its event_id, by which the movement code finds the source
 * event again to mark it.
 */
#include "server/business/inventory/InventoryStack.h"

#include "server/business/inventory/StockObjectLoad.h"
#include "server/business/request/GxRequest.h"
#include "server/framework/db/SQLiteSelectQuery.h"
#include "shared/datamodel/warehouse/StockItem.h"
#include "shared/datamodel/warehouse/StockItemEvent.h"

#include <algorithm>

namespace Gxserver {

namespace {

double StackQuantity(const Gxdataspace::TProductQuantity* quantity)
{
    return quantity == nullptr ? 0.0 : quantity->Prop<"value">().GetValue();
}

// The quantity is passed in because a layer holds the unused or awaited part, not the event's own
// change. supply and order_id are copied so that a movement can pass over layers of another supply
// or order.
TInventoryStackItem EventLayer(const Gxdataspace::TStockItemEvent& event, double quantity)
{
    TInventoryStackItem layer;
    layer.event_id = event.GetId();
    layer.quantity = quantity;
    layer.purchase_price = event.Prop<"purchase_price">().GetValue();
    layer.purchase_price_resolution = event.Prop<"purchase_price_resolution">().GetValue();
    layer.supply_source_id = event.Prop<"supply_source_id">().GetValue();
    layer.supply_source_type = event.Prop<"supply_source_type">().GetValue();
    layer.sale_price = event.Prop<"sale_price">().GetValue();
    layer.sale_price_resolution = event.Prop<"sale_price_resolution">().GetValue();
    layer.supply = event.Prop<"supply">().GetValue();
    layer.order_id = event.Prop<"order_id">().GetValue();
    return layer;
}

} // namespace

bool AppendOrderLayers(TGxRequest& request, std::uint32_t orderId, TInventoryStack& stack)
{
    Velmoserver::TSQLiteSelectQuery query(&request.Database());
    query.SetSql("SELECT tb_stockitemevents.id FROM tb_stockitemevents WHERE tb_stockitemevents.order_id = ?1 "
                 "ORDER BY 1 DESC");
    query.SetParams({static_cast<std::int64_t>(orderId)});
    if (!query.Execute(Velmoserver::TOnFailure::ReplyError)) {
        return false;
    }
    for (int row = 0; row < query.GetRowCount(); ++row) {
        Gxdataspace::TStockItemEvent event;
        event.SetId(static_cast<std::uint32_t>(query.GetRow(row).GetInt64(0)));
        bool found = false;
        if (!LoadStockObject(request, event, found)) {
            return false;
        }
        const double change = StackQuantity(event.GetQuantityChange());
        // An order event of -10 with 0 used awaits 10; once a receipt of 4 has lowered used to -4,
        // it awaits -4 - (-10) = 6.
        const double outstanding = StackQuantity(event.GetUsedQuantityChange()) - change;
        if (found && change <= 0 && outstanding > 0) {
            stack.push_back(EventLayer(event, outstanding));
        }
    }
    return true;
}

bool BuildInventoryStack(TGxRequest& request, const Gxdataspace::TStockItem& item, TInventoryStack& stack,
                         double quantity)
{
    TInventoryStackItem fallback;
    fallback.quantity = quantity;
    fallback.purchase_price = item.Prop<"purchase_price">().GetValue();
    fallback.purchase_price_resolution = item.Prop<"purchase_price_resolution">().GetValue();

    // Read a row at a time: a busy item's recent history usually covers the quantity.
    Velmoserver::TSQLiteSelectQuery query(&request.Database());
    query.SetSql("SELECT tb_stockitemevents.id FROM tb_stockitemevents WHERE tb_stockitemevents.stock_item = ?1 "
                 "ORDER BY 1 DESC");
    query.SetParams({static_cast<std::int64_t>(item.GetId())});
    query.SetReadAll(false);
    if (!query.Execute(Velmoserver::TOnFailure::ReplyError)) {
        return false;
    }
    double taken = 0;
    // With quantity 10 and newest events of +6 (0 used) and +8 (1 used), the layers are 6 and
    // min(7, 4) = 4, and older events are not read.
    while (taken < quantity && query.Step(Velmoserver::TOnFailure::ReplyError)) {
        Gxdataspace::TStockItemEvent event;
        // Rows are stepped one at a time, so the last one is the row just read.
        event.SetId(static_cast<std::uint32_t>(query.GetRow(query.GetRowCount() - 1).GetInt64(0)));
        bool found = false;
        if (!LoadStockObject(request, event, found)) {
            return false;
        }
        const double change = StackQuantity(event.GetQuantityChange());
        const double available = change - StackQuantity(event.GetUsedQuantityChange());
        if (!found || change <= 0 || available <= 0) {
            continue;
        }
        const double layerQuantity = std::min(available, quantity - taken);
        stack.push_back(EventLayer(event, layerQuantity));
        taken += layerQuantity;
    }
    // A failed step has replied error 5: the operation stops rather than go on to its commit.
    if (request.ReplySent()) {
        return false;
    }
    // The fallback holds the full quantity, not the rest, so a movement can be completed even
    // where the history is short. Its event_id is 0, so no source event is marked for it.
    stack.push_back(fallback);
    return true;
}

} // namespace Gxserver
