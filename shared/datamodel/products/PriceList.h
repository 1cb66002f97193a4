#pragma once

#include "shared/datamodel/core/TableObject.h"
#include "shared/datamodel/products/PriceListItemsList.h"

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

    // Another price list of the same name, letter case aside (blanks count).
    bool IsDuplicateOf(const Datacore::TBasicDataObject& other) const override;
    // The entries (only the selected ones with selectedOnly) take their product's given price raised
    // by the fraction, rounded to the product's decimals (0: whole units), with the product's
    // calc_by and decimals, and derive the other price.
    virtual void SetPricesFromProducts(double fraction, bool selectedOnly);

private:
    TPriceListItemsList* m_items = nullptr;
};

} // namespace Gxdataspace
