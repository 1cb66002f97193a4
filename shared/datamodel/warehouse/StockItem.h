#pragma once

#include "shared/datacore/objects/ItemsListBase.h"
#include "shared/datamodel/core/TableObject.h"
#include "shared/datamodel/documents/ProductQuantity.h"
#include "shared/datamodel/products/Product.h"

namespace Gxdataspace {

inline constexpr TColumn StockItemColumns[] = {
    {1512, "product_id", TColumnKind::UnsignedInteger},
    // The quantity columns hold the ids of their TProductQuantity rows.
    {1513, "quantity", TColumnKind::UnsignedInteger},
    // The system keeps one stock, id 1.
    {1514, "stock", TColumnKind::UnsignedInteger, "1"},
    {1515, "purchase_price", TColumnKind::Currency, "", "GX340ORV19", "KV140ORV17"},
    {1516, "purchase_price_resolution", TColumnKind::Byte, "", "GX340ORV19", "KV140ORV17"},
    {1517, "min_inventory", TColumnKind::UnsignedInteger, "", "GX340ORV19", "KV140ORV17"},
    {1518, "min_total", TColumnKind::UnsignedInteger, "", "GX340ORV19", "KV140ORV17"},
    {1519, "min_available", TColumnKind::UnsignedInteger, "", "GX340ORV19", "KV140ORV17"},
};

// The stock level of one product in a stock (tb_stockitems), with its minimum levels. The product is
// the dictionary's own (referential: loaded with the item, never saved through it). A light item has
// no product and no quantities. Single-threaded like every data object.
class TStockItem : public TTableObject<74, StockItemColumns>
{
public:
    explicit TStockItem(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                        bool light = false, bool referential = false)
        : TTableObject(owner, linkColumn, light, referential)
    {
        if (light)
            return;
        m_product = new TProduct(this, ColumnId<"product_id">(), false, true);
        m_quantity = new TProductQuantity(this, ColumnId<"quantity">());
        m_minInventory = new TProductQuantity(this, ColumnId<"min_inventory">());
        m_minTotal = new TProductQuantity(this, ColumnId<"min_total">());
        m_minAvailable = new TProductQuantity(this, ColumnId<"min_available">());
    }

    // Null in a light item.
    TProduct* GetProduct() const { return m_product; }
    TProductQuantity* GetQuantity() const { return m_quantity; }
    TProductQuantity* GetMinInventory() const { return m_minInventory; }
    TProductQuantity* GetMinTotal() const { return m_minTotal; }
    TProductQuantity* GetMinAvailable() const { return m_minAvailable; }

private:
    // Owned by the data object core as sub-objects.
    TProduct* m_product = nullptr;
    TProductQuantity* m_quantity = nullptr;
    TProductQuantity* m_minInventory = nullptr;
    TProductQuantity* m_minTotal = nullptr;
    TProductQuantity* m_minAvailable = nullptr;
};

// The items of a stock (query 78).
using TStockItemsList = Datacore::TItemsListBase<TStockItem, 74, 78>;

} // namespace Gxdataspace
