/*
 * Declares the columns and buttons of the stocktaking rows and decides what may still change in a
 * count. Most decisions rest on IsFinalised: it switches the book quantity from the current to the
 * accepted one, keeps blind rows in place, turns the controls off and replaces the "no" label with
 * a time. The cell functions are bound into CountedColumns, which StockTakingItemsSpec hands out
 * together with the buttons.
 */
#include "client/warehouse/rules/StockTakingRules.h"

#include "shared/datamodel/documents/ProductQuantity.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/warehouse/StockTaking.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/foundation/numbers/NumUtils.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/foundation/settings/FormatSettings.h"
#include "shared/foundation/text/StrUtils.h"

#include <algorithm>

namespace Clientwarehouse {

namespace {

using namespace Velmocommons;
using Clientcommons::TCellAlignment;
using Clientcommons::TCellEditor;
using Clientcommons::TItemButton;
using Clientcommons::TItemButtonKind;
using Clientcommons::TItemColumn;
using Clientcommons::TItemsFrameSpec;
using Clientcommons::TRowCells;
using Gxdataspace::TStockTakingItem;
using CountedCells = TRowCells<TStockTakingItem>;

// A missing quantity object gives an empty cell, which keeps it distinct from a quantity of 0.
std::string CountedQuantityText(const Gxdataspace::TProductQuantity* quantity)
{
    return quantity == nullptr ? std::string() : quantity->FormatQuantityPropertyText();
}

// Null when either the stock item or its product is missing, so callers need a single test.
const Gxdataspace::TProduct* ProductOf(const TStockTakingItem& item)
{
    const Gxdataspace::TStockItem* stockItem = item.GetStockItem();
    return stockItem != nullptr ? stockItem->GetProduct() : nullptr;
}

// The property name is a template argument, so each column gets its own function that
// CountedCells::Computed can take by address; a row without a product shows an empty text.
template <Gxdataspace::TColumnName Name> std::string CountedProductText(const TStockTakingItem& item)
{
    const Gxdataspace::TProduct* product = ProductOf(item);
    return product != nullptr ? product->Prop<Name>().GetValue() : std::string();
}

std::string BookQuantityText(const TStockTakingItem& item)
{
    const Gxdataspace::TStockTaking* stockTaking = item.GetStockTaking();
    const Gxdataspace::TStockItem* stockItem = item.GetStockItem();
    // A row that belongs to no stocktaking counts as not finalised and shows the current stock.
    const bool finalised = stockTaking != nullptr && IsFinalised(*stockTaking);
    // Stock can go on moving after the count is closed, so a finalised row has to read the
    // accepted quantity, or its book quantity would drift away from what was accepted.
    return CountedQuantityText(finalised ? item.GetAcceptedInventoryQuantity()
                                         : (stockItem != nullptr ? stockItem->GetQuantity() : nullptr));
}

std::string ActualQuantityText(const TStockTakingItem& item)
{
    return CountedQuantityText(item.GetActualQuantity());
}

bool TakeActualQuantity(TStockTakingItem& item, const std::string& typed)
{
    item.GetActualQuantity()->SetFromText(AnsiTrimText(typed), true);
    return true;
}

std::string DifferenceText(const TStockTakingItem& item)
{
    const Gxdataspace::TProductQuantity* counted = item.GetActualQuantity();
    // A difference of durations reads as one, never as a fraction of an hour rounded away.
    if (counted != nullptr && !counted->Prop<"is_decimal">().GetValue())
        return Gxdataspace::FormatQuantityText(item.GetDifference(), -1, true, false);
    // Also reached when the row has no counted quantity, as there is then no duration form to
    // follow.
    return RegionalNumberText(item.GetDifference(), item.GetDifferenceResolution());
}

// A whole EAN of 13 digits shows; the name takes what is left.
const TItemColumn CountedColumns[] = {
    {"", {}, TCellEditor::Check, 0.05, TCellAlignment::Centre},
    {"NameCol", CountedCells::Computed<&CountedProductText<"name">>(), TCellEditor::None, 0.29},
    {"EanCol", CountedCells::Computed<&CountedProductText<"ean">>(), TCellEditor::None, 0.18,
     TCellAlignment::Centre},
    {"UnitCol", CountedCells::Computed<&CountedProductText<"unit_type">>(), TCellEditor::None, 0.09,
     TCellAlignment::Centre},
    {"StockQuantityCol", CountedCells::Computed<&BookQuantityText>(), TCellEditor::None, 0.13,
     TCellAlignment::Centre},
    {"ActualQuantityCol", CountedCells::Typed<&ActualQuantityText, &TakeActualQuantity>(), TCellEditor::Text,
     0.13, TCellAlignment::Centre},
    {"DiffCol", CountedCells::Computed<&DifferenceText>(), TCellEditor::None, 0.13, TCellAlignment::Centre},
};
// The spec names its columns by enumerator, so the table must follow the order of TColumn. This
// catches an added or dropped column (DifferenceColumn is 6, so 7 entries), but not two that were
// swapped.
static_assert(std::size(CountedColumns) == TStockTakingColumns::DifferenceColumn + 1);

const TItemButton CountedButtons[] = {
    {TItemButtonKind::Pick, "BInventory"},
    {TItemButtonKind::Stretch},
    {TItemButtonKind::Up, "BUp"},
    {TItemButtonKind::Down, "BDown"},
    {TItemButtonKind::Delete, "BDelete"},
    {TItemButtonKind::Sort, "BSort"},
    {TItemButtonKind::Stretch},
};

} // namespace

std::string RegionalNumberText(double value, int decimals)
{
    return Velmocommons::FloatToLocalText(value, decimals, Velmocommons::UserFormatSettings());
}

// A stocktaking without its data object counts as open. A true result therefore also tells the
// caller that GetStockTakingData returned an object.
bool IsFinalised(const Gxdataspace::TStockTaking& stockTaking)
{
    const Gxdataspace::TStockTakingData* data = stockTaking.GetStockTakingData();
    return data != nullptr && data->Prop<"accepted">().GetValue();
}

const TItemsFrameSpec& StockTakingItemsSpec()
{
    // Built on the first call; later calls return the same object, which lives until the program
    // ends, so callers may hold on to the reference.
    static const TItemsFrameSpec spec{.Name = "StockTakingItemsFrame",
                                      .Section = "STOCKTAKINGITEMSFRAME",
                                      .RowType = TStockTakingItem::TypeId,
                                      .Columns = CountedColumns,
                                      .Buttons = CountedButtons,
                                      .TakeEachCell = true,
                                      .FirstCell = TStockTakingColumns::ActualColumn,
                                      .SortColumn = TStockTakingColumns::NameColumn,
                                      .AskBeforeSort = true,
                                      .ConfirmDelete = true};
    return spec;
}

bool StockItemAlreadyListed(const Gxdataspace::TStockTakingItemsList& items, int countAtPickStart,
                            std::uint32_t stockItemId)
{
    // The smaller count keeps the index in range if the list has shrunk since the pick began, and
    // leaves out rows added during it: 5 at the start and 8 now compares 5 rows, 5 at the start
    // and 3 now compares 3.
    const int count = std::min(countAtPickStart, items.GetItemCount());
    for (int index = 0; index < count; ++index) {
        const Gxdataspace::TStockTakingItem* item = items.GetItem(index);
        // Skipping deleted rows lets a stock item be picked again after its row was deleted.
        if (item != nullptr && item->IsNotDeleted() && item->Prop<"stock_item">().GetValue() == stockItemId)
            return true;
    }
    return false;
}

int RemoveBlindItems(Gxdataspace::TStockTaking& stockTaking)
{
    Gxdataspace::TStockTakingItemsList* items = stockTaking.GetItems();
    // Returns before the list is touched, so opening a finalised count changes none of its rows.
    if (items == nullptr || IsFinalised(stockTaking))
        return 0;
    int removed = 0;
    // The list reports through this argument how many rows it took out.
    items->RemoveItemsWithoutProduct(removed);
    return removed;
}

TStockTakingControls StockTakingControlsOf(const Gxdataspace::TStockTaking& stockTaking)
{
    // One state drives all four switches: everything is on before finalising and everything is off
    // after it.
    const bool open = !IsFinalised(stockTaking);
    return {.acceptEnabled = open, .actualEditable = open, .rowsChangeable = open, .headerEditable = open};
}

std::string AcceptanceText(const Gxdataspace::TStockTaking& stockTaking, const std::string& noWord)
{
    // This return also protects the line below, which uses the data object without a null test:
    // past this point IsFinalised was true, and that requires the object.
    if (!IsFinalised(stockTaking))
        return Velmocommons::AnsiUpperText(noWord);
    return Velmocommons::DateTimeToLongText(
        stockTaking.GetStockTakingData()->Prop<"acceptation_time">().GetValue());
}

} // namespace Clientwarehouse
