/*
 * Fits the shared records frame to reminders and demands, where one picked invoice becomes one
 * row. The document type decides how many columns are shown and, together with the interest mode,
 * which sort entries are enabled. Sort entries travel as indexes into ReminderSortEntries, and
 * SortKey turns a row into the text or number to compare. The reminder is found through the record
 * list.
 */
#include "client/accountingdocs/vindicationframes/ReminderRecordsFrame.h"

#include "client/accountingdocs/vindicationframes/VindicationRemarksWnds.h"
#include "client/framework/forms/QtText.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/vindication/Reminder.h"
#include "shared/datamodel/vindication/ReminderRecordsList.h"
#include "shared/datamodel/vindication/VindicationDocumentData.h"

namespace Clientaccountingdocs {

namespace {

using Velmocommons::ToQString;

std::vector<const char*> SortEntryNames()
{
    // The names stay in table order, because KeyOfEntry uses the position of a name to find its
    // key.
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
    : TVindicationRecordsFrame(ReminderRecordsSpec(), pickWindow, SortEntryNames(), parent)
{
    ApplyTexts();
}

Gxdataspace::TReminderRecordsList* TReminderRecordsFrame::Records() const
{
    return ListAs<Gxdataspace::TReminderRecordsList>();
}

Gxdataspace::TReminder* TReminderRecordsFrame::Reminder() const
{
    // Null when the frame has no record list, which ShownColumnCount allows for.
    return Records() != nullptr ? Records()->GetReminder() : nullptr;
}

Gxdataspace::TVindicationDocument* TReminderRecordsFrame::Document() const
{
    return Reminder();
}

int TReminderRecordsFrame::ShownColumnCount() const
{
    const Gxdataspace::TReminder* reminder = Reminder();
    // Without a reminder the column count is asked for document type 0.
    return ReminderColumnCount(reminder != nullptr ? reminder->Header<"document_type">().GetValue() : 0);
}

// Differs from the interest note's frame: the row is created through the frame's own AddNewObject
// and then filled, instead of being added to the list directly. The reminder is passed along to
// the filling, so it must be present.
std::vector<Velmocommons::TObjectsFrame::TObject*>
TReminderRecordsFrame::AddInvoiceRecords(const Gxdataspace::TBasicInvoice& invoice)
{
    // The new row is shown already; it takes the invoice's values.
    if (auto* record = dynamic_cast<Gxdataspace::TReminderRecord*>(AddNewObject()))
        record->FillFromInvoice(invoice, *Reminder());
    // Empty on purpose, as there is no further row to report to the caller.
    return {};
}

Velmocommons::TRemarksWnd* TReminderRecordsFrame::MakeRemarksWnd()
{
    return new TReminderRemarksWnd(this);
}

bool TReminderRecordsFrame::SortEntryEnabled(std::size_t entry) const
{
    // Dereferenced without a check, so a reminder must be loaded before the sort entries are asked
    // about.
    const Gxdataspace::TReminder& reminder = *Reminder();
    return ReminderSortEnabled(KeyOfEntry(entry), reminder.Header<"document_type">().GetValue(),
                               reminder.GetVindicationData()->Prop<"interest_mode">().GetValue());
}

bool TReminderRecordsFrame::SortsByText(std::size_t entry) const
{
    // Document numbers are compared as text; the other entries use the numeric key.
    return KeyOfEntry(entry) == TRecordSortKey::Number;
}

std::optional<TVindicationRecordsFrame::TRowKey> TReminderRecordsFrame::SortKey(std::size_t entry,
                                                                                 const TObject& object) const
{
    const Gxdataspace::TReminder& reminder = *Reminder();
    // Holds only for rows of this frame's list, as the cast does no type check.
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
        // Computed by the record rather than read from a property, as are the delay and the
        // interest amount below.
        key.number = record.GetOutstandingAmount().ToDouble();
        break;
    case TRecordSortKey::Maturity:
        key.number = record.Prop<"payment_maturity">().GetValue();
        break;
    case TRecordSortKey::Delay:
        key.number = record.GetDaysOverdue();
        break;
    case TRecordSortKey::InterestRate:
        // In statutory mode there is no one rate to sort by, so no key is returned instead of a
        // misleading 0.
        if (mode == Gxdataspace::InterestModeStatutory)
            return std::nullopt;
        // The row's own rate counts only in the row rate mode. Otherwise a row holding 0.05 under
        // a document rate of 0.07 is sorted as 0.07, the same as its neighbours.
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
