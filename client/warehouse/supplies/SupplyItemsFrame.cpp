#include "client/warehouse/supplies/SupplyItemsFrame.h"

#include "client/dictionaries/products/ProductsPickWnd.h"
#include "client/framework/forms/ActionButton.h"
#include "client/framework/forms/BaseForm.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/windows/WaitCursor.h"
#include "client/listcontrols/smartlist/SmartListColumn.h"
#include "client/listcontrols/smartlist/SmartListItem.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "client/sales/frames/SalesTexts.h"
#include "client/warehouse/frames/RowsByName.h"
#include "client/warehouse/moves/StockMarksCell.h"
#include "client/warehouse/rules/PurchasePrices.h"
#include "client/warehouse/rules/StockMarks.h"
#include "shared/datamodel/documents/ProductQuantity.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/supplies/Supply.h"
#include "shared/datamodel/supplies/SupplyItemsList.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QColor>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace Clientwarehouse {

namespace {

using Velmocommons::ToQString;
using Velmocommons::ToStdString;

constexpr std::string_view ItemsSection = "SUPPLYITEMSFRAME";
constexpr int ReceiptMode = 2;
constexpr int ReturnMode = 4;

Gxdataspace::TSupplyItem* ItemOf(const Listcontrols::TSmartListItem& item)
{
    return static_cast<Gxdataspace::TSupplyItem*>(item.Data);
}

} // namespace

TSupplyItemsFrame::TSupplyItemsFrame(Clientdictionaries::TProductsPickWnd& pickWindow, QWidget* parent)
    : TObjectsFrame(parent), FPickWindow(pickWindow)
{
    setObjectName(QStringLiteral("SupplyItemsFrame"));
    BInventory = Velmocommons::PushButton(this, "BInventory");
    BSort = Velmocommons::PushButton(this, "BSort");
    BUp = Velmocommons::PushButton(this, "BUp");
    BDown = Velmocommons::PushButton(this, "BDown");
    BDelete = Velmocommons::PushButton(this, "BDelete");
    BAcceptAndReturn = Velmocommons::PushButton(this, "BAcceptAndReturn");
    AcceptAndReturnMenu = new QMenu(this);
    AcceptAndReturnMenu->setObjectName(QStringLiteral("AcceptAndReturnMenu"));
    QAction* accept = AcceptAndReturnMenu->addAction(QString());
    accept->setObjectName(QStringLiteral("popAccept"));
    QAction* giveBack = AcceptAndReturnMenu->addAction(QString());
    giveBack->setObjectName(QStringLiteral("popReturn"));
    BAdd->setVisible(false);
    SBPick->setVisible(false);
    // The base frame's button row, below its list.
    auto* buttons = qobject_cast<QHBoxLayout*>(layout()->itemAt(1)->layout());
    buttons->insertWidget(0, BInventory);
    for (QWidget* button : std::initializer_list<QWidget*>{BSort, BUp, BDown, BDelete})
        buttons->addWidget(button);
    buttons->addStretch(1);
    buttons->addWidget(BAcceptAndReturn);
    ListView().SetNavigationMode(Listcontrols::nmGrid);
    FPickMode = 1;
    FMultiPick = true;
    FBulkPickLoad = true;
    FLiveUpdate = true;
    FConfirmDeleteChecked = true;
    FDeleteCheckedPrompt = Velmocommons::GTL_LngStr("OBJECTSFRAME", "DeleteCheckedConfirm");
    SetPickWindow(&FPickWindow);
    const auto guarded = [](auto work) { return [work] { Velmocommons::RunGuarded(work); }; };
    connect(BInventory, &QPushButton::clicked, this, guarded([this] { AddStockProducts(); }));
    connect(BSort, &QPushButton::clicked, this, guarded([this] { SortByName(); }));
    connect(BUp, &QPushButton::clicked, this, guarded([this] {
                Velmocommons::TWaitCursor wait;
                MoveCheckedUp();
                UpdateButtons();
            }));
    connect(BDown, &QPushButton::clicked, this, guarded([this] {
                Velmocommons::TWaitCursor wait;
                MoveCheckedDown();
                UpdateButtons();
            }));
    connect(BDelete, &QPushButton::clicked, this, guarded([this] {
                Velmocommons::TWaitCursor wait;
                DeleteChecked();
                UpdateButtons();
            }));
    connect(BAcceptAndReturn, &QPushButton::clicked, this,
            [this] { Velmocommons::TBaseForm::ShowButtonMenu(BAcceptAndReturn, AcceptAndReturnMenu); });
    for (const auto& [action, mode] : {std::pair{accept, ReceiptMode}, std::pair{giveBack, ReturnMode}}) {
        connect(action, &QAction::triggered, this, [this, mode = mode] {
            if (OnAcceptOrReturn)
                OnAcceptOrReturn(*this, mode);
        });
    }
    OnObjectChanged = [this](TObjectsFrame&, TObject&, int column) {
        if (column == CheckColumn)
            UpdateButtons();
    };
    OnObjectAdded = [this](TObjectsFrame&, TObject&) { UpdateButtons(); };
    OnObjectsDeleted = [this](TObjectsFrame&) { UpdateButtons(); };
    ListView().OnDrawCell = [](Listcontrols::TSmartListView&, Listcontrols::TSmartListItem& item, int column,
                               const QString& text, const QRect& rect, QPainter& painter, bool& defaultDraw) {
        const Gxdataspace::TSupplyItem* row = ItemOf(item);
        defaultDraw = column != MarksColumn || row == nullptr;
        if (!defaultDraw)
            DrawStockMarksCell(painter, rect, text, row->shortage);
    };
    ApplyTexts();
    UpdateButtons();
}

TSupplyItemsFrame::~TSupplyItemsFrame()
{
    ListView().OnDrawCell = nullptr;
}

Gxdataspace::TSupplyItemsList* TSupplyItemsFrame::Items() const
{
    return static_cast<Gxdataspace::TSupplyItemsList*>(Objects());
}

void TSupplyItemsFrame::SetObjectList(Datacore::TBasicObjectList* list)
{
    TObjectsFrame::SetObjectList(dynamic_cast<Gxdataspace::TSupplyItemsList*>(list));
}

void TSupplyItemsFrame::ApplyTexts()
{
    Clientsales::ApplyFrameTexts(*this, ItemsSection);
    for (const char* name : {"popAccept", "popReturn"})
        findChild<QAction*>(QString::fromLatin1(name))->setText(Clientsales::SalesText(ItemsSection, name));
    if (ListView().Columns().Count() > 0)
        SetupColumns();
}

void TSupplyItemsFrame::SetupColumns()
{
    Listcontrols::TSmartListColumns& columns = ListView().Columns();
    columns.Clear();
    const struct
    {
        const char* key;
        Qt::Alignment alignment;
        bool editable;
    } plan[] = {
        {"", Qt::AlignCenter, true},
        {"", Qt::AlignCenter, false},
        {"NameCol", Qt::AlignLeft | Qt::AlignVCenter, false},
        {"UnitCol", Qt::AlignCenter, false},
        {"QtyCol", Qt::AlignCenter, true},
        {"PriceCol", Qt::AlignRight | Qt::AlignVCenter, true},
        {"ValueCol", Qt::AlignRight | Qt::AlignVCenter, false},
        {"AcceptedCol", Qt::AlignCenter, false},
    };
    for (const auto& entry : plan) {
        Listcontrols::TSmartListColumn& column = columns.Add();
        if (&entry == &plan[CheckColumn])
            column.SetDataType(Listcontrols::dtCheck);
        else if (*entry.key != '\0')
            column.SetCaption(Clientsales::SalesText(ItemsSection, entry.key));
        column.SetAlignment(entry.alignment);
        column.Editable = entry.editable;
    }
    SetColumnLayout({0.05, 0.05, 0.39, 0.09, 0.10, 0.09, 0.11, 0.10});
}

void TSupplyItemsFrame::ObjectToItem(TItem& item)
{
    const Gxdataspace::TSupplyItem* row = ItemOf(item);
    // The cell being edited keeps its text; only the value follows it.
    if (row == nullptr || InCellChange())
        return;
    const Gxdataspace::TProduct& product = *row->GetProduct();
    item.SetValues(MarksColumn, ToQString(StockMarksText(*row)));
    item.SetValues(NameColumn, ToQString(product.Prop<"name">().GetValue()));
    item.SetValues(UnitColumn, ToQString(product.Prop<"unit_type">().GetValue()));
    item.SetValues(QuantityColumn, ToQString(row->GetQuantityObject()->FormatQuantityPropertyText()));
    item.SetValues(PriceColumn, ToQString(PurchasePriceText(row->Prop<"purchase_price">().GetValue(),
                                                            row->Prop<"purchase_price_resolution">().GetValue())));
    ShowValue(item);
    item.SetValues(ReceivedColumn, ToQString(ReceivedQuantityText(row->Prop<"accepted_quantity">().GetValue())));
    // Every other row a shade darker.
    item.SetColor(item.Index() % 2 == 0 ? QColor(Qt::white) : QColor(Qt::white).darker(105));
}

void TSupplyItemsFrame::ShowValue(TItem& item)
{
    if (const Gxdataspace::TSupplyItem* row = ItemOf(item))
        item.SetValues(ValueColumn, ToQString(ValueText(row->GetPurchaseValue())));
}

bool TSupplyItemsFrame::ItemToObject(TItem& item, bool /*validate*/)
{
    Gxdataspace::TSupplyItem* row = ItemOf(item);
    if (row == nullptr)
        return true;
    row->GetQuantityObject()->SetFromText(ToStdString(item.GetValues(QuantityColumn).toString().trimmed()), true);
    const TTypedPrice price = ReadWrittenPrice(ToStdString(item.GetValues(PriceColumn).toString().trimmed()));
    row->Prop<"purchase_price">().SetValue(price.amount);
    row->Prop<"purchase_price_resolution">().SetValue(static_cast<std::uint8_t>(price.decimals));
    if (InCellChange())
        ShowValue(item);
    return true;
}

void TSupplyItemsFrame::RefreshItems()
{
    TObjectsFrame::RefreshItems();
    if (GetItemCount() > 0 && ListView().Items().Selected() == nullptr)
        ListView().Items().Select(ListView().Items().GetItems(0), QuantityColumn);
    UpdateButtons();
}

void TSupplyItemsFrame::AssignPickedObject(TObject& picked, TObject& newItem)
{
    auto* product = dynamic_cast<Gxdataspace::TProduct*>(&picked);
    auto* row = dynamic_cast<Gxdataspace::TSupplyItem*>(&newItem);
    if (product == nullptr || row == nullptr)
        return;
    row->GetProduct()->Assign(*product, false);
    row->GetQuantityObject()->SetFromText("1", false);
}

void TSupplyItemsFrame::AddStockProducts()
{
    if (Items() == nullptr)
        return;
    const std::string supplier = OnBeforePick ? OnBeforePick(*this) : std::string();
    FPickWindow.Configure({.documentType = Gxdataspace::TSupply::Kind,
                           .fiscalOnly = false,
                           .scope = Clientdictionaries::TProductScope::StockManaged,
                           .scopeLocked = false,
                           .supplier = supplier});
    if (PickObjects() == nullptr)
        return;
    {
        Velmocommons::TWaitCursor wait;
        // New rows get their stock items, marks and, without a price, the stock's purchase price.
        Items()->RefreshFiscalData(true);
        Items()->RefreshStockInfo(false);
    }
    UpdateAllItems();
    UpdateButtons();
}

void TSupplyItemsFrame::SortByName()
{
    if (GetItemCount() < 2 || !Velmocommons::ConfirmMsg(Velmocommons::GTL_LngStr("PRODUCTSGRIDFRAME", "SortPrompt")))
        return;
    struct TResume
    {
        TSupplyItemsFrame& frame;
        ~TResume() { frame.UpdateButtons(); }
    } resume{*this};
    SortRowsByName(*this, NameColumn);
}

void TSupplyItemsFrame::UpdateButtons()
{
    if (Items() == nullptr)
        return;
    const bool oneChecked = GetCheckedCount() == 1;
    BUp->setEnabled(oneChecked && !IsFirstChecked());
    BDown->setEnabled(oneChecked && !IsLastChecked());
    BDelete->setEnabled(GetCheckedCount() > 0);
    BSort->setEnabled(GetItemCount() > 1);
}

} // namespace Clientwarehouse
