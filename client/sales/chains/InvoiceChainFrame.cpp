/*
 * Edits a chain list in place as grid rows of a number, a KSeF number and a date, and keeps the
 * row buttons in step with the selection. ObjectToItem fills a row from its chain item and
 * ItemToObject writes the cells back, both through the pointer kept in the row's Data. A picked
 * invoice enters through AssignPickedObject, which copies its fields into a new chain item.
 * Selection, moves, deletion, addition, refresh and enabling end in UpdateButtons, so the button
 * rules sit in one place.
 */
#include "client/sales/chains/InvoiceChainFrame.h"

#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/QtText.h"
#include "client/listcontrols/smartlist/SmartListColumn.h"
#include "client/listcontrols/smartlist/SmartListItem.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "client/sales/rules/InvoiceChainRules.h"
#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/documents/BasicInvoiceData.h"
#include "shared/datamodel/invoiceparts/InvoiceChainItem.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/foundation/translation/GuiTransl.h"

#include "ui_InvoiceChainFrame.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QToolButton>

#include <initializer_list>

namespace Clientsales {

namespace {

constexpr std::string_view ChainSection = "INVOICECHAINFRAME";

Gxdataspace::TInvoiceChainItem* ItemOf(const Listcontrols::TSmartListItem& row)
{
    // The cast is unchecked. It holds because SetObjectList lets in no list but a chain list; a
    // null pointer passes through and the callers test for it.
    return static_cast<Gxdataspace::TInvoiceChainItem*>(row.Data);
}

QString ChainText(const QWidget& widget)
{
    // The object name is the translation key, so renaming a button in the form also changes the
    // text looked up for it.
    return Velmocommons::ToQString(Velmocommons::GTL_LngStr(ChainSection, Velmocommons::ToStdString(widget.objectName())));
}

} // namespace

TInvoiceChainFrame::TInvoiceChainFrame(QWidget* parent)
    : TObjectsFrame(parent), FUi(std::make_unique<Ui::TInvoiceChainFrame>())
{
    setObjectName(QStringLiteral("InvoiceChainFrame"));
    FPickMode = 1;
    FMultiPick = true;
    // In a dialog an auto-default push button can be pressed by Enter; here Enter must not add a
    // row.
    BAdd->setAutoDefault(false);
    // Beside Add and the pick, in the base frame's button row below its list.
    auto* commands = new QWidget(this);
    // BUp, BDown and BDelete exist from this call on, so the captions and connections come after
    // it.
    FUi->setupUi(commands);
    // Depends on the base frame's layout: its second entry has to be a horizontal layout, and the
    // panel goes in after that row's first two entries.
    qobject_cast<QHBoxLayout*>(layout()->itemAt(1)->layout())->insertWidget(2, commands);
    for (QAbstractButton* button :
         std::initializer_list<QAbstractButton*>{BAdd, SBPick, FUi->BUp, FUi->BDown, FUi->BDelete})
        button->setText(ChainText(*button));
    ListView().SetNavigationMode(Listcontrols::nmGrid);
    ListView().AllowControlsInGrid = true;
    ListView().OnSelectionChanged = [this](Listcontrols::TSmartListView&) { UpdateButtons(); };
    // A negative direction moves the selected row up, another one down. With no selection nothing
    // moves and the buttons are merely worked out again.
    const auto move = [this](int direction) {
        Velmocommons::RunGuarded([this, direction] {
            if (TItem* row = ListView().Items().Selected())
                direction < 0 ? MoveItemUp(*row) : MoveItemDown(*row);
            UpdateButtons();
        });
    };
    connect(FUi->BUp, &QToolButton::clicked, this, [move] { move(-1); });
    connect(FUi->BDown, &QToolButton::clicked, this, [move] { move(1); });
    connect(FUi->BDelete, &QToolButton::clicked, this, [this] {
        Velmocommons::RunGuarded([this] {
            DeleteSelected();
            UpdateButtons();
        });
    });
    OnObjectAdded = [this](TObjectsFrame&, TObject&) { UpdateButtons(); };
    OnObjectsDeleted = [this](TObjectsFrame&) { UpdateButtons(); };
    UpdateButtons();
}

TInvoiceChainFrame::~TInvoiceChainFrame() = default;

void TInvoiceChainFrame::ObjectToItem(TItem& item)
{
    const Gxdataspace::TInvoiceChainItem* chainItem = ItemOf(item);
    // A row without a chain item keeps its cells as they are.
    if (chainItem == nullptr)
        return;
    item.SetValues(SeqNoColumn, Velmocommons::ToQString(chainItem->Prop<"seq_no">().GetValue()));
    item.SetValues(KsefNoColumn, Velmocommons::ToQString(chainItem->Prop<"ksef_no">().GetValue()));
    item.SetValues(DateColumn, chainItem->Prop<"date_of_issue">().GetValue());
}

bool TInvoiceChainFrame::ItemToObject(TItem& item, bool)
{
    Gxdataspace::TInvoiceChainItem* chainItem = ItemOf(item);
    // A row without a chain item has nothing to write and does not block validation.
    if (chainItem == nullptr)
        return true;
    // Trimming makes a cell of spaces count as empty when the list is later checked for incomplete
    // items.
    chainItem->Prop<"seq_no">().SetValue(
        Velmocommons::AnsiTrimText(Velmocommons::ToStdString(item.GetValues(SeqNoColumn).toString())));
    chainItem->Prop<"ksef_no">().SetValue(
        Velmocommons::AnsiTrimText(Velmocommons::ToStdString(item.GetValues(KsefNoColumn).toString())));
    // The date travels as a number, and an empty cell converts to 0.
    chainItem->Prop<"date_of_issue">().SetValue(item.GetValues(DateColumn).toDouble());
    return true;
}

void TInvoiceChainFrame::SetupColumns()
{
    Listcontrols::TSmartListColumns& columns = ListView().Columns();
    // Clearing first keeps a repeated call from appending a second set of columns.
    columns.Clear();
    // The order of the keys has to match SeqNoColumn 0, KsefNoColumn 1 and DateColumn 2, because
    // cells are read and written by these indexes.
    for (const char* key : {"SEQ_NO_COL", "KSEF_NO_COL", "DATE_OF_ISSUE_COL"}) {
        Listcontrols::TSmartListColumn& column = columns.Add();
        column.Editable = true;
        column.SetAlignment(Qt::AlignCenter);
        column.SetCaption(Velmocommons::ToQString(Velmocommons::GTL_LngStr(ChainSection, key)));
    }
    columns.GetColumns(DateColumn).SetDataType(Listcontrols::dtDate);
    columns.GetColumns(DateColumn).EditMode = Listcontrols::emDateTime;
    SetColumnLayout({0.25, 0.25, 0.25});
}

void TInvoiceChainFrame::SetObjectList(Datacore::TBasicObjectList* list)
{
    // The dynamic_cast gives null for a list of another type as well as for null itself, which is
    // how the order window detaches the frame.
    TObjectsFrame::SetObjectList(dynamic_cast<Gxdataspace::TInvoiceChainItemsList*>(list));
}

void TInvoiceChainFrame::RefreshItems()
{
    // The base call goes first, since the button states depend on the selection and the row count
    // it may change.
    TObjectsFrame::RefreshItems();
    UpdateButtons();
}

void TInvoiceChainFrame::UpdateButtons()
{
    const TItem* selected = ListView().Items().Selected();
    // An index of -1 stands for no selection. With two rows and row 0 selected, up is off and down
    // is on; once that row has moved to index 1, down is off.
    const TChainButtons states =
        ChainButtons(selected != nullptr ? selected->Index() : -1, GetItemCount(), isEnabled());
    FUi->BUp->setEnabled(states.up);
    FUi->BDown->setEnabled(states.down);
    FUi->BDelete->setEnabled(states.remove);
}

void TInvoiceChainFrame::AssignPickedObject(TObject& picked, TObject& newItem)
{
    const auto* invoice = dynamic_cast<const Gxdataspace::TBasicInvoice*>(&picked);
    auto* chainItem = dynamic_cast<Gxdataspace::TInvoiceChainItem*>(&newItem);
    // The header fields belong to the document data, so without it nothing is copied and the new
    // item stays as it was created.
    if (invoice == nullptr || chainItem == nullptr || invoice->GetBasicDocumentData() == nullptr)
        return;
    chainItem->Prop<"seq_no">().SetValue(invoice->Header<"serial_no">().GetValue());
    // The KSeF number belongs to the invoice data, which may be absent; the number and date of
    // issue are copied all the same.
    if (invoice->GetBasicInvoiceData() != nullptr)
        chainItem->Prop<"ksef_no">().SetValue(invoice->InvoiceData<"ksef_no">().GetValue());
    chainItem->Prop<"date_of_issue">().SetValue(invoice->Header<"date_of_issue">().GetValue());
}

void TInvoiceChainFrame::changeEvent(QEvent* event)
{
    TObjectsFrame::changeEvent(event);
    // A button disabled by its own setEnabled(false) stays disabled when its parent is enabled
    // again, so the states have to be worked out anew.
    if (event->type() == QEvent::EnabledChange)
        UpdateButtons();
}

} // namespace Clientsales
