/*
 * Finds the price list an entry belongs to and keeps its two prices consistent.
 */
#include "shared/datamodel/products/PriceListItem.h"

#include "shared/datamodel/products/PriceDerivation.h"
#include "shared/datamodel/products/PriceList.h"

namespace Gxdataspace {

TPriceList* TPriceListItem::GetPriceList() const
{
    // The entry's owner is the list of entries, whose owner is the price list.
    return GetOwner() == nullptr ? nullptr : dynamic_cast<TPriceList*>(GetOwner()->GetOwner());
}

void TPriceListItem::RecalculatePrices()
{
    // Without a product there is no rate to apply, so no VAT is counted.
    const double rate = m_product == nullptr ? 0 : m_product->Prop<"tax_rate">().GetValue();
    Velmocommons::Currency net = Prop<"net_price">().GetValue();
    Velmocommons::Currency gross = Prop<"gross_price">().GetValue();
    const unsigned calcBy = Prop<"calc_by">().GetValue();
    DeriveDependentPrice(calcBy, rate, Prop<"price_resolution">().GetValue(), net, gross);
    // Just the derived price is written back; the base price stays untouched.
    if (calcBy == 1)
        Prop<"gross_price">().SetValue(gross);
    else if (calcBy == 2)
        Prop<"net_price">().SetValue(net);
}

} // namespace Gxdataspace
