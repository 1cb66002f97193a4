#pragma once

#include "datacore/objects/ItemsListBase.h"
#include "datamodel/products/PriceListItem.h"

#include <string_view>

namespace Gxdataspace {

// The entries of a price list, loaded with their owner (no query of its own).
class TPriceListItemsList : public Datacore::TItemsListBase<TPriceListItem, 102, 0>
{
public:
    using TItemsListBase::TItemsListBase;

    // The first entry not marked deleted whose product's trimmed lower-case name equals the
    // trimmed lower-case argument; null when none.
    virtual TPriceListItem* FindByProductName(std::string_view name) const;
};

} // namespace Gxdataspace
