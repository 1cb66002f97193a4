#include "server/business/inventory/StockMovement.h"

#include "server/business/inventory/InventoryStack.h"
#include "server/business/inventory/StockObjectLoad.h"
#include "server/business/server/GxServerThread.h"
#include "datamodel/documents/BasicDocumentData.h"
#include "datamodel/documents/StockManagingDocument.h"
#include "datamodel/products/Product.h"
#include "datamodel/warehouse/StockItem.h"
#include "datamodel/warehouse/StockItemEvent.h"

#include <algorithm>
#include <cmath>

namespace Gxserver {

namespace {

constexpr int ErrorProductOutOfStock = 105;

void SetQuantity(Gxdataspace::TProductQuantity& quantity, double value, const Gxdataspace::TProductQuantity& of)
{
    quantity.Prop<"value">().SetValue(value);
    quantity.Prop<"is_decimal">().SetValue(of.Prop<"is_decimal">().GetValue());
}

// Received goods are valued at the product's price; issued goods at the layer they come from, and
// sold at the product's price.
void SetPrices(Gxdataspace::TStockItemEvent& event, const TStockMovingDocument& document, const TInventoryStackItem& layer,
               const Gxdataspace::TProduct& product, double change)
{
    const bool valuedAtProductPrice = document.IsReceivedNote || (document.IsInvoice && change > 0);
    if (valuedAtProductPrice) {
        event.Prop<"purchase_price">().SetValue(product.Prop<"net_price">().GetValue());
        event.Prop<"purchase_price_resolution">().SetValue(product.Prop<"price_resolution">().GetValue());
    } else {
        event.Prop<"purchase_price">().SetValue(layer.purchase_price);
        event.Prop<"purchase_price_resolution">().SetValue(layer.purchase_price_resolution);
        event.Prop<"sale_price">().SetValue(product.Prop<"net_price">().GetValue());
        event.Prop<"sale_price_resolution">().SetValue(product.Prop<"price_resolution">().GetValue());
    }
    event.Prop<"supply_source_id">().SetValue(layer.supply_source_id);
    event.Prop<"supply_source_type">().SetValue(layer.supply_source_type);
}

// False once an error is replied.
bool WriteEvent(TGxServerThread& request, const TStockMovingDocument& document,
                const TStockMovingItem& item, const Gxdataspace::TStockItem& stockItem,
                const TInventoryStackItem& layer, double change, double updated)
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
    SetPrices(event, document, layer, *item.Product, change);
    int code = 0;
    if (request.SaveObjectRecords(event, code, false) == 0) {
        request.ReplyError(code);
        return false;
    }
    return true;
}

// The source event of an issued layer records what was taken from it. False once an error is replied.
bool MarkLayerUsed(TGxServerThread& request, const TInventoryStackItem& layer, double taken,
                   const Gxdataspace::TProductQuantity& itemQuantity)
{
    Gxdataspace::TStockItemEvent source;
    source.SetId(layer.event_id);
    bool found = false;
    if (!LoadStockObject(request, source, found)) {
        return false;
    }
    if (!found) {
        return true;
    }
    Gxdataspace::TProductQuantity& used = *source.GetUsedQuantityChange();
    used.Prop<"value">().SetValue(used.Prop<"value">().GetValue() + taken);
    used.Prop<"is_decimal">().SetValue(itemQuantity.Prop<"is_decimal">().GetValue());
    used.Prop<"resolution">().SetValue(
        std::max(used.Prop<"resolution">().GetValue(), itemQuantity.Prop<"resolution">().GetValue()));
    return UpdateStockObject(request, source);
}

// The layer a receipt (or an issue the history does not explain) is written from.
TInventoryStackItem DocumentLayer(const TStockMovingDocument& document, const Gxdataspace::TStockItem& stockItem,
                                  double quantity)
{
    TInventoryStackItem layer;
    layer.quantity = quantity;
    layer.purchase_price = stockItem.Prop<"purchase_price">().GetValue();
    layer.purchase_price_resolution = stockItem.Prop<"purchase_price_resolution">().GetValue();
    if (document.IsReceivedNote) {
        layer.supply_source_id = document.Document.GetId();
        layer.supply_source_type = document.Document.GetBasicDocumentData()->Prop<"document_type">().GetValue();
    }
    return layer;
}

} // namespace

bool MoveItemStock(TGxServerThread& request, const TStockMovingDocument& document,
                   const TStockMovingItem& item, Gxdataspace::TStockItem& stockItem, bool issue)
{
    const Gxdataspace::TProductQuantity& itemQuantity = *item.Quantity;
    const double quantity = itemQuantity.Prop<"value">().GetValue();
    const double change = issue ? -quantity : quantity;
    auto& level = stockItem.GetQuantity()->Prop<"value">();
    const double before = level.GetValue();
    if (before + change < 0) {
        request.ReplyError(ErrorProductOutOfStock);
        return false;
    }
    if (change >= 0) {
        // A receipt (or an issue of nothing) is one event for the whole quantity.
        if (!WriteEvent(request, document, item, stockItem, DocumentLayer(document, stockItem, change), change,
                        before + change)) {
            return false;
        }
        level.SetValue(before + change);
        return true;
    }
    TInventoryStack stack;
    if (!BuildInventoryStack(request, stockItem, stack, before)) {
        return false;
    }
    const double wanted = -change;
    double moved = 0;
    for (const TInventoryStackItem& layer : stack) {
        const double taken = std::min(wanted - moved, layer.quantity);
        moved += taken;
        if (!WriteEvent(request, document, item, stockItem, layer, -taken, before - moved)) {
            return false;
        }
        if (layer.event_id != 0 && !MarkLayerUsed(request, layer, taken, itemQuantity)) {
            return false;
        }
        if (moved >= wanted) {
            break;
        }
    }
    level.SetValue(before + change);
    return true;
}

} // namespace Gxserver
