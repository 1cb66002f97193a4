/*
 * Compares price lists by name and fills their entries from the products' own prices. For each
 * entry the product's base price is raised and stored, then the entry derives the other price
 * itself.
 */
#include "shared/datamodel/products/PriceList.h"

#include "shared/foundation/numbers/ExactDecimal.h"
#include "shared/foundation/numbers/VatRateTexts.h"

#include <algorithm>

namespace Gxdataspace {

bool TPriceList::IsDuplicateOf(const Datacore::TBasicDataObject& other) const
{
    const auto* priceList = dynamic_cast<const TPriceList*>(&other);
    return priceList != nullptr && Prop<"name">().LowerCase() == priceList->Prop<"name">().LowerCase();
}

void TPriceList::SetPricesFromProducts(double fraction, bool selectedOnly)
{
    using Velmocommons::ExactDecimalOf;
    for (int i = 0; m_items != nullptr && i < m_items->GetItemCount(); ++i) {
        TPriceListItem* item = m_items->GetItem(i);
        // A light entry has no product and so no price to start from; it keeps its prices.
        if (item == nullptr || item->GetProduct() == nullptr || (selectedOnly && !item->IsSelected()))
            continue;
        const TProduct& product = *item->GetProduct();
        // Any calc_by other than 1 starts from the gross price.
        const bool fromNet = product.Prop<"calc_by">().GetValue() == 1;
        const Velmocommons::Currency price =
            fromNet ? product.Prop<"net_price">().GetValue() : product.Prop<"gross_price">().GetValue();
        // Money holds at most four decimals.
        const unsigned decimals = std::min<unsigned>(product.Prop<"price_resolution">().GetValue(), 4);
        // P + f x P, exactly, rounded once.
        const Velmocommons::Currency raised =
            (ExactDecimalOf(price) * (ExactDecimalOf(1.0) + ExactDecimalOf(fraction))).RoundedMoney(decimals);
        // With a price of 9.99 and a fraction of 0.1 the exact result is 10.989: stored as 10.99
        // at 2 decimals, as 11 at 0.
        if (fromNet)
            item->Prop<"net_price">().SetValue(raised);
        else
            item->Prop<"gross_price">().SetValue(raised);
        item->Prop<"price_resolution">().SetValue(product.Prop<"price_resolution">().GetValue());
        item->Prop<"calc_by">().SetValue(product.Prop<"calc_by">().GetValue());
        // Comes last because it reads calc_by, the decimals and the base price from the entry.
        item->RecalculatePrices();
    }
}

} // namespace Gxdataspace
