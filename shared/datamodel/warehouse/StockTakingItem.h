#pragma once

#include "shared/datacore/objects/ItemsListBase.h"
#include "shared/datamodel/core/TableObject.h"
#include "shared/datamodel/warehouse/StockItem.h"

namespace Gxdataspace {

class TStockTaking;

inline constexpr TColumn StockTakingItemColumns[] = {
    {2382, "stock_item", TColumnKind::UnsignedInteger},
    // The counted quantity and the book quantity frozen at finalizing (ids of their rows).
    {2383, "actual_quantity", TColumnKind::UnsignedInteger},
    {2384, "accepted_inventory_quantity", TColumnKind::UnsignedInteger},
    {2385, "stock_taking", TColumnKind::UnsignedInteger},
};

// One counted line of a stocktaking (tb_stocktakingitems). The stock item is the live one
// (referential: loaded with the line, never saved through it). A light line has no parts.
class TStockTakingItem : public TTableObject<107, StockTakingItemColumns>
{
public:
    explicit TStockTakingItem(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                              bool light = false, bool referential = false)
        : TTableObject(owner, linkColumn, light, referential)
    {
        if (light)
            return;
        m_stockItem = new TStockItem(this, ColumnId<"stock_item">(), false, true);
        m_actualQuantity = new TProductQuantity(this, ColumnId<"actual_quantity">());
        m_acceptedInventoryQuantity = new TProductQuantity(this, ColumnId<"accepted_inventory_quantity">());
    }

    // Counted minus the reference: the frozen book quantity once the stocktaking is finalized, the
    // stock item's current quantity before.
    virtual double GetDifference() const;
    // The larger of the counted and the reference quantity's decimals (-1: not set).
    virtual int GetDifferenceResolution() const;
    // Line -> list -> stocktaking data -> stocktaking; null outside one.
    virtual TStockTaking* GetStockTaking() const;

    // Null in a light line.
    TStockItem* GetStockItem() const { return m_stockItem; }
    TProductQuantity* GetActualQuantity() const { return m_actualQuantity; }
    TProductQuantity* GetAcceptedInventoryQuantity() const { return m_acceptedInventoryQuantity; }

private:
    // The quantity the count is compared with; null when the line has none.
    const TProductQuantity* ReferenceQuantity() const;

    TStockItem* m_stockItem = nullptr;
    TProductQuantity* m_actualQuantity = nullptr;
    TProductQuantity* m_acceptedInventoryQuantity = nullptr;
};

// The lines of a stocktaking, loaded with it.
class TStockTakingItemsList : public Datacore::TItemsListBase<TStockTakingItem, 107, 0>
{
public:
    using TItemsListBase::TItemsListBase;

    virtual TStockTaking* GetStockTaking() const;
    // Lines not deleted whose stock item no longer has a product are removed (never saved) or
    // marked deleted; count receives their number. True when there were none.
    virtual bool RemoveItemsWithoutProduct(int& count);
};

} // namespace Gxdataspace
