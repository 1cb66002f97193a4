/*
 * Looks up entries by product name, recalculates their prices and fetches their stock item ids.
 * The fetch works by position: names go out in list order and line i of the reply belongs to entry
 * i.
 */
#include "shared/datamodel/products/PriceListItemsList.h"

#include "shared/datamodel/products/PriceList.h"
#include "shared/datamodel/products/StockRequests.h"
#include "shared/foundation/numbers/VatRateTexts.h"

#include <vector>

namespace Gxdataspace {

TPriceListItem* TPriceListItemsList::FindByProductName(std::string_view name) const
{
    // The argument is normalized once, ahead of the loop; each product name gets the same
    // treatment before comparing.
    const std::string wanted = Velmocommons::AnsiTrimText(Velmocommons::AnsiLowerText(name));
    // GetVisibleItem passes over deleted entries and ends the loop with null.
    for (int i = 0; TPriceListItem* item = GetVisibleItem(i); ++i) {
        const TProduct* product = item->GetProduct();
        if (product != nullptr && Velmocommons::AnsiTrimText(product->Prop<"name">().LowerCase()) == wanted)
            return item;
    }
    return nullptr;
}

TPriceList* TPriceListItemsList::GetPriceList() const
{
    return dynamic_cast<TPriceList*>(GetOwner());
}

void TPriceListItemsList::RecalculateAllPrices()
{
    for (int i = 0; i < GetItemCount(); ++i)
        if (TPriceListItem* item = GetItem(i))
            item->RecalculatePrices();
}

void TPriceListItemsList::RefreshStockItemIds(const Datacore::TRequestSender& send, bool includeAvailability)
{
    std::vector<TPriceListItem*> entries;
    std::vector<std::string> names;
    for (int i = 0; TPriceListItem* item = GetVisibleItem(i); ++i) {
        entries.push_back(item);
        // An entry without a product still sends an empty name, which keeps names and entries at
        // the same index.
        names.push_back(item->GetProduct() == nullptr ? std::string() : item->GetProduct()->Prop<"name">().GetValue());
    }
    if (entries.empty())
        return;
    const std::vector<std::string> lines = RequestStockItemIds(send, names, includeAvailability);
    // Too short a reply cannot be matched to the entries; surplus lines are ignored.
    if (lines.size() < entries.size())
        return;
    // Every line is read before an entry changes, so that a damaged reply changes nothing.
    std::vector<std::uint32_t> ids;
    for (std::size_t i = 0; i < entries.size(); ++i)
        ids.push_back(StockItemIdOfLine(lines[i]));
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries[i]->stockItemId = ids[i];
}

} // namespace Gxdataspace
