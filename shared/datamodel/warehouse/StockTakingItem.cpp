/*
 * Compares counted quantities with book quantities and clears out lines whose product is gone. A
 * line finds its stocktaking by walking up its owners, and the accepted flag found on the way
 * decides which book quantity serves as the reference. The difference and its decimals both go
 * through ReferenceQuantity, so they describe the same pair.
 */
#include "shared/datamodel/warehouse/StockTakingItem.h"

#include "shared/datamodel/warehouse/StockTaking.h"

#include <algorithm>
#include <vector>

namespace Gxdataspace {

const TProductQuantity* TStockTakingItem::ReferenceQuantity() const
{
    // The line's owner is the list and the list's owner is the data level. A line outside a
    // stocktaking gets null here and is compared with the live stock quantity.
    const auto* data = GetOwner() == nullptr ? nullptr : dynamic_cast<const TStockTakingData*>(GetOwner()->GetOwner());
    if (data != nullptr && data->Prop<"accepted">().GetValue())
        return m_acceptedInventoryQuantity;
    return m_stockItem == nullptr ? nullptr : m_stockItem->GetQuantity();
}

double TStockTakingItem::GetDifference() const
{
    const TProductQuantity* reference = ReferenceQuantity();
    // A missing quantity counts as 0 on either side: 7 counted without a reference gives 7.
    const double counted = m_actualQuantity == nullptr ? 0 : m_actualQuantity->Prop<"value">().GetValue();
    return counted - (reference == nullptr ? 0 : reference->Prop<"value">().GetValue());
}

int TStockTakingItem::GetDifferenceResolution() const
{
    const TProductQuantity* reference = ReferenceQuantity();
    // -1 loses against a set number of decimals, so -1 and 2 give 2.
    const int counted = m_actualQuantity == nullptr ? -1 : m_actualQuantity->Prop<"resolution">().GetValue();
    return std::max(counted, reference == nullptr ? -1 : reference->Prop<"resolution">().GetValue());
}

TStockTaking* TStockTakingItem::GetStockTaking() const
{
    const auto* list = dynamic_cast<const TStockTakingItemsList*>(GetOwner());
    return list == nullptr ? nullptr : list->GetStockTaking();
}

TStockTaking* TStockTakingItemsList::GetStockTaking() const
{
    return GetOwner() == nullptr ? nullptr : dynamic_cast<TStockTaking*>(GetOwner()->GetOwner());
}

bool TStockTakingItemsList::RemoveItemsWithoutProduct(int& count)
{
    std::vector<TStockTakingItem*> blind;
    for (int i = 0; i < GetItemCount(); ++i) {
        TStockTakingItem* item = GetItem(i);
        // Looks at the product id stored in the stock item, not at its product object, which
        // exists in a full item even when the id is 0.
        if (item != nullptr && item->IsNotDeleted() && item->GetStockItem() != nullptr &&
            item->GetStockItem()->Prop<"product_id">().GetValue() == 0)
            blind.push_back(item);
    }
    // Collected first: removing lines never saved shifts the ones behind them.
    for (TStockTakingItem* item : blind)
        MarkDeletedOrRemove(item);
    count = static_cast<int>(blind.size());
    return blind.empty();
}

} // namespace Gxdataspace
