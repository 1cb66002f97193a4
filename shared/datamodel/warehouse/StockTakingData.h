#pragma once

#include "shared/datamodel/core/TableObject.h"
#include "shared/datamodel/warehouse/StockTakingItem.h"

namespace Gxdataspace {

inline constexpr TColumn StockTakingDataColumns[] = {
    // The stock being counted.
    {2362, "inventory", TColumnKind::UnsignedInteger, "1"},
    {2363, "description", TColumnKind::Varchar},
    // Finalized, and when.
    {2364, "accepted", TColumnKind::Boolean},
    {2365, "acceptation_time", TColumnKind::DateTime},
    {2366, "remarks", TColumnKind::Text},
};

// The stocktaking's own row with its lines (tb_stocktakingdata); a light one has no lines.
class TStockTakingData : public TTableObject<106, StockTakingDataColumns>
{
public:
    explicit TStockTakingData(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                              bool light = false, bool referential = false)
        : TTableObject(owner, linkColumn, light, referential)
    {
        if (!light)
            m_items = new TStockTakingItemsList(this, TStockTakingItem::ColumnId<"stock_taking">());
    }

    // Null in a light object.
    TStockTakingItemsList* GetItems() const { return m_items; }

private:
    TStockTakingItemsList* m_items = nullptr;
};

} // namespace Gxdataspace
