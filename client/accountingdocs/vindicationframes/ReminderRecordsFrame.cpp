#include "client/accountingdocs/vindicationframes/ReminderRecordsFrame.h"

#include "client/accountingdocs/rules/VindicationDocumentRules.h"
#include "client/accountingdocs/vindicationframes/VindicationRemarksWnds.h"
#include "client/framework/forms/QtText.h"
#include "client/listcontrols/smartlist/SmartListColumn.h"
#include "client/listcontrols/smartlist/SmartListItem.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/vindication/Reminder.h"
#include "shared/datamodel/vindication/ReminderRecordsList.h"
#include "shared/datamodel/vindication/VindicationDocumentData.h"

namespace Clientaccountingdocs {

namespace {

using Velmocommons::ToQString;
using Velmocommons::ToStdString;

Gxdataspace::TReminderRecord* RecordOf(const Listcontrols::TSmartListItem& item)
{
    return static_cast<Gxdataspace::TReminderRecord*>(item.Data);
}

std::vector<const char*> SortEntryNames()
{
    std::vector<const char*> names;
    for (const TSortEntry& entry : ReminderSortEntries())
        names.push_back(entry.name);
    return names;
}

TRecordSortKey KeyOfEntry(std::size_t entry)
{
    return ReminderSortEntries()[entry].key;
}

} // namespace

TReminderRecordsFrame::TReminderRecordsFrame(TOverdueInvoicesPickWnd& pickWindow, QWidget* parent)
    : TVindicationRecordsFrame("ReminderRecordsFrame", "REMINDERRECORDSFRAME", pickWindow, SortEntryNames(), parent)
{
    ApplyTexts();
}

Gxdataspace::TReminderRecordsList* TReminderRecordsFrame::Records() const
{
    return static_cast<Gxdataspace::TReminderRecordsList*>(Objects());
}

Gxdataspace::TReminder* TReminderRecordsFrame::Reminder() const
{
    return Records() != nullptr ? Records()->GetReminder() : nullptr;
}

Gxdataspace::TVindicationDocument* TReminderRecordsFrame::Document() const
{
    return Reminder();
}

void TReminderRecordsFrame::SetObjectList(Datacore::TBasicObjectList* list)
{
    TObjectsFrame::SetObjectList(dynamic_cast<Gxdataspace::TReminderRecordsList*>(list));
}

void TReminderRecordsFrame::SetupColumns()
{
    const Gxdataspace::TReminder* reminder = Reminder();
    const std::uint32_t kind = reminder != nullptr ? reminder->Header<"document_type">().GetValue() : 0;
    FColumns = ReminderColumnIndexes(kind);
    SetupPlannedColumns(ReminderColumns(kind));
    Listcontrols::TSmartListColumns& columns = ListView().Columns();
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
    item.SetValues(FColumns.amount, RecordAmountCell(record->Prop<"total_amount">().GetValue()));
    item.SetValues(FColumns.paid, RecordAmountCell(record->Prop<"paid_amount">().GetValue()));
    item.SetValues(FColumns.maturity, record->Prop<"payment_maturity">().GetValue());
    if (FColumns.interestRate >= 0)
        item.SetValues(FColumns.interestRate,
                       ToQString(InterestRateCell(mode, record->Prop<"interest_rate">().GetValue(),
                                                  data.Prop<"interest_rate">().GetValue())));
    ShowComputedCells(item);
    const TRecordEditing editing = RecordEditing(record->RefersToDocument(), mode);
    item.SetCellEditable(FColumns.number, editing.number);
    if (FColumns.interestRate >= 0)
        item.SetCellEditable(FColumns.interestRate, editing.rate);
}

void TReminderRecordsFrame::ShowComputedCells(TItem& item)
{
    const Gxdataspace::TReminderRecord& record = *RecordOf(item);
    item.SetValues(FColumns.pending, RecordAmountCell(record.GetOutstandingAmount()));
    item.SetValues(FColumns.delay, record.GetDaysOverdue());
    if (FColumns.interestAmount >= 0)
        item.SetValues(FColumns.interestAmount, RecordAmountCell(record.GetInterest()));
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
        TypedRecordAmount(item.GetValues(FColumns.amount), record->Prop<"total_amount">().GetValue()));
    record->Prop<"paid_amount">().SetValue(
        TypedRecordAmount(item.GetValues(FColumns.paid), record->Prop<"paid_amount">().GetValue()));
    record->Prop<"payment_maturity">().SetValue(item.GetValues(FColumns.maturity).toDouble());
    const std::uint32_t mode = reminder->GetVindicationData()->Prop<"interest_mode">().GetValue();
    if (FColumns.interestRate >= 0 && mode != Gxdataspace::InterestModeStatutory) {
        if (const std::optional<double> rate = ReadInterestRate(ToStdString(item.GetValues(FColumns.interestRate).toString())))
            record->Prop<"interest_rate">().SetValue(*rate);
    }
    return true;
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

std::vector<Velmocommons::TObjectsFrame::TObject*>
TReminderRecordsFrame::AddInvoiceRecords(const Gxdataspace::TBasicInvoice& invoice)
{
    // The new row is shown already; it takes the invoice's values.
    if (auto* record = dynamic_cast<Gxdataspace::TReminderRecord*>(AddNewObject()))
        record->FillFromInvoice(invoice, *Reminder());
    return {};
}

Velmocommons::TRemarksWnd* TReminderRecordsFrame::MakeRemarksWnd()
{
    return new TReminderRemarksWnd(this);
}

bool TReminderRecordsFrame::SortEntryEnabled(std::size_t entry) const
{
    const Gxdataspace::TReminder& reminder = *Reminder();
    return ReminderSortEnabled(KeyOfEntry(entry), reminder.Header<"document_type">().GetValue(),
                               reminder.GetVindicationData()->Prop<"interest_mode">().GetValue());
}

bool TReminderRecordsFrame::SortsByText(std::size_t entry) const
{
    return KeyOfEntry(entry) == TRecordSortKey::Number;
}

std::optional<TVindicationRecordsFrame::TRowKey> TReminderRecordsFrame::SortKey(std::size_t entry,
                                                                                 const TObject& object) const
{
    const Gxdataspace::TReminder& reminder = *Reminder();
    const auto& record = static_cast<const Gxdataspace::TReminderRecord&>(object);
    const std::uint32_t mode = reminder.GetVindicationData()->Prop<"interest_mode">().GetValue();
    TRowKey key;
    switch (KeyOfEntry(entry)) {
    case TRecordSortKey::Number:
        key.text = ToQString(record.Prop<"document_seq_no">().GetValue());
        break;
    case TRecordSortKey::Date:
        key.number = record.Prop<"document_date">().GetValue();
        break;
    case TRecordSortKey::Amount:
        key.number = record.Prop<"total_amount">().GetValue().ToDouble();
        break;
    case TRecordSortKey::Paid:
        key.number = record.Prop<"paid_amount">().GetValue().ToDouble();
        break;
    case TRecordSortKey::Pending:
        key.number = record.GetOutstandingAmount().ToDouble();
        break;
    case TRecordSortKey::Maturity:
        key.number = record.Prop<"payment_maturity">().GetValue();
        break;
    case TRecordSortKey::Delay:
        key.number = record.GetDaysOverdue();
        break;
    case TRecordSortKey::InterestRate:
        if (mode == Gxdataspace::InterestModeStatutory)
            return std::nullopt;
        key.number = mode == Gxdataspace::InterestModeRowRate
                         ? record.Prop<"interest_rate">().GetValue()
                         : reminder.GetVindicationData()->Prop<"interest_rate">().GetValue();
        break;
    case TRecordSortKey::InterestAmount:
        key.number = record.GetInterest().ToDouble();
        break;
    }
    return key;
}

} // namespace Clientaccountingdocs
