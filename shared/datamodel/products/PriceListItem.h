#pragma once

#include "shared/datamodel/core/TableObject.h"
#include "shared/datamodel/products/Product.h"

namespace Gxdataspace {

class TPriceList;

inline constexpr TColumn PriceListItemColumns[] = {
    {2312, "product", TColumnKind::UnsignedInteger},
    {2313, "net_price", TColumnKind::Currency},
    {2314, "gross_price", TColumnKind::Currency},
    // 1 net is the base price, 2 gross is.
    {2315, "calc_by", TColumnKind::UnsignedInteger, "1"},
    // Decimals of the prices; 0 stands for 2.
    {2316, "price_resolution", TColumnKind::Byte},
    {2317, "price_list", TColumnKind::UnsignedInteger},
};

// One entry of a price list (tb_pricelistitems): the prices of a dictionary product, which it holds
// as a referential sub-object (loaded with the entry, never saved through it).
class TPriceListItem : public TTableObject<102, PriceListItemColumns>
{
public:
    explicit TPriceListItem(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                            bool light = false, bool referential = false)
        : TTableObject(owner, linkColumn, light, referential)
    {
        if (!light)
            m_product = new TProduct(this, ColumnId<"product">(), false, true);
    }

    // Null in a light entry.
    TProduct* GetProduct() const { return m_product; }

    // The owner of the entry's list; null outside a price list.
    virtual TPriceList* GetPriceList() const;
    // The price that calc_by does not name follows the other one, at the product's VAT rate.
    virtual void RecalculatePrices();

    // The stock item of the entry's product as the server last reported it; not stored.
    std::uint32_t stockItemId = 0;

private:
    TProduct* m_product = nullptr;
};

} // namespace Gxdataspace
