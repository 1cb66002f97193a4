#pragma once

#include "shared/datacore/objects/ItemsListBase.h"
#include "shared/datamodel/products/PriceListItem.h"

#include <string_view>

namespace Gxdataspace {

class TPriceList;

// The entries of a price list, loaded with their owner (no query of its own).
class TPriceListItemsList : public Datacore::TItemsListBase<TPriceListItem, 102, 0>
{
public:
    using TItemsListBase::TItemsListBase;

    // The list's owner; null outside a price list.
    virtual TPriceList* GetPriceList() const;
    virtual void RecalculateAllPrices();
    // One look-up of the stock items of the entries not deleted (the server's stock request); a
    // reply of too few lines changes nothing. The sender's errors pass through.
    virtual void RefreshStockItemIds(const Datacore::TRequestSender& send, bool includeAvailability);
    // The first entry not marked deleted whose product's trimmed lower-case name equals the
    // trimmed lower-case argument; null when none.
    virtual TPriceListItem* FindByProductName(std::string_view name) const;
};

} // namespace Gxdataspace
