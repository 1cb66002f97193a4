/*
 * Runs the rows of a vindication document: invoices picked from a window are loaded and turned
 * into records, and rows are sorted, moved or deleted by the buttons. The subclass supplies the
 * document, the pick mode, the sort keys and the records an invoice gives. Each change of the rows
 * ends in Changed(), which refreshes the buttons and row colours before it tells the owner through
 * OnRecordsChanged. Server work runs under a wait cursor, and the button commands go through
 * RunGuarded.
 */
#include "client/accountingdocs/vindicationframes/VindicationRecordsFrame.h"

#include "client/accountingdocs/rules/PaymentEntryRules.h"
#include "client/accountingdocs/vindicationframes/OverdueInvoicesPickWnd.h"
#include "client/framework/forms/ActionButton.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/frames/dictionary/RemarksWnd.h"
#include "client/framework/windows/WaitCursor.h"
#include "client/listcontrols/smartlist/SmartListColumn.h"
#include "client/listcontrols/smartlist/SmartListItem.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "client/sales/frames/SalesTexts.h"
#include "shared/datacore/objects/DataObjectFactory.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/vindication/VindicationDocument.h"
#include "shared/foundation/numbers/NumberTexts.h"

#include <QCollator>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace Clientaccountingdocs {

namespace {

const QColor CheckedRowColour(251, 224, 117);

Qt::Alignment AlignmentOf(TRecordAlignment alignment)
{
    switch (alignment) {
    case TRecordAlignment::Centre:
        return Qt::AlignCenter;
    case TRecordAlignment::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case TRecordAlignment::Left:
        break;
    }
    // Left is also the result for a value outside the enumeration. The vertical flag is spelled
    // out because Qt::AlignLeft alone says nothing about the vertical position.
    return Qt::AlignLeft | Qt::AlignVCenter;
}

} // namespace

QVariant RecordAmountCell(Velmocommons::Currency amount)
{
    return Velmocommons::ToQString(Velmocommons::CurrencyToLocalText(amount, 2, true));
}

// Text that cannot be read as an amount gives back the kept one, so a mistyped cell does not turn
// into zero.
Velmocommons::Currency TypedRecordAmount(const QVariant& cell, Velmocommons::Currency kept)
{
    return ReadTypedAmount(Velmocommons::ToStdString(cell.toString())).value_or(kept);
}

TVindicationRecordsFrame::TVindicationRecordsFrame(const char* name, std::string_view section,
                                                   TOverdueInvoicesPickWnd& pickWindow,
                                                   std::vector<const char*> sortEntries, QWidget* parent)
    : TObjectsFrame(parent), FPickWindow(pickWindow), FSection(section), FSortEntries(std::move(sortEntries))
{
    setObjectName(QString::fromLatin1(name));
    BRemarks = Velmocommons::PushButton(this, "BRemarks");
    BSort = Velmocommons::PushButton(this, "BSort");
    BUp = Velmocommons::PushButton(this, "BUp");
    BDown = Velmocommons::PushButton(this, "BDown");
    BDelete = Velmocommons::PushButton(this, "BDelete");
    // In a dialog a push button is auto-default, so Enter in a field could otherwise press Add.
    BAdd->setAutoDefault(false);
    SortMenu = new QMenu(this);
    SortMenu->setObjectName(QStringLiteral("SortMenu"));
    for (std::size_t entry = 0; entry < FSortEntries.size(); ++entry) {
        // The action starts without a text; ApplyTexts() finds it again by its object name, which
        // is also the key of its text.
        QAction* action = SortMenu->addAction(QString());
        action->setObjectName(QString::fromLatin1(FSortEntries[entry]));
        connect(action, &QAction::triggered, this,
                [this, entry] { Velmocommons::RunGuarded([this, entry] { SortByEntry(entry); }); });
    }
    // The pick and the add buttons first, then the row commands, in the base frame's button row.
    auto* buttons = qobject_cast<QHBoxLayout*>(layout()->itemAt(1)->layout());
    // Relies on the base layout holding the button row as its second item. The pick button is
    // taken out first, so that it is not in the row twice.
    buttons->removeWidget(SBPick);
    buttons->insertWidget(0, SBPick);
    // Places 0 and 1 belong to pick and add, so BRemarks lands at 2 and BDelete at 6.
    int at = 2;
    for (QWidget* widget : std::initializer_list<QWidget*>{BRemarks, BSort, BUp, BDown, BDelete})
        buttons->insertWidget(at++, widget);
    ListView().SetNavigationMode(Listcontrols::nmGrid);
    FLiveUpdate = true;
    FMultiPick = true;
    // The pick loads each document by its own type, which the base's pick cannot.
    disconnect(SBPick, &QToolButton::clicked, this, nullptr);
    // Copies the work into the handler, which outlives this constructor, and passes it to
    // RunGuarded on each click.
    const auto guarded = [](auto work) { return [work] { Velmocommons::RunGuarded(work); }; };
    connect(SBPick, &QToolButton::clicked, this, guarded([this] { PickInvoices(); }));
    connect(BUp, &QPushButton::clicked, this, guarded([this] {
                MoveCheckedUp();
                Changed();
            }));
    connect(BDown, &QPushButton::clicked, this, guarded([this] {
                MoveCheckedDown();
                Changed();
            }));
    connect(BDelete, &QPushButton::clicked, this, guarded([this] {
                DeleteChecked();
                Changed();
            }));
    // popup() returns at once; the chosen entry arrives later through its action's own guarded
    // handler.
    connect(BSort, &QPushButton::clicked, this,
            [this] { SortMenu->popup(BSort->mapToGlobal(QPoint(0, BSort->height()))); });
    connect(BRemarks, &QPushButton::clicked, this, guarded([this] { EditRemarks(); }));
    ListView().OnMultiCheck = [this](Listcontrols::TSmartListColumn&) { UpdateButtons(); };
    OnObjectAdded = [this](TObjectsFrame&, TObject&) { Changed(); };
    OnObjectChanged = [this](TObjectsFrame&, TObject&, int) { Changed(); };
    OnObjectsDeleted = [this](TObjectsFrame&) { Changed(); };
}

TVindicationRecordsFrame::~TVindicationRecordsFrame() = default;

void TVindicationRecordsFrame::ApplyTexts()
{
    Clientsales::ApplyFrameTexts(*this, FSection);
    for (const char* entry : FSortEntries) {
        if (auto* action = SortMenu->findChild<QAction*>(QString::fromLatin1(entry)))
            action->setText(Clientsales::SalesText(FSection, entry));
    }
    // Has to come last: the Remarks caption depends on the document and is set there, not by the
    // frame's general texts.
    UpdateButtons();
}

// Replaces all columns by the plan. An empty key leaves a column without a caption, but it still
// takes its place in the widths, which are applied once every column exists.
void TVindicationRecordsFrame::SetupPlannedColumns(std::span<const TRecordColumn> plan)
{
    Listcontrols::TSmartListColumns& columns = ListView().Columns();
    columns.Clear();
    std::vector<double> widths;
    for (const TRecordColumn& planned : plan) {
        Listcontrols::TSmartListColumn& column = columns.Add();
        if (*planned.key != '\0')
            column.SetCaption(Clientsales::SalesText(FSection, planned.key));
        column.SetAlignment(AlignmentOf(planned.alignment));
        widths.push_back(planned.width);
    }
    SetColumnLayout(widths);
}

// Column 0 matters here because the buttons and the row colours depend on which rows are checked.
void TVindicationRecordsFrame::CellChanged(TItem& item, int column)
{
    TObjectsFrame::CellChanged(item, column);
    if (column == 0)
        UpdateButtons();
}

void TVindicationRecordsFrame::RefreshItems()
{
    TObjectsFrame::RefreshItems();
    FPickWindow.SetMode(PickMode());
    UpdateButtons();
}

// Takes the picked documents one by one. One that is no invoice, or that OnCheckInvoice refuses,
// is skipped without stopping the rest; Changed() runs once after the last.
void TVindicationRecordsFrame::PickInvoices()
{
    if (Document() == nullptr || (OnBeforePick && !OnBeforePick()))
        return;
    FPickWindow.SetMode(PickMode());
    const std::vector<TPickedDocument> picked = FPickWindow.PickDocuments(*this);
    Velmocommons::TWaitCursor wait;
    for (const TPickedDocument& document : picked) {
        // The loaded invoice is destroyed at the end of its turn, so the records made by
        // AddInvoiceRecords() must not keep pointers into it.
        std::unique_ptr<Datacore::TBasicDataObject> loaded =
            Datacore::CreateDataObject(document.objectType, false);
        auto* invoice = dynamic_cast<Gxdataspace::TBasicInvoice*>(loaded.get());
        if (invoice == nullptr)
            continue;
        // The id has to be set before the load, as the new object does not yet stand for any
        // document.
        invoice->SetId(document.id);
        // With its payments, which a single object's load leaves out.
        invoice->LoadFromServer(0);
        if (OnCheckInvoice && !OnCheckInvoice(*invoice))
            continue;
        for (TObject* record : AddInvoiceRecords(*invoice))
            AddItemForObject(*record);
        UpdateAllItems();
        if (OnInvoicePicked && invoice->GetRecipient() != nullptr)
            OnInvoicePicked(*invoice->GetRecipient());
    }
    Changed();
}

// Reads the keys of all rows before moving any, so a row without a key leaves the whole order
// untouched. Fewer than two rows or an unknown entry do nothing.
void TVindicationRecordsFrame::SortByEntry(std::size_t entry)
{
    if (Document() == nullptr || GetItemCount() < 2 || entry >= FSortEntries.size())
        return;
    Velmocommons::TWaitCursor wait;
    ValidateItems(false);
    std::vector<TRowKey> keys;
    for (int row = 0; row < GetItemCount(); ++row) {
        const auto* record = static_cast<const TObject*>(ListView().Items().GetItems(row).Data);
        std::optional<TRowKey> key = SortKey(entry, *record);
        if (!key)
            return;
        keys.push_back(std::move(*key));
    }
    // Compares texts by the locale's order instead of by character codes, with upper and lower
    // case kept apart.
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseSensitive);
    const bool byText = SortsByText(entry);
    const auto less = [&](const TRowKey& a, const TRowKey& b) {
        return byText ? collator.compare(a.text, b.text) < 0 : a.number < b.number;
    };
    // The swaps build on each other and must be replayed in the order given. With keys 30, 10, 20,
    // the swaps (0, 1) and (1, 2) give 10, 30, 20 and then 10, 20, 30.
    for (const auto& [first, second] : ExchangeSortSwaps(keys, less))
        SwapItems(ListView().Items().GetItems(first), ListView().Items().GetItems(second));
    Changed();
}

// The window is made at the first use and kept, and its dictionary is loaded once. Cancelling
// changes neither the document nor the dictionary. A new remark is not reported through
// OnRecordsChanged, since no row changed.
void TVindicationRecordsFrame::EditRemarks()
{
    Gxdataspace::TVindicationDocument* document = Document();
    if (document == nullptr)
        return;
    if (FRemarksWnd == nullptr)
        FRemarksWnd = MakeRemarksWnd();
    if (!FRemarksWnd->DictionaryLoaded()) {
        // The wait cursor ends with this block, before the dialog opens.
        Velmocommons::TWaitCursor wait;
        FRemarksWnd->LoadDictionary();
    }
    FRemarksWnd->SetRemarks(document->Header<"remarks">().GetValue());
    if (FRemarksWnd->exec() == QDialog::Accepted) {
        document->Header<"remarks">().SetValue(FRemarksWnd->GetRemarks());
        FRemarksWnd->SaveDictionary();
    }
    UpdateButtons();
}

void TVindicationRecordsFrame::Changed()
{
    UpdateButtons();
    if (OnRecordsChanged)
        OnRecordsChanged();
}

// Calls the pure virtual Document(), so it must not run while this class's constructor is still at
// work.
void TVindicationRecordsFrame::UpdateButtons()
{
    const Gxdataspace::TVindicationDocument* document = Document();
    const int checked = GetCheckedCount();
    // Moving needs exactly one checked row: with two checked, both move buttons are off and
    // deleting stays possible.
    BUp->setEnabled(checked == 1 && !IsFirstChecked());
    BDown->setEnabled(checked == 1 && !IsLastChecked());
    BDelete->setEnabled(checked >= 1);
    BSort->setEnabled(GetItemCount() >= 2);
    SBPick->setEnabled(document != nullptr);
    BAdd->setEnabled(document != nullptr);
    const bool remarks = document != nullptr && !document->Header<"remarks">().GetValue().empty();
    BRemarks->setText(Clientsales::SalesText(FSection, remarks ? "BCommentEdit" : "BCommentEmpty"));
    for (std::size_t entry = 0; entry < FSortEntries.size(); ++entry) {
        if (auto* action = SortMenu->findChild<QAction*>(QString::fromLatin1(FSortEntries[entry])))
            action->setEnabled(document != nullptr && SortEntryEnabled(entry));
    }
    for (int row = 0; row < GetItemCount(); ++row) {
        Listcontrols::TSmartListItem& item = ListView().Items().GetItems(row);
        // The shade follows the row's position, not its record, so it has to be set again after
        // each sort, move or deletion. Rows 0 and 2 are white, row 1 slightly darker.
        const QColor plain = row % 2 == 1 ? QColor(Qt::white).darker(105) : QColor(Qt::white);
        item.SetColor(item.Checked() ? CheckedRowColour : plain);
    }
}

} // namespace Clientaccountingdocs
