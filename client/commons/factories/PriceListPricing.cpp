/*
 * Checks the cheap conditions before it asks the store, then loads the price list once and applies
 * it to each product not marked deleted.
 */
#include "client/commons/factories/PriceListPricing.h"

#include "client/commons/factories/PricingCodes.h"
#include "client/commons/store/ObjectStore.h"
#include "shared/datamodel/products/PriceList.h"

namespace Clientcommons {

void ApplyPriceListToProducts(TObjectStore& store, std::uint32_t relation, std::uint32_t priceListId,
                              Gxdataspace::TProductsList* products)
{
    if (relation != Pricing::RelationPriceList || priceListId == 0 || products == nullptr) {
        return;
    }
    Gxdataspace::TPriceList priceList;
    priceList.SetId(priceListId);
    // Asked before loading, so that a default pointing to a deleted price list leaves the
    // products' prices alone instead of reaching Load.
    if (!store.Exists(Gxdataspace::TPriceList::TypeId, priceListId)) {
        return;
    }
    store.Load(priceList, TLoadMode::Read);
    for (int i = 0; i < products->GetItemCount(); ++i) {
        Gxdataspace::TProduct& product = *products->GetItem(i);
        if (!product.IsDeleted()) {
            product.ApplyPriceList(priceList);
        }
    }
}

} // namespace Clientcommons
