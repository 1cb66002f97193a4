#include "client/warehouse/stock/StockTakingItemsFrame.h"

#include "client/framework/forms/ActionButton.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/windows/WaitCursor.h"
#include "client/listcontrols/smartlist/SmartListColumn.h"
#include "client/listcontrols/smartlist/SmartListItem.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "client/sales/frames/SalesTexts.h"
#include "client/warehouse/frames/RowsByName.h"
#include "client/warehouse/rules/StockTakingRules.h"
#include "client/warehouse/stock/StockItemsPickWnd.h"
#include "shared/datamodel/warehouse/StockTaking.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>

namespace Clientwarehouse {

namespace {

using Velmocommons::ToQString;
using Velmocommons::ToStdString;

constexpr std::string_view ItemsSection = "STOCKTAKINGITEMSFRAME";

Gxdataspace::TStockTakingItem* ItemOf(const Listcontrols::TSmartListItem& row)
{
    return static_cast<Gxdataspace::TStockTakingItem*>(row.Data);
}

} // namespace

TStockTakingItemsFrame::TStockTakingItemsFrame(TStockItemsPickWnd& pickWindow, QWidget* parent)
    : TObjectsFrame(parent), FPickWindow(pickWindow)
{
    setObjectName(QStringLiteral("StockTakingItemsFrame"));
    BInventory = Velmocommons::PushButton(this, "BInventory");
    BUp = Velmocommons::PushButton(this, "BUp");
    BDown = Velmocommons::PushButton(this, "BDown");
    BDelete = Velmocommons::PushButton(this, "BDelete");
    BSort = Velmocommons::PushButton(this, "BSort");
    BAdd->setVisible(false);
    SBPick->setVisible(false);
    // The base frame's button row, below its list.
    auto* buttons = qobject_cast<QHBoxLayout*>(layout()->itemAt(1)->layout());
    buttons->insertWidget(0, BInventory);
    for (QWidget* button : std::initializer_list<QWidget*>{BUp, BDown, BDelete, BSort})
        buttons->addWidget(button);
    buttons->addStretch(1);
    ListView().SetNavigationMode(Listcontrols::nmGrid);
    FPickMode = 1;
    FMultiPick = true;
    FBulkPickLoad = true;
    FLiveUpdate = true;
    FConfirmDeleteChecked = true;
    SetPickWindow(&FPickWindow);
    const auto guarded = [](auto work) { return [work] { Velmocommons::RunGuarded(work); }; };
    connect(BInventory, &QPushButton::clicked, this, guarded([this] { PickStockItems(); }));
    connect(BSort, &QPushButton::clicked, this, guarded([this] { SortByName(); }));
    connect(BUp, &QPushButton::clicked, this, guarded([this] {
                MoveCheckedUp();
                UpdateButtons();
            }));
    connect(BDown, &QPushButton::clicked, this, guarded([this] {
                MoveCheckedDown();
                UpdateButtons();
            }));
    connect(BDelete, &QPushButton::clicked, this, guarded([this] {
                DeleteChecked();
                UpdateButtons();
            }));
    OnObjectChanged = [this](TObjectsFrame&, TObject&, int column) {
        if (column == CheckColumn)
            UpdateButtons();
    };
    OnObjectAdded = [this](TObjectsFrame&, TObject&) { UpdateButtons(); };
    OnObjectsDeleted = [this](TObjectsFrame&) { UpdateButtons(); };
    ApplyTexts();
    UpdateButtons();
}

Gxdataspace::TStockTakingItemsList* TStockTakingItemsFrame::Items() const
{
    return static_cast<Gxdataspace::TStockTakingItemsList*>(Objects());
}

const Gxdataspace::TStockTaking* TStockTakingItemsFrame::StockTaking() const
{
    return Items() != nullptr ? Items()->GetStockTaking() : nullptr;
}

void TStockTakingItemsFrame::SetObjectList(Datacore::TBasicObjectList* list)
{
    TObjectsFrame::SetObjectList(dynamic_cast<Gxdataspace::TStockTakingItemsList*>(list));
}

void TStockTakingItemsFrame::ApplyTexts()
{
    Clientsales::ApplyFrameTexts(*this, ItemsSection);
    if (ListView().Columns().Count() > 0)
        SetupColumns();
}

void TStockTakingItemsFrame::SetupColumns()
{
    const bool editable = StockTaking() != nullptr && StockTakingControlsOf(*StockTaking()).actualEditable;
    Listcontrols::TSmartListColumns& columns = ListView().Columns();
    columns.Clear();
    const struct
    {
        const char* key;
        Qt::Alignment alignment;
        bool editable;
    } plan[] = {
        {"", Qt::AlignCenter, true},
        {"NameCol", Qt::AlignLeft | Qt::AlignVCenter, false},
        {"EanCol", Qt::AlignCenter, false},
        {"UnitCol", Qt::AlignCenter, false},
        {"StockQuantityCol", Qt::AlignCenter, false},
        {"ActualQuantityCol", Qt::AlignCenter, editable},
        {"DiffCol", Qt::AlignCenter, false},
    };
    for (const auto& entry : plan) {
        Listcontrols::TSmartListColumn& column = columns.Add();
        if (*entry.key == '\0')
            column.SetDataType(Listcontrols::dtCheck);
        else
            column.SetCaption(Clientsales::SalesText(ItemsSection, entry.key));
        column.SetAlignment(entry.alignment);
        column.Editable = entry.editable;
    }
    // A whole EAN of 13 digits shows; the name takes what is left.
    SetColumnLayout({0.05, 0.29, 0.18, 0.09, 0.13, 0.13, 0.13});
}

void TStockTakingItemsFrame::ObjectToItem(TItem& item)
{
    const Gxdataspace::TStockTakingItem* row = ItemOf(item);
    if (row == nullptr || InCellChange())
        return;
    const TStockTakingCells cells = StockTakingCellsOf(*row);
    item.SetValues(NameColumn, ToQString(cells.name));
    item.SetValues(EanColumn, ToQString(cells.ean));
    item.SetValues(UnitColumn, ToQString(cells.unit));
    item.SetValues(StockColumn, ToQString(cells.stock));
    item.SetValues(ActualColumn, ToQString(cells.actual));
    item.SetValues(DifferenceColumn, ToQString(cells.difference));
}

void TStockTakingItemsFrame::ShowDifference(TItem& item)
{
    const Gxdataspace::TStockTakingItem* row = ItemOf(item);
    if (row != nullptr)
        item.SetValues(DifferenceColumn, ToQString(StockTakingDifferenceText(*row)));
}

bool TStockTakingItemsFrame::ItemToObject(TItem& item, bool /*validate*/)
{
    Gxdataspace::TStockTakingItem* row = ItemOf(item);
    if (row == nullptr)
        return true;
    if (StockTaking() == nullptr || StockTakingControlsOf(*StockTaking()).actualEditable)
        row->GetActualQuantity()->SetFromText(ToStdString(item.GetValues(ActualColumn).toString().trimmed()), true);
    if (InCellChange())
        ShowDifference(item);
    return true;
}

void TStockTakingItemsFrame::RefreshItems()
{
    TObjectsFrame::RefreshItems();
    if (GetItemCount() > 0 && ListView().Items().Selected() == nullptr)
        ListView().Items().Select(ListView().Items().GetItems(0), ActualColumn);
    UpdateButtons();
}

bool TStockTakingItemsFrame::CanAddObject(TObject& picked)
{
    if (Items() == nullptr || StockItemAlreadyListed(*Items(), FCountAtPickStart, picked.GetId()))
        return false;
    return TObjectsFrame::CanAddObject(picked);
}

void TStockTakingItemsFrame::AssignPickedObject(TObject& picked, TObject& newItem)
{
    auto* stockItem = dynamic_cast<Gxdataspace::TStockItem*>(&picked);
    auto* row = dynamic_cast<Gxdataspace::TStockTakingItem*>(&newItem);
    if (stockItem == nullptr || row == nullptr)
        return;
    row->Prop<"stock_item">().SetValue(stockItem->GetId());
    row->GetStockItem()->AssignValuesDeep(*stockItem, false);
    // A new row starts counted as booked: difference 0.
    row->GetActualQuantity()->Assign(*stockItem->GetQuantity(), false);
}

void TStockTakingItemsFrame::PickStockItems()
{
    if (Items() == nullptr || !StockTakingControlsOf(*StockTaking()).rowsChangeable)
        return;
    FCountAtPickStart = Items()->GetItemCount();
    PickObjects();
    UpdateButtons();
}

void TStockTakingItemsFrame::SortByName()
{
    if (GetItemCount() < 2 || !Velmocommons::ConfirmMsg(Velmocommons::GTL_LngStr("PRODUCTSGRIDFRAME", "SortPrompt")))
        return;
    SortRowsByName();
}

void TStockTakingItemsFrame::SortRowsByName()
{
    struct TResume
    {
        TStockTakingItemsFrame& frame;
        ~TResume() { frame.UpdateButtons(); }
    } resume{*this};
    Clientwarehouse::SortRowsByName(*this, NameColumn);
}

void TStockTakingItemsFrame::UpdateButtons()
{
    const bool changeable = StockTaking() != nullptr && StockTakingControlsOf(*StockTaking()).rowsChangeable;
    const bool anyChecked = GetCheckedCount() > 0;
    BInventory->setEnabled(changeable);
    BDelete->setEnabled(changeable && anyChecked);
    BUp->setEnabled(anyChecked && !IsFirstChecked());
    BDown->setEnabled(anyChecked && !IsLastChecked());
    BSort->setEnabled(GetItemCount() >= 2);
}

} // namespace Clientwarehouse
