#include "client/accountingdocs/vindicationframes/ReminderRecordsFrame.h"

#include "client/accountingdocs/rules/PaymentEntryRules.h"
#include "client/accountingdocs/rules/VindicationDocumentRules.h"
#include "client/accountingdocs/vindicationframes/OverdueInvoicesPickWnd.h"
#include "client/accountingdocs/vindicationframes/VindicationRemarksWnds.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/windows/WaitCursor.h"
#include "client/listcontrols/smartlist/SmartListColumn.h"
#include "client/listcontrols/smartlist/SmartListItem.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "client/sales/frames/SalesTexts.h"
#include "shared/datacore/objects/DataObjectFactory.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/vindication/Reminder.h"
#include "shared/datamodel/vindication/ReminderRecordsList.h"
#include "shared/datamodel/vindication/VindicationDocumentData.h"
#include "shared/foundation/numbers/NumberTexts.h"

#include <QCollator>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace Clientaccountingdocs {

namespace {

using Velmocommons::Currency;
using Velmocommons::ToQString;
using Velmocommons::ToStdString;

constexpr std::string_view Section = "REMINDERRECORDSFRAME";
const QColor CheckedRowColour(251, 224, 117);

Gxdataspace::TReminderRecord* RecordOf(const Listcontrols::TSmartListItem& item)
{
    return static_cast<Gxdataspace::TReminderRecord*>(item.Data);
}

QPushButton* FrameButton(QWidget* parent, const char* name)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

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
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// Amounts show as money texts with two decimals.
QVariant CurrencyValue(Currency amount)
{
    return ToQString(Velmocommons::CurrencyToLocalText(amount, 2, true));
}

// A typed amount, or the record's own when the text is none.
Currency TypedAmount(const QVariant& cell, Currency kept)
{
    return ReadTypedAmount(ToStdString(cell.toString())).value_or(kept);
}

// One row's sort key: the number as text, everything else as a number.
struct TSortKey
{
    QString text;
    double number = 0;
};

} // namespace

TReminderRecordsFrame::TReminderRecordsFrame(TOverdueInvoicesPickWnd& pickWindow, QWidget* parent)
    : TObjectsFrame(parent), FPickWindow(pickWindow)
{
    setObjectName(QStringLiteral("ReminderRecordsFrame"));
    BRemarks = FrameButton(this, "BRemarks");
    BSort = FrameButton(this, "BSort");
    BUp = FrameButton(this, "BUp");
    BDown = FrameButton(this, "BDown");
    BDelete = FrameButton(this, "BDelete");
    BAdd->setAutoDefault(false);
    SortMenu = new QMenu(this);
    SortMenu->setObjectName(QStringLiteral("SortMenu"));
    for (const TSortEntry& entry : ReminderSortEntries()) {
        QAction* action = SortMenu->addAction(QString());
        action->setObjectName(QString::fromLatin1(entry.name));
        const TRecordSortKey key = entry.key;
        connect(action, &QAction::triggered, this, [this, key] { Velmocommons::RunGuarded([this, key] { SortBy(key); }); });
    }
    // The pick and the add buttons first, then the row commands, in the base frame's button row.
    auto* buttons = qobject_cast<QHBoxLayout*>(layout()->itemAt(1)->layout());
    buttons->removeWidget(SBPick);
    buttons->insertWidget(0, SBPick);
    int at = 2;
    for (QWidget* widget : std::initializer_list<QWidget*>{BRemarks, BSort, BUp, BDown, BDelete})
        buttons->insertWidget(at++, widget);
    ListView().SetNavigationMode(Listcontrols::nmGrid);
    FLiveUpdate = true;
    FMultiPick = true;
    // The pick loads each document by its own type, which the base's pick cannot.
    disconnect(SBPick, &QToolButton::clicked, this, nullptr);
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
    connect(BSort, &QPushButton::clicked, this,
            [this] { SortMenu->popup(BSort->mapToGlobal(QPoint(0, BSort->height()))); });
    connect(BRemarks, &QPushButton::clicked, this, guarded([this] { EditRemarks(); }));
    ListView().OnMultiCheck = [this](Listcontrols::TSmartListColumn&) { UpdateButtons(); };
    OnObjectAdded = [this](TObjectsFrame&, TObject&) { Changed(); };
    OnObjectChanged = [this](TObjectsFrame&, TObject&, int) { Changed(); };
    OnObjectsDeleted = [this](TObjectsFrame&) { Changed(); };
    ApplyTexts();
    UpdateButtons();
}

Gxdataspace::TReminderRecordsList* TReminderRecordsFrame::Records() const
{
    return static_cast<Gxdataspace::TReminderRecordsList*>(Objects());
}

Gxdataspace::TReminder* TReminderRecordsFrame::Reminder() const
{
    return Records() != nullptr ? Records()->GetReminder() : nullptr;
}

void TReminderRecordsFrame::SetObjectList(Datacore::TBasicObjectList* list)
{
    TObjectsFrame::SetObjectList(dynamic_cast<Gxdataspace::TReminderRecordsList*>(list));
}

void TReminderRecordsFrame::ApplyTexts()
{
    Clientsales::ApplyFrameTexts(*this, Section);
    for (const TSortEntry& entry : ReminderSortEntries()) {
        if (auto* action = SortMenu->findChild<QAction*>(QString::fromLatin1(entry.name)))
            action->setText(Clientsales::SalesText(Section, entry.name));
    }
    UpdateButtons();
}

void TReminderRecordsFrame::SetupColumns()
{
    const Gxdataspace::TReminder* reminder = Reminder();
    const std::uint32_t kind = reminder != nullptr ? reminder->Header<"document_type">().GetValue() : 0;
    FColumns = ReminderColumnIndexes(kind);
    Listcontrols::TSmartListColumns& columns = ListView().Columns();
    columns.Clear();
    std::vector<double> widths;
    for (const TRecordColumn& plan : ReminderColumns(kind)) {
        Listcontrols::TSmartListColumn& column = columns.Add();
        if (*plan.key != '\0')
            column.SetCaption(Clientsales::SalesText(Section, plan.key));
        column.SetAlignment(AlignmentOf(plan.alignment));
        widths.push_back(plan.width);
    }
    const auto set = [&columns](int index, Listcontrols::TDataType type, bool editable) {
        if (index < 0)
            return;
        Listcontrols::TSmartListColumn& column = columns.GetColumns(index);
        column.SetDataType(type);
        column.Editable = editable;
    };
    set(FColumns.check, Listcontrols::dtCheck, true);
    columns.GetColumns(FColumns.check).EditMode = Listcontrols::emCheckBox;
    set(FColumns.number, Listcontrols::dtStr, true);
    set(FColumns.date, Listcontrols::dtDate, true);
    set(FColumns.amount, Listcontrols::dtStr, true);
    set(FColumns.paid, Listcontrols::dtStr, true);
    set(FColumns.pending, Listcontrols::dtStr, false);
    set(FColumns.maturity, Listcontrols::dtDate, true);
    set(FColumns.delay, Listcontrols::dtInt, false);
    set(FColumns.interestRate, Listcontrols::dtStr, true);
    set(FColumns.interestAmount, Listcontrols::dtStr, false);
    SetColumnLayout(widths);
}

void TReminderRecordsFrame::ObjectToItem(TItem& item)
{
    const Gxdataspace::TReminderRecord* record = RecordOf(item);
    const Gxdataspace::TReminder* reminder = Reminder();
    if (record == nullptr || reminder == nullptr)
        return;
    FColumns = ReminderColumnIndexes(reminder->Header<"document_type">().GetValue());
    // The cell being typed into keeps what was typed; its computed neighbours follow.
    if (InCellChange()) {
        ShowComputedCells(item);
        return;
    }
    const Gxdataspace::TVindicationDocumentData& data = *reminder->GetVindicationData();
    const std::uint32_t mode = data.Prop<"interest_mode">().GetValue();
    item.SetValues(FColumns.number, ToQString(record->Prop<"document_seq_no">().GetValue()));
    item.SetValues(FColumns.date, record->Prop<"document_date">().GetValue());
    item.SetValues(FColumns.amount, CurrencyValue(record->Prop<"total_amount">().GetValue()));
    item.SetValues(FColumns.paid, CurrencyValue(record->Prop<"paid_amount">().GetValue()));
    item.SetValues(FColumns.maturity, record->Prop<"payment_maturity">().GetValue());
    if (FColumns.interestRate >= 0)
        item.SetValues(FColumns.interestRate,
                       ToQString(InterestRateCell(mode, record->Prop<"interest_rate">().GetValue(),
                                                  data.Prop<"interest_rate">().GetValue())));
    ShowComputedCells(item);
    const TRecordEditing editing = ReminderRecordEditing(record->RefersToDocument(), mode);
    item.SetCellEditable(FColumns.number, editing.number);
    if (FColumns.interestRate >= 0)
        item.SetCellEditable(FColumns.interestRate, editing.rate);
}

void TReminderRecordsFrame::ShowComputedCells(TItem& item)
{
    const Gxdataspace::TReminderRecord& record = *RecordOf(item);
    item.SetValues(FColumns.pending, CurrencyValue(record.GetOutstandingAmount()));
    item.SetValues(FColumns.delay, record.GetDaysOverdue());
    if (FColumns.interestAmount >= 0)
        item.SetValues(FColumns.interestAmount, CurrencyValue(record.GetInterest()));
}

bool TReminderRecordsFrame::ItemToObject(TItem& item, bool /*validate*/)
{
    Gxdataspace::TReminderRecord* record = RecordOf(item);
    const Gxdataspace::TReminder* reminder = Reminder();
    if (record == nullptr || reminder == nullptr)
        return true;
    FColumns = ReminderColumnIndexes(reminder->Header<"document_type">().GetValue());
    if (!record->RefersToDocument())
        record->Prop<"document_seq_no">().SetValue(ToStdString(item.GetValues(FColumns.number).toString().trimmed()));
    record->Prop<"document_date">().SetValue(item.GetValues(FColumns.date).toDouble());
    record->Prop<"total_amount">().SetValue(
        TypedAmount(item.GetValues(FColumns.amount), record->Prop<"total_amount">().GetValue()));
    record->Prop<"paid_amount">().SetValue(
        TypedAmount(item.GetValues(FColumns.paid), record->Prop<"paid_amount">().GetValue()));
    record->Prop<"payment_maturity">().SetValue(item.GetValues(FColumns.maturity).toDouble());
    const std::uint32_t mode = reminder->GetVindicationData()->Prop<"interest_mode">().GetValue();
    if (FColumns.interestRate >= 0 && mode != Gxdataspace::InterestModeStatutory) {
        if (const std::optional<double> rate = ReadInterestRate(ToStdString(item.GetValues(FColumns.interestRate).toString())))
            record->Prop<"interest_rate">().SetValue(*rate);
    }
    return true;
}

void TReminderRecordsFrame::CellChanged(TItem& item, int column)
{
    TObjectsFrame::CellChanged(item, column);
    if (column == FColumns.check)
        UpdateButtons();
}

void TReminderRecordsFrame::DoObjectCreated(TObject& object, bool& allow)
{
    TObjectsFrame::DoObjectCreated(object, allow);
    // A new row charges the document's rate until one of its own is typed.
    const Gxdataspace::TReminder* reminder = Reminder();
    auto* record = dynamic_cast<Gxdataspace::TReminderRecord*>(&object);
    if (allow && reminder != nullptr && record != nullptr)
        record->Prop<"interest_rate">().SetValue(reminder->GetVindicationData()->Prop<"interest_rate">().GetValue());
}

void TReminderRecordsFrame::RefreshItems()
{
    TObjectsFrame::RefreshItems();
    FPickWindow.SetMode(TOverduePickMode::Unpaid);
    UpdateButtons();
}

void TReminderRecordsFrame::PickInvoices()
{
    Gxdataspace::TReminder* reminder = Reminder();
    if (reminder == nullptr || (OnBeforePick && !OnBeforePick()))
        return;
    FPickWindow.SetMode(TOverduePickMode::Unpaid);
    const std::vector<TPickedDocument> picked = FPickWindow.PickDocuments(*this);
    Velmocommons::TWaitCursor wait;
    for (const TPickedDocument& document : picked) {
        std::unique_ptr<Datacore::TBasicDataObject> loaded = Datacore::CreateDataObject(document.objectType, false);
        auto* invoice = dynamic_cast<Gxdataspace::TBasicInvoice*>(loaded.get());
        if (invoice == nullptr)
            continue;
        invoice->SetId(document.id);
        // With its payments, which a single object's load leaves out.
        invoice->LoadFromServer(0);
        if (OnCheckInvoice && !OnCheckInvoice(*invoice))
            continue;
        auto* record = dynamic_cast<Gxdataspace::TReminderRecord*>(AddNewObject());
        if (record == nullptr)
            continue;
        record->FillFromInvoice(*invoice, *reminder);
        UpdateAllItems();
        if (OnInvoicePicked && invoice->GetRecipient() != nullptr)
            OnInvoicePicked(*invoice->GetRecipient());
    }
    Changed();
}

void TReminderRecordsFrame::SortBy(TRecordSortKey key)
{
    const Gxdataspace::TReminder* reminder = Reminder();
    if (reminder == nullptr || GetItemCount() < 2)
        return;
    const std::uint32_t mode = reminder->GetVindicationData()->Prop<"interest_mode">().GetValue();
    if (key == TRecordSortKey::InterestRate && mode == Gxdataspace::InterestModeStatutory)
        return;
    Velmocommons::TWaitCursor wait;
    ValidateItems(false);
    std::vector<TSortKey> keys;
    for (int row = 0; row < GetItemCount(); ++row) {
        const Gxdataspace::TReminderRecord& record = *RecordOf(ListView().Items().GetItems(row));
        TSortKey sortKey;
        switch (key) {
        case TRecordSortKey::Number:
            sortKey.text = ToQString(record.Prop<"document_seq_no">().GetValue());
            break;
        case TRecordSortKey::Date:
            sortKey.number = record.Prop<"document_date">().GetValue();
            break;
        case TRecordSortKey::Amount:
            sortKey.number = record.Prop<"total_amount">().GetValue().ToDouble();
            break;
        case TRecordSortKey::Paid:
            sortKey.number = record.Prop<"paid_amount">().GetValue().ToDouble();
            break;
        case TRecordSortKey::Pending:
            sortKey.number = record.GetOutstandingAmount().ToDouble();
            break;
        case TRecordSortKey::Maturity:
            sortKey.number = record.Prop<"payment_maturity">().GetValue();
            break;
        case TRecordSortKey::Delay:
            sortKey.number = record.GetDaysOverdue();
            break;
        case TRecordSortKey::InterestRate:
            sortKey.number = mode == Gxdataspace::InterestModeRowRate
                                 ? record.Prop<"interest_rate">().GetValue()
                                 : reminder->GetVindicationData()->Prop<"interest_rate">().GetValue();
            break;
        case TRecordSortKey::InterestAmount:
            sortKey.number = record.GetInterest().ToDouble();
            break;
        }
        keys.push_back(sortKey);
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseSensitive);
    const bool byText = key == TRecordSortKey::Number;
    const auto less = [&](const TSortKey& a, const TSortKey& b) {
        return byText ? collator.compare(a.text, b.text) < 0 : a.number < b.number;
    };
    for (const auto& [first, second] : ExchangeSortSwaps(keys, less))
        SwapItems(ListView().Items().GetItems(first), ListView().Items().GetItems(second));
    Changed();
}

void TReminderRecordsFrame::EditRemarks()
{
    Gxdataspace::TReminder* reminder = Reminder();
    if (reminder == nullptr)
        return;
    if (FRemarksWnd == nullptr)
        FRemarksWnd = new TReminderRemarksWnd(this);
    if (!FRemarksWnd->DictionaryLoaded()) {
        Velmocommons::TWaitCursor wait;
        FRemarksWnd->LoadDictionary();
    }
    FRemarksWnd->SetRemarks(reminder->Header<"remarks">().GetValue());
    if (FRemarksWnd->exec() == QDialog::Accepted) {
        reminder->Header<"remarks">().SetValue(FRemarksWnd->GetRemarks());
        FRemarksWnd->SaveDictionary();
    }
    UpdateButtons();
}

void TReminderRecordsFrame::Changed()
{
    UpdateButtons();
    if (OnRecordsChanged)
        OnRecordsChanged();
}

void TReminderRecordsFrame::UpdateButtons()
{
    const Gxdataspace::TReminder* reminder = Reminder();
    const int checked = GetCheckedCount();
    BUp->setEnabled(checked == 1 && !IsFirstChecked());
    BDown->setEnabled(checked == 1 && !IsLastChecked());
    BDelete->setEnabled(checked >= 1);
    BSort->setEnabled(GetItemCount() >= 2);
    SBPick->setEnabled(reminder != nullptr);
    BAdd->setEnabled(reminder != nullptr);
    const bool remarks = reminder != nullptr && !reminder->Header<"remarks">().GetValue().empty();
    BRemarks->setText(Clientsales::SalesText(Section, remarks ? "BCommentEdit" : "BCommentEmpty"));
    const std::uint32_t kind = reminder != nullptr ? reminder->Header<"document_type">().GetValue() : 0;
    const std::uint32_t mode =
        reminder != nullptr ? reminder->GetVindicationData()->Prop<"interest_mode">().GetValue() : 0;
    for (const TSortEntry& entry : ReminderSortEntries()) {
        if (auto* action = SortMenu->findChild<QAction*>(QString::fromLatin1(entry.name)))
            action->setEnabled(ReminderSortEnabled(entry.key, kind, mode));
    }
    for (int row = 0; row < GetItemCount(); ++row) {
        Listcontrols::TSmartListItem& item = ListView().Items().GetItems(row);
        const QColor plain = row % 2 == 1 ? QColor(Qt::white).darker(105) : QColor(Qt::white);
        item.SetColor(item.Checked() ? CheckedRowColour : plain);
    }
}

} // namespace Clientaccountingdocs
