#include "client/warehouse/rules/StockTakingRules.h"

#include "shared/datamodel/documents/ProductQuantity.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/warehouse/StockTaking.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/foundation/numbers/NumUtils.h"
#include "shared/foundation/settings/FormatSettings.h"
#include "shared/foundation/text/StrUtils.h"

#include <algorithm>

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
