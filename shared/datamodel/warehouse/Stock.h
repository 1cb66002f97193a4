#pragma once

#include "shared/datamodel/core/TableObject.h"
#include "shared/datamodel/warehouse/StockItem.h"

namespace Gxdataspace {

inline constexpr TColumn StockColumns[] = {
    {1532, "name", TColumnKind::Varchar},
    {1533, "description", TColumnKind::Text},
};

// A warehouse (tb_stocks) with its items; a light stock has no items list. The system works with one
// stock, the row with id 1 that the first business schema script creates, so a new stock is that one.
class TStock : public TTableObject<75, StockColumns>
{
public:
    explicit TStock(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0, bool light = false,
                    bool referential = false)
        : TTableObject(owner, linkColumn, light, referential)
    {
        SetId(1);
        if (!light)
            m_items = new TStockItemsList(this, TStockItem::ColumnId<"stock">());
    }

    // Null in a light stock.
    TStockItemsList* GetItems() const { return m_items; }

private:
    TStockItemsList* m_items = nullptr;
};

} // namespace Gxdataspace
