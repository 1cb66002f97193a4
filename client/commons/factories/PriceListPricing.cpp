#include "client/commons/factories/PriceListPricing.h"

#include "shared/datamodel/products/PriceList.h"

namespace Clientcommons {

namespace {

// The relation that prices the products by the price list.
constexpr std::uint32_t RelationPriceList = 1;
// A read-only load with the entries.
constexpr std::uint32_t LoadReadOnly = 0;

} // namespace

void ApplyPriceListToProducts(std::uint32_t relation, std::uint32_t priceListId, Gxdataspace::TProductsList* products)
{
    if (relation != RelationPriceList || priceListId == 0 || products == nullptr) {
        return;
    }
    Gxdataspace::TPriceList priceList;
    priceList.SetId(priceListId);
    if (!priceList.ExistsOnServer()) {
        return;
    }
    priceList.LoadFromServer(LoadReadOnly);
    for (int i = 0; i < products->GetItemCount(); ++i) {
        Gxdataspace::TProduct& product = *products->GetItem(i);
        if (!product.IsDeleted()) {
            product.ApplyPriceList(priceList);
        }
    }
}

} // namespace Clientcommons
