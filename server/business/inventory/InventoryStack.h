#pragma once

// Layers of stock read from the event history: what is still on hand for one stock item, newest
// delivery first, so that an issue takes the purchase price and source document of the goods it
// removes; and what an order still awaits, so that a receipt for the order covers it. Threads: the
// request's, inside its write transaction.

#include "shared/foundation/numbers/Currency.h"

#include <cstdint>
#include <vector>

namespace Gxdataspace {
class TStockItem;
}

namespace Gxserver {

class TGxRequest;

// One layer: what is left of an incoming event (event_id), or a layer made up by the operation
// (event_id 0), or what an order event still awaits. quantity is always positive.
struct TInventoryStackItem
{
    std::uint32_t event_id = 0;
    double quantity = 0;
    Velmocommons::Currency purchase_price;
    std::uint8_t purchase_price_resolution = 0;
    std::uint32_t supply_source_id = 0;
    std::uint32_t supply_source_type = 0;
    Velmocommons::Currency sale_price;
    std::uint8_t sale_price_resolution = 2;
    std::uint32_t supply = 0;
    std::uint32_t order_id = 0;
};

using TInventoryStack = std::vector<TInventoryStackItem>;

// Appends the unused parts of the item's incoming events, newest first, until they cover quantity,
// then a last layer of quantity at the stock item's own purchase price for what the history does not
// explain. False once an error is replied (5 when the history cannot be read, or a load's code).
bool BuildInventoryStack(TGxRequest& request, const Gxdataspace::TStockItem& item, TInventoryStack& stack,
                         double quantity);

// Appends a layer for each event of the order that still awaits goods (its quantity_change is 0 or
// less and below its used_quantity_change; the layer holds the difference), newest first, of any
// stock item. False once an error is replied (5 when the events cannot be read, or a load's code).
bool AppendOrderLayers(TGxRequest& request, std::uint32_t orderId, TInventoryStack& stack);

} // namespace Gxserver
