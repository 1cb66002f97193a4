#include "client/accountingdocs/vindicationframes/InterestNoteRecordsFrame.h"

#include "client/accountingdocs/rules/InterestNoteRecordColumns.h"
#include "client/accountingdocs/rules/VindicationDocumentRules.h"
#include "client/accountingdocs/vindicationframes/VindicationRemarksWnds.h"
#include "client/framework/forms/QtText.h"
#include "client/listcontrols/smartlist/SmartListColumn.h"
#include "client/listcontrols/smartlist/SmartListItem.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "shared/datamodel/interestnotes/InterestNote.h"
#include "shared/datamodel/interestnotes/InterestNoteRecordsList.h"
#include "shared/datamodel/vindication/VindicationDocumentData.h"

namespace Clientaccountingdocs {

namespace {

using Velmocommons::ToQString;
using Velmocommons::ToStdString;
using C = TInterestNoteColumnIndexes;

Gxdataspace::TInterestNoteRecord* NoteRecordOf(const Listcontrols::TSmartListItem& item)
{
    return static_cast<Gxdataspace::TInterestNoteRecord*>(item.Data);
}

std::vector<const char*> NoteSortEntryNames()
{
    std::vector<const char*> names;
    for (const TInterestSortEntry& entry : InterestNoteSortEntries())
        names.push_back(entry.name);
    return names;
}

TInterestSortKey NoteKeyOfEntry(std::size_t entry)
{
    return InterestNoteSortEntries()[entry].key;
}

} // namespace

TInterestNoteRecordsFrame::TInterestNoteRecordsFrame(TOverdueInvoicesPickWnd& pickWindow, QWidget* parent)
    : TVindicationRecordsFrame("InterestNoteRecordsFrame", "INTERESTNOTERECORDSFRAME", pickWindow,
                               NoteSortEntryNames(), parent)
{
    ApplyTexts();
}

Gxdataspace::TInterestNoteRecordsList* TInterestNoteRecordsFrame::Records() const
{
    return static_cast<Gxdataspace::TInterestNoteRecordsList*>(Objects());
}

Gxdataspace::TInterestNote* TInterestNoteRecordsFrame::Note() const
{
    return Records() != nullptr ? Records()->GetInterestNote() : nullptr;
}

Gxdataspace::TVindicationDocument* TInterestNoteRecordsFrame::Document() const
{
    return Note();
}

std::uint32_t TInterestNoteRecordsFrame::InterestMode() const
{
    const Gxdataspace::TInterestNote* note = Note();
    return note != nullptr ? note->GetVindicationData()->Prop<"interest_mode">().GetValue() : 0;
}

void TInterestNoteRecordsFrame::SetObjectList(Datacore::TBasicObjectList* list)
{
    TObjectsFrame::SetObjectList(dynamic_cast<Gxdataspace::TInterestNoteRecordsList*>(list));
}

void TInterestNoteRecordsFrame::SetupColumns()
{
    SetupPlannedColumns(InterestNoteColumns());
    Listcontrols::TSmartListColumns& columns = ListView().Columns();
    const auto set = [&columns](int index, Listcontrols::TDataType type, bool editable) {
        Listcontrols::TSmartListColumn& column = columns.GetColumns(index);
        column.SetDataType(type);
        column.Editable = editable;
    };
    set(C::check, Listcontrols::dtCheck, true);
    columns.GetColumns(C::check).EditMode = Listcontrols::emCheckBox;
    set(C::number, Listcontrols::dtStr, true);
    set(C::date, Listcontrols::dtDate, true);
    set(C::amount, Listcontrols::dtStr, true);
    set(C::maturity, Listcontrols::dtDate, true);
    set(C::paymentDate, Listcontrols::dtDate, true);
    set(C::delay, Listcontrols::dtInt, false);
    set(C::interestRate, Listcontrols::dtStr, true);
    set(C::interestAmount, Listcontrols::dtStr, false);
}

void TInterestNoteRecordsFrame::ObjectToItem(TItem& item)
{
    const Gxdataspace::TInterestNoteRecord* record = NoteRecordOf(item);
    const Gxdataspace::TInterestNote* note = Note();
    if (record == nullptr || note == nullptr)
        return;
    // The cell being typed into keeps what was typed; its computed neighbours follow.
    if (InCellChange()) {
        ShowComputedCells(item);
        return;
    }
    const Gxdataspace::TVindicationDocumentData& data = *note->GetVindicationData();
    const std::uint32_t mode = data.Prop<"interest_mode">().GetValue();
    item.SetValues(C::number, ToQString(record->Prop<"document_seq_no">().GetValue()));
    item.SetValues(C::date, record->Prop<"document_date">().GetValue());
    item.SetValues(C::amount, RecordAmountCell(record->Prop<"amount">().GetValue()));
    item.SetValues(C::maturity, record->Prop<"payment_maturity">().GetValue());
    item.SetValues(C::paymentDate, record->Prop<"payment_date">().GetValue());
    item.SetValues(C::interestRate,
                   ToQString(InterestRateCell(mode, record->Prop<"interest_rate">().GetValue(),
                                              data.Prop<"interest_rate">().GetValue())));
    ShowComputedCells(item);
    const TRecordEditing editing = RecordEditing(record->RefersToDocument(), mode);
    item.SetCellEditable(C::number, editing.number);
    item.SetCellEditable(C::interestRate, editing.rate);
}

void TInterestNoteRecordsFrame::ShowComputedCells(TItem& item)
{
    const Gxdataspace::TInterestNoteRecord& record = *NoteRecordOf(item);
    item.SetValues(C::delay, record.GetDaysLate());
    item.SetValues(C::interestAmount, RecordAmountCell(record.GetInterest()));
}

bool TInterestNoteRecordsFrame::ItemToObject(TItem& item, bool /*validate*/)
{
    Gxdataspace::TInterestNoteRecord* record = NoteRecordOf(item);
    if (record == nullptr || Note() == nullptr)
        return true;
    if (!record->RefersToDocument())
        record->Prop<"document_seq_no">().SetValue(
            ToStdString(item.GetValues(C::number).toString().trimmed()));
    record->Prop<"document_date">().SetValue(item.GetValues(C::date).toDouble());
    record->Prop<"amount">().SetValue(
        TypedRecordAmount(item.GetValues(C::amount), record->Prop<"amount">().GetValue()));
    record->Prop<"payment_maturity">().SetValue(item.GetValues(C::maturity).toDouble());
    record->Prop<"payment_date">().SetValue(item.GetValues(C::paymentDate).toDouble());
    if (InterestMode() == Gxdataspace::InterestModeRowRate) {
        if (const std::optional<double> rate =
                ReadInterestRate(ToStdString(item.GetValues(C::interestRate).toString())))
            record->Prop<"interest_rate">().SetValue(*rate);
    }
    return true;
}

void TInterestNoteRecordsFrame::DoObjectCreated(TObject& object, bool& allow)
{
    TObjectsFrame::DoObjectCreated(object, allow);
    // A new row charges the note's rate until one of its own is typed.
    const Gxdataspace::TInterestNote* note = Note();
    auto* record = dynamic_cast<Gxdataspace::TInterestNoteRecord*>(&object);
    if (allow && note != nullptr && record != nullptr)
        record->Prop<"interest_rate">().SetValue(
            note->GetVindicationData()->Prop<"interest_rate">().GetValue());
}

std::vector<Velmocommons::TObjectsFrame::TObject*>
TInterestNoteRecordsFrame::AddInvoiceRecords(const Gxdataspace::TBasicInvoice& invoice)
{
    Gxdataspace::TInterestNoteRecordsList& records = *Records();
    const int before = records.GetItemCount();
    records.AddInvoice(invoice);
    std::vector<TObject*> added;
    for (int index = before; index < records.GetItemCount(); ++index)
        added.push_back(records.GetItem(index));
    return added;
}

Velmocommons::TRemarksWnd* TInterestNoteRecordsFrame::MakeRemarksWnd()
{
    return new TInterestNoteRemarksWnd(this);
}

bool TInterestNoteRecordsFrame::SortEntryEnabled(std::size_t entry) const
{
    return InterestNoteSortEnabled(NoteKeyOfEntry(entry), InterestMode());
}

bool TInterestNoteRecordsFrame::SortsByText(std::size_t entry) const
{
    return NoteKeyOfEntry(entry) == TInterestSortKey::Number;
}

std::optional<TVindicationRecordsFrame::TRowKey>
TInterestNoteRecordsFrame::SortKey(std::size_t entry, const TObject& object) const
{
    const auto& record = static_cast<const Gxdataspace::TInterestNoteRecord&>(object);
    const std::uint32_t mode = InterestMode();
    TRowKey key;
    switch (NoteKeyOfEntry(entry)) {
    case TInterestSortKey::Number:
        key.text = ToQString(record.Prop<"document_seq_no">().GetValue());
        break;
    case TInterestSortKey::Date:
        key.number = record.Prop<"document_date">().GetValue();
        break;
    case TInterestSortKey::Amount:
        key.number = record.Prop<"amount">().GetValue().ToDouble();
        break;
    case TInterestSortKey::Maturity:
        key.number = record.Prop<"payment_maturity">().GetValue();
        break;
    case TInterestSortKey::PaymentDate:
        key.number = record.Prop<"payment_date">().GetValue();
        break;
    case TInterestSortKey::Delay:
        key.number = record.GetDaysLate();
        break;
    case TInterestSortKey::InterestRate:
        if (mode == Gxdataspace::InterestModeStatutory)
            return std::nullopt;
        key.number = mode == Gxdataspace::InterestModeRowRate
                         ? record.Prop<"interest_rate">().GetValue()
                         : Note()->GetVindicationData()->Prop<"interest_rate">().GetValue();
        break;
    case TInterestSortKey::InterestAmount:
        key.number = record.GetInterest().ToDouble();
        break;
    }
    return key;
}

} // namespace Clientaccountingdocs
