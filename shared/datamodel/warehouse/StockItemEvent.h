#pragma once

#include "shared/datamodel/core/TableObject.h"
#include "shared/datamodel/documents/ProductQuantity.h"
#include "shared/foundation/dates/DateUtils.h"

namespace Gxdataspace {

inline constexpr TColumn StockItemEventColumns[] = {
    // The stock item's id (no sub-object).
    {1552, "stock_item", TColumnKind::UnsignedInteger},
    {1553, "time", TColumnKind::DateTime},
    {1554, "description", TColumnKind::Text},
    // The document kind and id of the document that moved the goods.
    {1555, "document_type", TColumnKind::UnsignedInteger},
    {1556, "document_id", TColumnKind::UnsignedInteger},
    // The three quantity columns hold the ids of their TProductQuantity rows.
    {1557, "quantity_change", TColumnKind::UnsignedInteger},
    {1558, "updated_quantity", TColumnKind::UnsignedInteger},
    // Kept by the server's stock operations; the dispatch queue carries the same number.
    {1559, "stock_pointer", TColumnKind::UnsignedInteger, "", "GX340ORV19", "KV140ORV17"},
    {1560, "purchase_price", TColumnKind::Currency, "", "GX340ORV19", "KV140ORV17"},
    {1561, "purchase_price_resolution", TColumnKind::Byte, "2", "GX340ORV19", "KV140ORV17"},
    {1562, "sale_price", TColumnKind::Currency, "", "GX340ORV19", "KV140ORV17"},
    {1563, "sale_price_resolution", TColumnKind::Byte, "2", "GX340ORV19", "KV140ORV17"},
    {1564, "order_id", TColumnKind::UnsignedInteger, "", "GX340ORV19", "KV140ORV17"},
    {1565, "supply", TColumnKind::UnsignedInteger, "", "GX340ORV19", "KV140ORV17"},
    {1566, "used_quantity_change", TColumnKind::UnsignedInteger, "", "GX340ORV19", "KV140ORV17"},
    {1567, "supply_source_id", TColumnKind::UnsignedInteger, "", "GX340ORV19", "KV140ORV17"},
    {1568, "supply_source_type", TColumnKind::UnsignedInteger, "", "GX340ORV19", "KV140ORV17"},
};

// One movement or price change of a stock item (tb_stockitemevents), stamped with the moment it is
// made; loading replaces the stamp. A light event has no quantities.
class TStockItemEvent : public TTableObject<76, StockItemEventColumns>
{
public:
    explicit TStockItemEvent(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                             bool light = false, bool referential = false)
        : TTableObject(owner, linkColumn, light, referential)
    {
        Prop<"time">().SetValue(Velmocommons::Now());
        if (light)
            return;
        m_quantityChange = new TProductQuantity(this, ColumnId<"quantity_change">());
        m_updatedQuantity = new TProductQuantity(this, ColumnId<"updated_quantity">());
        m_usedQuantityChange = new TProductQuantity(this, ColumnId<"used_quantity_change">());
    }

    // Null in a light event: the change, the stock quantity after it, and the part of it used up.
    TProductQuantity* GetQuantityChange() const { return m_quantityChange; }
    TProductQuantity* GetUpdatedQuantity() const { return m_updatedQuantity; }
    TProductQuantity* GetUsedQuantityChange() const { return m_usedQuantityChange; }

private:
    TProductQuantity* m_quantityChange = nullptr;
    TProductQuantity* m_updatedQuantity = nullptr;
    TProductQuantity* m_usedQuantityChange = nullptr;
};

} // namespace Gxdataspace
