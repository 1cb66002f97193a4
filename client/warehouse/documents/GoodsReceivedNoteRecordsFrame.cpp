#include "client/warehouse/documents/GoodsReceivedNoteRecordsFrame.h"

#include "client/dictionaries/products/ProductsPickWnd.h"
#include "client/framework/forms/ActionButton.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/lists/LoadingScope.h"
#include "client/listcontrols/smartlist/SmartListColumn.h"
#include "client/listcontrols/smartlist/SmartListItem.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "client/sales/dialogs/InventoryRemarksWnd.h"
#include "client/sales/frames/SalesTexts.h"
#include "client/framework/windows/WaitCursor.h"
#include "client/warehouse/rules/NoteControls.h"
#include "client/warehouse/rules/PurchasePrices.h"
#include "shared/datamodel/documents/ProductQuantity.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/warehouse/GoodsReceivedNote.h"
#include "shared/datamodel/warehouse/GoodsReceivedNoteSimpleRecord.h"
#include "shared/datamodel/warehouse/InventoryDocumentData.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <numeric>

namespace Clientwarehouse {

namespace {

using Velmocommons::ToQString;
using Velmocommons::ToStdString;

constexpr std::string_view Section = "GOODSRECEIVEDNOTERECORDSFRAME";

Gxdataspace::TGoodsReceivedNoteSimpleRecord* RowOf(const Listcontrols::TSmartListItem& item)
{
    return static_cast<Gxdataspace::TGoodsReceivedNoteSimpleRecord*>(item.Data);
}

} // namespace

TGoodsReceivedNoteRecordsFrame::TGoodsReceivedNoteRecordsFrame(Clientdictionaries::TProductsPickWnd& pickWindow,
                                                               QWidget* parent)
    : TObjectsFrame(parent), FPickWindow(pickWindow)
{
    setObjectName(QStringLiteral("RecordsFrame"));
    BInventory = Velmocommons::PushButton(this, "BInventory");
    BSort = Velmocommons::PushButton(this, "BSort");
    BUp = Velmocommons::PushButton(this, "BUp");
    BDown = Velmocommons::PushButton(this, "BDown");
    BDelete = Velmocommons::PushButton(this, "BDelete");
    BRemarks = Velmocommons::PushButton(this, "BRemarks");
    CBIncludePurchasePrices = new QCheckBox(this);
    CBIncludePurchasePrices->setObjectName(QStringLiteral("CBIncludePurchasePrices"));
    LSummary = new QLabel(this);
    LSummary->setObjectName(QStringLiteral("LSummary"));
    BAdd->setAutoDefault(false);
    SBPick->setVisible(false);
    // The base frame's button row, below its list.
    auto* buttons = qobject_cast<QHBoxLayout*>(layout()->itemAt(1)->layout());
    int at = 0;
    for (QWidget* button : {static_cast<QWidget*>(BInventory), static_cast<QWidget*>(BAdd)})
        buttons->insertWidget(at++, button);
    for (QWidget* widget : std::initializer_list<QWidget*>{BSort, BUp, BDown, BDelete, BRemarks})
        buttons->addWidget(widget);
    buttons->addStretch(1);
    // The prices' switch and the total under the buttons, so the total shows whole.
    auto* prices = new QHBoxLayout;
    prices->addWidget(CBIncludePurchasePrices);
    prices->addStretch(1);
    prices->addWidget(LSummary);
    qobject_cast<QVBoxLayout*>(layout())->addLayout(prices);
    ListView().SetNavigationMode(Listcontrols::nmGrid);
    FPickMode = 1;
    FMultiPick = true;
    SetPickWindow(&FPickWindow);
    const auto guarded = [](auto work) { return [work] { Velmocommons::RunGuarded(work); }; };
    connect(BInventory, &QPushButton::clicked, this, guarded([this] { PickFromStock(); }));
    connect(BSort, &QPushButton::clicked, this, guarded([this] { SortByProductName(); }));
    connect(BUp, &QPushButton::clicked, this, guarded([this] {
                MoveSelectedUp();
                UpdateButtons();
            }));
    connect(BDown, &QPushButton::clicked, this, guarded([this] {
                MoveSelectedDown();
                UpdateButtons();
            }));
    connect(BDelete, &QPushButton::clicked, this, guarded([this] { DeleteSelectedRow(); }));
    connect(BRemarks, &QPushButton::clicked, this, guarded([this] { EditRemarks(); }));
    connect(CBIncludePurchasePrices, &QCheckBox::toggled, this, [this] {
        if (!Updating())
            Velmocommons::RunGuarded([this] { RefreshItems(); });
    });
    ListView().OnSelectionChanged = [this](Listcontrols::TSmartListView&) { UpdateButtons(); };
    ListView().OnEndEditing = [this](TItem& item, int column) {
        Velmocommons::RunGuarded([&] { RecordEditEnded(item, column); });
    };
    OnObjectAdded = [this](TObjectsFrame&, TObject&) {
        UpdateButtons();
        UpdateSummary();
    };
    OnObjectsDeleted = [this](TObjectsFrame&) {
        UpdateButtons();
        UpdateSummary();
    };
    ApplyTexts();
    UpdateButtons();
}

Gxdataspace::TGoodsReceivedNoteSimpleRecordsList* TGoodsReceivedNoteRecordsFrame::Records() const
{
    return static_cast<Gxdataspace::TGoodsReceivedNoteSimpleRecordsList*>(Objects());
}

void TGoodsReceivedNoteRecordsFrame::SetObjectList(Datacore::TBasicObjectList* list)
{
    TObjectsFrame::SetObjectList(dynamic_cast<Gxdataspace::TGoodsReceivedNoteSimpleRecordsList*>(list));
}

bool TGoodsReceivedNoteRecordsFrame::Accepted() const
{
    const Gxdataspace::TGoodsReceivedNote* note = Records() != nullptr ? Records()->GetNote() : nullptr;
    return note != nullptr && note->GetInventoryDocumentData()->Prop<"accepted">().GetValue();
}

bool TGoodsReceivedNoteRecordsFrame::GetIncludePurchasePrices() const
{
    return CBIncludePurchasePrices->isChecked();
}

void TGoodsReceivedNoteRecordsFrame::SetIncludePurchasePrices(bool include)
{
    CBIncludePurchasePrices->setChecked(include);
}

bool TGoodsReceivedNoteRecordsFrame::IsListFocused() const
{
    const QWidget* focus = QApplication::focusWidget();
    return focus != nullptr && (focus == &ListView() || ListView().isAncestorOf(focus));
}

void TGoodsReceivedNoteRecordsFrame::ApplyTexts()
{
    Clientsales::ApplyFrameTexts(*this, Section);
    UpdateSummary();
}

void TGoodsReceivedNoteRecordsFrame::SetupColumns()
{
    const bool editable = !Accepted();
    Listcontrols::TSmartListColumns& columns = ListView().Columns();
    columns.Clear();
    const struct
    {
        const char* key;
        Qt::Alignment alignment;
        bool editable;
    } plan[] = {
        {"", Qt::AlignCenter, false},
        {"PRODUCT_COL", Qt::AlignLeft | Qt::AlignVCenter, editable},
        {"UNIT_COL", Qt::AlignCenter, editable},
        {"QUANTITY_COL", Qt::AlignCenter, editable},
        {"PRICE_COL", Qt::AlignRight | Qt::AlignVCenter, editable},
        {"VALUE_COL", Qt::AlignRight | Qt::AlignVCenter, false},
    };
    const int count = GetIncludePurchasePrices() ? ValueColumn + 1 : PriceColumn;
    std::vector<double> widths{0.05, 0.65, 0.15, 0.15, 0.15, 0.15};
    widths.resize(static_cast<std::size_t>(count));
    // Shares of the list's width.
    const double sum = std::accumulate(widths.begin(), widths.end(), 0.0);
    for (double& width : widths)
        width /= sum;
    for (int index = 0; index < count; ++index) {
        Listcontrols::TSmartListColumn& column = columns.Add();
        if (*plan[index].key != '\0')
            column.SetCaption(Clientsales::SalesText(Section, plan[index].key));
        column.SetAlignment(plan[index].alignment);
        column.Editable = plan[index].editable;
    }
    SetColumnLayout(widths);
}

void TGoodsReceivedNoteRecordsFrame::ObjectToItem(TItem& item)
{
    const Gxdataspace::TGoodsReceivedNoteSimpleRecord* row = RowOf(item);
    if (row == nullptr)
        return;
    const Gxdataspace::TProduct& product = *row->GetProduct();
    item.SetValues(MarkerColumn, row->GetStockItemId() != 0 ? Clientsales::SalesText(Section, "InventoryAbbr") : QString());
    item.SetValues(NameColumn, ToQString(product.Prop<"name">().GetValue()));
    item.SetValues(UnitColumn, ToQString(product.Prop<"unit_type">().GetValue()));
    item.SetValues(QuantityColumn, ToQString(row->GetQuantityObject()->FormatQuantityPropertyText()));
    if (GetIncludePurchasePrices()) {
        item.SetValues(PriceColumn, ToQString(PurchasePriceText(product)));
        item.SetValues(ValueColumn, ToQString(ValueText(row->GetNetValue())));
    }
    // A stock item names its unit.
    item.SetCellEditable(UnitColumn, row->GetStockItemId() == 0 && !Accepted());
}

bool TGoodsReceivedNoteRecordsFrame::ItemToObject(TItem& item, bool /*validate*/)
{
    Gxdataspace::TGoodsReceivedNoteSimpleRecord* row = RowOf(item);
    if (row == nullptr)
        return false;
    Gxdataspace::TProduct& product = *row->GetProduct();
    product.Prop<"name">().SetValue(ToStdString(item.GetValues(NameColumn).toString().trimmed()));
    product.Prop<"unit_type">().SetValue(ToStdString(item.GetValues(UnitColumn).toString().trimmed()));
    row->GetQuantityObject()->SetFromText(ToStdString(item.GetValues(QuantityColumn).toString()), true);
    if (GetIncludePurchasePrices())
        ApplyTypedPrice(product, ToStdString(item.GetValues(PriceColumn).toString()));
    return true;
}

void TGoodsReceivedNoteRecordsFrame::RecordEditEnded(TItem& item, int column)
{
    Gxdataspace::TGoodsReceivedNoteSimpleRecord* row = RowOf(item);
    if (row == nullptr || Updating() || FWritingRow)
        return;
    // Showing the row again stores its cells, which must not come back here.
    const Velmocommons::TLoadingScope writing(FWritingRow);
    ItemToObject(item, false);
    // A typed name finds its stock item, whose last purchase price a row without one takes.
    if (column == NameColumn)
        row->RefreshStockInfo(false);
    ObjectToItem(item);
    UpdateSummary();
}

void TGoodsReceivedNoteRecordsFrame::RefreshItems()
{
    TObjectsFrame::RefreshItems();
    if (GetItemCount() > 0 && ListView().Items().Selected() == nullptr)
        ListView().Items().Select(ListView().Items().GetItems(0), NameColumn);
    UpdateButtons();
    UpdateSummary();
}

void TGoodsReceivedNoteRecordsFrame::AssignPickedObject(TObject& picked, TObject& newItem)
{
    auto* product = dynamic_cast<Gxdataspace::TProduct*>(&picked);
    auto* row = dynamic_cast<Gxdataspace::TGoodsReceivedNoteSimpleRecord*>(&newItem);
    if (product == nullptr || row == nullptr)
        return;
    row->GetProduct()->Assign(*product, false);
    row->GetProduct()->Prop<"net_price">().SetValue(Velmocommons::Currency());
    row->GetProduct()->Prop<"gross_price">().SetValue(Velmocommons::Currency());
}

void TGoodsReceivedNoteRecordsFrame::PickFromStock()
{
    if (Records() == nullptr)
        return;
    FPickWindow.Configure({.documentType = Gxdataspace::TGoodsReceivedNote::Kind,
                           .fiscalOnly = false,
                           .scope = Clientdictionaries::TProductScope::StockManaged,
                           .scopeLocked = true,
                           .supplier = ""});
    if (PickObjects() == nullptr)
        return;
    // Rows newly linked to a stock item without a price take its last purchase price.
    Records()->RefreshStockInfo(false);
    UpdateAllItems();
    UpdateButtons();
    UpdateSummary();
}

void TGoodsReceivedNoteRecordsFrame::SortByProductName()
{
    if (Records() == nullptr)
        return;
    ValidateItems(false);
    // Selection by the user's collation, the smallest name first; each row keeps its object.
    for (int first = 0; first < GetItemCount(); ++first) {
        for (int later = first + 1; later < GetItemCount(); ++later) {
            TItem& a = ListView().Items().GetItems(first);
            TItem& b = ListView().Items().GetItems(later);
            if (QString::localeAwareCompare(a.GetValues(NameColumn).toString(), b.GetValues(NameColumn).toString()) > 0)
                SwapItems(a, b);
        }
    }
    UpdateButtons();
}

void TGoodsReceivedNoteRecordsFrame::DeleteSelectedRow()
{
    if (ListView().Items().Selected() == nullptr)
        return;
    if (GetItemCount() <= 1) {
        Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr(Section, "ErrorOneItem"));
        return;
    }
    DeleteSelected();
    UpdateButtons();
    UpdateSummary();
}

void TGoodsReceivedNoteRecordsFrame::EditRemarks()
{
    Gxdataspace::TGoodsReceivedNote* note = Records() != nullptr ? Records()->GetNote() : nullptr;
    if (note == nullptr)
        return;
    if (FRemarksWnd == nullptr)
        FRemarksWnd = new Clientsales::TInventoryRemarksWnd(this);
    if (!FRemarksWnd->DictionaryLoaded()) {
        Velmocommons::TWaitCursor wait;
        FRemarksWnd->LoadDictionary();
    }
    FRemarksWnd->SetRemarks(note->Header<"remarks">().GetValue());
    if (FRemarksWnd->exec() == QDialog::Accepted) {
        note->Header<"remarks">().SetValue(FRemarksWnd->GetRemarks());
        FRemarksWnd->SaveDictionary();
    }
    UpdateButtons();
}

void TGoodsReceivedNoteRecordsFrame::UpdateButtons()
{
    const Listcontrols::TSmartListItem* selected = ListView().Items().Selected();
    const int index = selected != nullptr ? selected->Index() : -1;
    const bool open = !Accepted();
    BUp->setEnabled(index > 0);
    BDown->setEnabled(index >= 0 && index < GetItemCount() - 1);
    BDelete->setEnabled(index >= 0 && open);
    BSort->setEnabled(GetItemCount() >= 2);
    BInventory->setEnabled(open && Records() != nullptr);
    BAdd->setEnabled(open && Records() != nullptr);
    LSummary->setVisible(GetIncludePurchasePrices());
    const Gxdataspace::TGoodsReceivedNote* note = Records() != nullptr ? Records()->GetNote() : nullptr;
    BRemarks->setText(Clientsales::SalesText(Section, RemarksCaptionKey(note != nullptr ? note->Header<"remarks">().GetValue() : "")));
}

void TGoodsReceivedNoteRecordsFrame::UpdateSummary()
{
    const Velmocommons::Currency total = Records() != nullptr ? Records()->GetTotalNetValue() : Velmocommons::Currency();
    LSummary->setText(ToQString(Velmocommons::GTL_LngStr(Section, "Summary", ValueText(total))));
}

} // namespace Clientwarehouse
