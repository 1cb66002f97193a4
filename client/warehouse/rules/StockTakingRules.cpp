#include "client/warehouse/rules/StockTakingRules.h"

#include "shared/datamodel/documents/ProductQuantity.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/warehouse/StockTaking.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/foundation/numbers/NumUtils.h"
#include "shared/foundation/settings/FormatSettings.h"
#include "shared/foundation/text/StrUtils.h"

#include <algorithm>
#include <numeric>

namespace Clientwarehouse {

namespace {

std::string QuantityText(const Gxdataspace::TProductQuantity* quantity)
{
    return quantity == nullptr ? std::string() : quantity->FormatQuantityPropertyText();
}

} // namespace

std::string RegionalNumberText(double value, int decimals)
{
    return Velmocommons::FloatToLocalText(value, decimals, Velmocommons::UserFormatSettings());
}

bool IsFinalised(const Gxdataspace::TStockTaking& stockTaking)
{
    const Gxdataspace::TStockTakingData* data = stockTaking.GetStockTakingData();
    return data != nullptr && data->Prop<"accepted">().GetValue();
}

std::string StockTakingDifferenceText(const Gxdataspace::TStockTakingItem& item)
{
    const Gxdataspace::TProductQuantity* counted = item.GetActualQuantity();
    // A difference of durations reads as one, never as a fraction of an hour rounded away.
    if (counted != nullptr && !counted->Prop<"is_decimal">().GetValue())
        return Gxdataspace::FormatQuantityText(item.GetDifference(), -1, true, false);
    return RegionalNumberText(item.GetDifference(), item.GetDifferenceResolution());
}

TStockTakingCells StockTakingCellsOf(const Gxdataspace::TStockTakingItem& item)
{
    TStockTakingCells cells;
    const Gxdataspace::TStockItem* stockItem = item.GetStockItem();
    if (stockItem != nullptr && stockItem->GetProduct() != nullptr) {
        const Gxdataspace::TProduct& product = *stockItem->GetProduct();
        cells.name = product.Prop<"name">().GetValue();
        cells.ean = product.Prop<"ean">().GetValue();
        cells.unit = product.Prop<"unit_type">().GetValue();
    }
    const Gxdataspace::TStockTaking* stockTaking = item.GetStockTaking();
    const bool finalised = stockTaking != nullptr && IsFinalised(*stockTaking);
    cells.stock = QuantityText(finalised ? item.GetAcceptedInventoryQuantity()
                                         : (stockItem != nullptr ? stockItem->GetQuantity() : nullptr));
    cells.actual = QuantityText(item.GetActualQuantity());
    cells.difference = StockTakingDifferenceText(item);
    return cells;
}

bool StockItemAlreadyListed(const Gxdataspace::TStockTakingItemsList& items, int countAtPickStart,
                            std::uint32_t stockItemId)
{
    const int count = std::min(countAtPickStart, items.GetItemCount());
    for (int index = 0; index < count; ++index) {
        const Gxdataspace::TStockTakingItem* item = items.GetItem(index);
        if (item != nullptr && item->IsNotDeleted() && item->Prop<"stock_item">().GetValue() == stockItemId)
            return true;
    }
    return false;
}

std::vector<std::pair<int, int>> SortingExchanges(const std::vector<std::string>& names, const TNameCompare& compare)
{
    const int count = static_cast<int>(names.size());
    std::vector<int> order(names.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return compare(names[static_cast<std::size_t>(a)], names[static_cast<std::size_t>(b)]) < 0; });
    // at[row]: the original row whose contents the row holds now; where[original]: its row now.
    std::vector<int> at(names.size());
    std::iota(at.begin(), at.end(), 0);
    std::vector<int> where = at;
    std::vector<std::pair<int, int>> exchanges;
    for (int row = 0; row < count; ++row) {
        const int wanted = order[static_cast<std::size_t>(row)];
        const int from = where[static_cast<std::size_t>(wanted)];
        if (from == row)
            continue;
        exchanges.emplace_back(row, from);
        const int displaced = at[static_cast<std::size_t>(row)];
        std::swap(at[static_cast<std::size_t>(row)], at[static_cast<std::size_t>(from)]);
        where[static_cast<std::size_t>(wanted)] = row;
        where[static_cast<std::size_t>(displaced)] = from;
    }
    return exchanges;
}

int RemoveBlindItems(Gxdataspace::TStockTaking& stockTaking)
{
    Gxdataspace::TStockTakingItemsList* items = stockTaking.GetItems();
    if (items == nullptr || IsFinalised(stockTaking))
        return 0;
    int removed = 0;
    items->RemoveItemsWithoutProduct(removed);
    return removed;
}

TStockTakingControls StockTakingControlsOf(const Gxdataspace::TStockTaking& stockTaking)
{
    const bool open = !IsFinalised(stockTaking);
    return {.acceptEnabled = open, .actualEditable = open, .rowsChangeable = open};
}

std::string AcceptanceText(const Gxdataspace::TStockTaking& stockTaking, const std::string& noWord)
{
    if (!IsFinalised(stockTaking))
        return Velmocommons::AnsiUpperText(noWord);
    return Velmocommons::DateTimeToLongText(stockTaking.GetStockTakingData()->Prop<"acceptation_time">().GetValue());
}

} // namespace Clientwarehouse
