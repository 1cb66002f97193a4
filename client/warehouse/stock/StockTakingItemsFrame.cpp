/*
 * Guards and fills the rows of a stocktaking. The list shown in the frame leads back to its
 * stocktaking, whose state decides whether counts can be typed and rows added or deleted. PickRows
 * notes how many rows there are before it starts the pick, CanAddObject tests a picked stock item
 * against that number, and AssignPickedObject fills the new row.
 */
#include "client/warehouse/stock/StockTakingItemsFrame.h"

#include "client/warehouse/stock/StockItemsPickWnd.h"
#include "shared/datamodel/warehouse/StockTaking.h"

namespace Clientwarehouse {

TStockTakingItemsFrame::TStockTakingItemsFrame(TStockItemsPickWnd& pickWindow, QWidget* parent)
    : TDeclaredItemsFrame(StockTakingItemsSpec(), parent), BInventory(Button("BInventory")),
      FPickWindow(pickWindow)
{
    FPickMode = 1;
    FMultiPick = true;
    FBulkPickLoad = true;
    SetPickWindow(&FPickWindow);
    ApplyTexts();
}

Gxdataspace::TStockTakingItemsList* TStockTakingItemsFrame::Items() const
{
    return ListAs<Gxdataspace::TStockTakingItemsList>();
}

const Gxdataspace::TStockTaking* TStockTakingItemsFrame::StockTaking() const
{
    // Null while the frame has no list; CellsEditable and RowsChangeable then answer false, so an
    // empty frame is locked.
    return Items() != nullptr ? Items()->GetStockTaking() : nullptr;
}

bool TStockTakingItemsFrame::CellsEditable() const
{
    return StockTaking() != nullptr && StockTakingControlsOf(*StockTaking()).actualEditable;
}

bool TStockTakingItemsFrame::RowsChangeable() const
{
    return StockTaking() != nullptr && StockTakingControlsOf(*StockTaking()).rowsChangeable;
}

void TStockTakingItemsFrame::PickRows()
{
    if (Items() == nullptr || !RowsChangeable())
        return;
    // Must be taken before PickObjects, because CanAddObject hands it to the duplicate check. With
    // 5 rows at the start the number stays 5 while the pick adds more.
    FCountAtPickStart = Items()->GetItemCount();
    PickObjects();
}

bool TStockTakingItemsFrame::CanAddObject(TObject& picked)
{
    if (Items() == nullptr || StockItemAlreadyListed(*Items(), FCountAtPickStart, picked.GetId()))
        return false;
    return TDeclaredItemsFrame::CanAddObject(picked);
}

void TStockTakingItemsFrame::AssignPickedObject(TObject& picked, TObject& newItem)
{
    auto* stockItem = dynamic_cast<Gxdataspace::TStockItem*>(&picked);
    auto* row = dynamic_cast<Gxdataspace::TStockTakingItem*>(&newItem);
    // An object of another type leaves the new row as it was made.
    if (stockItem == nullptr || row == nullptr)
        return;
    row->Prop<"stock_item">().SetValue(stockItem->GetId());
    row->GetStockItem()->AssignValuesDeep(*stockItem, false);
    // A new row starts counted as booked: difference 0.
    row->GetActualQuantity()->Assign(*stockItem->GetQuantity(), false);
}

} // namespace Clientwarehouse
