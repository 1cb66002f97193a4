#pragma once

#include "datamodel/core/TableObject.h"
#include "datamodel/products/PriceListItemsList.h"

namespace Gxdataspace {

inline constexpr TColumn PriceListColumns[] = {
    {2292, "name", TColumnKind::Varchar},
    {2293, "description", TColumnKind::Text},
    // 1 general, 2 for selected purchasers.
    {2294, "type", TColumnKind::UnsignedInteger, "1"},
};

// A price list (tb_pricelists) with its entries; a light one has no entries list.
class TPriceList : public TTableObject<101, PriceListColumns>
{
public:
    explicit TPriceList(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                        bool light = false, bool referential = false)
        : TTableObject(owner, linkColumn, light, referential)
    {
        if (!light)
            m_items = new TPriceListItemsList(this, TPriceListItem::ColumnId<"price_list">());
    }

    TPriceListItemsList* GetItems() const { return m_items; }

private:
    TPriceListItemsList* m_items = nullptr;
};

} // namespace Gxdataspace
