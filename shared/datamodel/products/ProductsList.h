#pragma once

#include "shared/datacore/objects/ItemsListBase.h"
#include "shared/datamodel/products/Product.h"

namespace Gxdataspace {

// A list of products of the windows (no query of its own).
class TProductsList : public Datacore::TItemsListBase<TProduct, 17, 0>
{
public:
    using TItemsListBase::TItemsListBase;

    // Each product not marked deleted takes the price list's prices, in list order.
    virtual void ApplyPriceList(const TPriceList& priceList);
};

} // namespace Gxdataspace
