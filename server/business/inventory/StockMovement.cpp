/*
 * Turns one document item into stock item events and a new stock level. The item's signed change
 * decides which layers LayersOf gathers: the event history for an issue, awaited order events and
 * a layer of the document's own for a receipt. MoveItemStock walks them in order, writes an event
 * for each layer it takes from and marks the source event where there is one. The level changes
 * only in the caller's stock item object, after the events succeed, so storing that object is left
 * to the caller.
 */
#include "server/business/inventory/StockMovement.h"

#include "server/business/inventory/InventoryStack.h"
#include "server/business/inventory/StockObjectLoad.h"
#include "server/business/request/GxRequest.h"
#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/datamodel/documents/StockManagingDocument.h"
#include "shared/datamodel/orders/Order.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/supplies/Supply.h"
#include "shared/datamodel/warehouse/StockItem.h"
#include "shared/datamodel/warehouse/StockItemEvent.h"
#include "shared/protocol/BusinessErrors.h"

#include <algorithm>
#include <cmath>

namespace Gxserver {

namespace {

using Protocol::TBusinessError;

// Takes the number from value but the decimal flag from the document's quantity, so an event is
// flagged like the item it moves.
void SetQuantity(Gxdataspace::TProductQuantity& quantity, double value, const Gxdataspace::TProductQuantity& of)
{
    quantity.Prop<"value">().SetValue(value);
    quantity.Prop<"is_decimal">().SetValue(of.Prop<"is_decimal">().GetValue());
}

// Id of the order that came with the request, for matching layers; the events are stamped with
// document.OrderId instead.
std::uint32_t OrderId(const TStockMovingDocument& document)
{
    return document.WithOrder == nullptr ? 0 : document.WithOrder->GetId();
}

std::uint32_t SupplyId(const TStockMovingDocument& document)
{
    return document.WithSupply == nullptr ? 0 : document.WithSupply->GetId();
}

// A receipt on a note that came with its order covers what the order awaits.
bool CoversOrder(const TStockMovingDocument& document, double change)
{
    return change >= 0 && document.IsReceivedNote && document.WithOrder != nullptr;
}

// An issue on a note that came with its supply returns that supply's goods only.
bool ReturnsSupply(const TStockMovingDocument& document, double change)
{
    return change < 0 && document.IsDispatchedNote && document.WithSupply != nullptr;
}

// NotSet leaves the event's price and resolution as the new event object has them.
enum class TPriceFrom { Layer, Product, NotSet };

struct TPricing
{
    TPriceFrom Purchase;
    TPriceFrom Sale;
};

// The first rule that fits the document and the direction of the item.
TPricing PricingOf(const TStockMovingDocument& document, double change)
{
    using enum TPriceFrom;
    // The order of the tests matters: a dispatched note with both an order and a supply is priced
    // by this rule, so its sale price comes from the product, while the supply rule further down
    // would leave it unset.
    if (document.IsDispatchedNote && document.WithOrder != nullptr) {
        return {Layer, Product};
    }
    if (document.IsReceivedNote && document.WithOrder != nullptr) {
        return {Layer, Layer};
    }
    if (document.IsInvoice) {
        return change <= 0 ? TPricing{Layer, Product} : TPricing{Product, NotSet};
    }
    if (document.IsReceivedNote) {
        return {Product, NotSet};
    }
    if (document.IsDispatchedNote && document.WithSupply != nullptr) {
        return {Layer, NotSet};
    }
    // A dispatched note with neither order nor supply ends here: purchase price from the layer it
    // removes, sale price from the posted product.
    return {Layer, Product};
}

template <typename TPrice, typename TResolution>
void CopyPrice(TPrice& price, TResolution& resolution, TPriceFrom from, const Velmocommons::Currency& layerPrice,
               std::uint8_t layerResolution, const Gxdataspace::TProduct& product)
{
    if (from == TPriceFrom::Product) {
        price.SetValue(product.Prop<"net_price">().GetValue());
        resolution.SetValue(product.Prop<"price_resolution">().GetValue());
    } else if (from == TPriceFrom::Layer) {
        price.SetValue(layerPrice);
        resolution.SetValue(layerResolution);
    }
}

void SetPrices(Gxdataspace::TStockItemEvent& event, const TStockMovingDocument& document, const TInventoryStackItem& layer,
               const Gxdataspace::TProduct& product, double change)
{
    const TPricing pricing = PricingOf(document, change);
    CopyPrice(event.Prop<"purchase_price">(), event.Prop<"purchase_price_resolution">(), pricing.Purchase,
              layer.purchase_price, layer.purchase_price_resolution, product);
    CopyPrice(event.Prop<"sale_price">(), event.Prop<"sale_price_resolution">(), pricing.Sale, layer.sale_price,
              layer.sale_price_resolution, product);
    // The source goes with the layer whatever the pricing, so an issue's event names the document
    // its layer came from.
    event.Prop<"supply_source_id">().SetValue(layer.supply_source_id);
    event.Prop<"supply_source_type">().SetValue(layer.supply_source_type);
}

// change: what the event moves; itemChange: what the whole item moves. False once an error is replied.
bool WriteEvent(TGxRequest& request, const TStockMovingDocument& document,
                const TStockMovingItem& item, const Gxdataspace::TStockItem& stockItem,
                const TInventoryStackItem& layer, double change, double updated, double itemChange)
{
    const Gxdataspace::TBasicDocumentData& header = *document.Document.GetBasicDocumentData();
    const Gxdataspace::TProductQuantity& itemQuantity = *item.Quantity;
    Gxdataspace::TStockItemEvent event;
    event.Prop<"stock_item">().SetValue(stockItem.GetId());
    SetQuantity(*event.GetQuantityChange(), change, itemQuantity);
    SetQuantity(*event.GetUpdatedQuantity(), updated, itemQuantity);
    event.Prop<"description">().SetValue(header.Prop<"serial_no">().GetValue());
    event.Prop<"document_id">().SetValue(document.Document.GetId());
    event.Prop<"document_type">().SetValue(header.Prop<"document_type">().GetValue());
    event.Prop<"order_id">().SetValue(document.OrderId);
    event.Prop<"supply">().SetValue(document.SupplyId);
    // Pricing goes by the direction of the whole item, so all events of one item follow the same
    // rule.
    SetPrices(event, document, layer, *item.Product, itemChange);
    int code = 0;
    if (request.SaveObjectRecords(event, code, false) == 0) {
        request.ReplyError(code);
        return false;
    }
    return true;
}

// The source event of a layer records what the movement took from it (an incoming event's used part
// grows) or covered of it (an order event's falls). False once an error is replied.
bool MarkLayerUsed(TGxRequest& request, const TInventoryStackItem& layer, double usedChange,
                   const Gxdataspace::TProductQuantity& itemQuantity)
{
    Gxdataspace::TStockItemEvent source;
    source.SetId(layer.event_id);
    bool found = false;
    if (!LoadStockObject(request, source, found)) {
        return false;
    }
    // A source event that is not stored has nothing to mark, so the movement goes on.
    if (!found) {
        return true;
    }
    Gxdataspace::TProductQuantity& used = *source.GetUsedQuantityChange();
    // An issue of 4 passes +4, so an unused incoming event of +10 goes from 10 to 6 available; a
    // receipt of 4 for an order passes -4, so an order event of -10 goes from 10 to 6 awaited.
    used.Prop<"value">().SetValue(used.Prop<"value">().GetValue() + usedChange);
    used.Prop<"is_decimal">().SetValue(itemQuantity.Prop<"is_decimal">().GetValue());
    // The larger resolution is kept, so a later item with a smaller one does not lower it.
    used.Prop<"resolution">().SetValue(
        std::max(used.Prop<"resolution">().GetValue(), itemQuantity.Prop<"resolution">().GetValue()));
    return UpdateStockObject(request, source);
}

// The layer a receipt is written from (after what the order awaits), and the one an issue of a
// supply's goods falls back on.
TInventoryStackItem DocumentLayer(const TStockMovingDocument& document, const Gxdataspace::TStockItem& stockItem,
                                  double change)
{
    // event_id stays 0, so no source event is marked for this layer; supply and order_id are set
    // from the carried objects so that Skipped lets it through.
    TInventoryStackItem layer;
    layer.quantity = std::abs(change);
    layer.purchase_price = stockItem.Prop<"purchase_price">().GetValue();
    layer.purchase_price_resolution = stockItem.Prop<"purchase_price_resolution">().GetValue();
    layer.supply = SupplyId(document);
    layer.order_id = OrderId(document);
    // A carried supply takes precedence as the source; a receipt note with neither supply nor
    // order names its own document, and one with only an order keeps source 0.
    if (document.WithSupply != nullptr) {
        layer.supply_source_id = SupplyId(document);
        layer.supply_source_type = document.WithSupply->Header<"document_type">().GetValue();
    } else if (document.IsReceivedNote && document.WithOrder == nullptr && change >= 0) {
        layer.supply_source_id = document.Document.GetId();
        layer.supply_source_type = document.Document.GetBasicDocumentData()->Prop<"document_type">().GetValue();
    }
    return layer;
}

// The layers the item's movement may take from, in the order it takes them. False once an error is
// replied.
bool LayersOf(TGxRequest& request, const TStockMovingDocument& document, Gxdataspace::TStockItem& stockItem,
              double before, double change, TInventoryStack& stack)
{
    // Layers are gathered for the whole stock on hand, not just the change: when a supply's goods
    // are returned, the newest layers may belong to other supplies and be passed over.
    if (change < 0 && !BuildInventoryStack(request, stockItem, stack, before)) {
        return false;
    }
    if (CoversOrder(document, change) && !AppendOrderLayers(request, OrderId(document), stack)) {
        return false;
    }
    // Pushed last, so awaited order quantities are covered first and a supply's own layers are
    // used up before the made-up one.
    if (change >= 0 || ReturnsSupply(document, change)) {
        stack.push_back(DocumentLayer(document, stockItem, change));
    }
    return true;
}

// A layer the movement passes over.
bool Skipped(const TStockMovingDocument& document, const TInventoryStackItem& layer, double change)
{
    return (ReturnsSupply(document, change) && layer.supply != SupplyId(document)) ||
           (CoversOrder(document, change) && layer.order_id != OrderId(document));
}

} // namespace

bool MoveItemStock(TGxRequest& request, const TStockMovingDocument& document,
                   const TStockMovingItem& item, Gxdataspace::TStockItem& stockItem, bool issue)
{
    const Gxdataspace::TProductQuantity& itemQuantity = *item.Quantity;
    const double quantity = itemQuantity.Prop<"value">().GetValue();
    const double change = issue ? -quantity : quantity;
    auto& level = stockItem.GetQuantity()->Prop<"value">();
    const double before = level.GetValue();
    // Issuing exactly the stock on hand is allowed: 5 - 5 = 0 passes, while 5 - 6 = -1 is refused
    // before any event is written.
    if (before + change < 0) {
        request.ReplyError(Code(TBusinessError::GXERROR_PRODUCT_OUT_OF_STOCK));
        return false;
    }
    TInventoryStack stack;
    if (!LayersOf(request, document, stockItem, before, change, stack)) {
        return false;
    }
    // Every layer holds what it may give; a receipt's own layer holds the whole quantity.
    const double wanted = std::abs(change);
    const double direction = change < 0 ? -1.0 : 1.0;
    const bool marksSources = change < 0 || CoversOrder(document, change);
    double moved = 0;
    for (const TInventoryStackItem& layer : stack) {
        if (Skipped(document, layer, change)) {
            continue;
        }
        // With 10 on hand, an issue of 7 over layers of 4 and 6 writes -4 (6 left), then -3 (3
        // left).
        const double amount = std::min(wanted - moved, layer.quantity);
        moved += amount;
        if (!WriteEvent(request, document, item, stockItem, layer, direction * amount, before + direction * moved,
                        change)) {
            return false;
        }
        if (layer.event_id != 0 && marksSources && !MarkLayerUsed(request, layer, -direction * amount, itemQuantity)) {
            return false;
        }
        // Tested after the write, so an item of quantity 0 still leaves one event with change 0.
        if (moved >= wanted) {
            break;
        }
    }
    level.SetValue(before + change);
    return true;
}

} // namespace Gxserver
