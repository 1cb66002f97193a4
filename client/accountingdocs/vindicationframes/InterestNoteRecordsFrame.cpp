/*
 * Supplies the interest note's side of the shared records frame: its list and document, the rows a
 * picked invoice adds, the remarks window and the sort keys. Sort entries are known by their index
 * in InterestNoteSortEntries, which gives both the names handed to the base class and the key each
 * index stands for. The note is reached through the record list, so without a list there is no
 * document either.
 */
#include "client/accountingdocs/vindicationframes/InterestNoteRecordsFrame.h"

#include "client/accountingdocs/vindicationframes/VindicationRemarksWnds.h"
#include "client/framework/forms/QtText.h"
#include "shared/datamodel/interestnotes/InterestNote.h"
#include "shared/datamodel/interestnotes/InterestNoteRecordsList.h"
#include "shared/datamodel/vindication/VindicationDocumentData.h"

namespace Clientaccountingdocs {

namespace {

using Velmocommons::ToQString;

// Keeps the order of the entries table, since an index into these names is later used as an index
// into that table.
std::vector<const char*> NoteSortEntryNames()
{
    std::vector<const char*> names;
    for (const TInterestSortEntry& entry : InterestNoteSortEntries())
        names.push_back(entry.name);
    return names;
}

TInterestSortKey NoteKeyOfEntry(std::size_t entry)
{
    // Not range checked: the entry must be an index into the names given to the constructor.
    return InterestNoteSortEntries()[entry].key;
}

} // namespace

TInterestNoteRecordsFrame::TInterestNoteRecordsFrame(TOverdueInvoicesPickWnd& pickWindow, QWidget* parent)
    : TVindicationRecordsFrame(InterestNoteRecordsSpec(), pickWindow, NoteSortEntryNames(), parent)
{
    ApplyTexts();
}

Gxdataspace::TInterestNoteRecordsList* TInterestNoteRecordsFrame::Records() const
{
    return ListAs<Gxdataspace::TInterestNoteRecordsList>();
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
    // Without a note the mode reads as 0.
    return note != nullptr ? note->GetVindicationData()->Prop<"interest_mode">().GetValue() : 0;
}

std::vector<Velmocommons::TObjectsFrame::TObject*>
TInterestNoteRecordsFrame::AddInvoiceRecords(const Gxdataspace::TBasicInvoice& invoice)
{
    Gxdataspace::TInterestNoteRecordsList& records = *Records();
    // One invoice can add several rows, so the new ones are found by comparing counts. With 3 rows
    // before and 5 after, the rows at indexes 3 and 4 are returned. This relies on AddInvoice
    // appending at the end.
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
    // Whether an entry can be chosen depends on the interest mode, so the answer can change while
    // the same note is open.
    return InterestNoteSortEnabled(NoteKeyOfEntry(entry), InterestMode());
}

bool TInterestNoteRecordsFrame::SortsByText(std::size_t entry) const
{
    // Must agree with SortKey, where Number is the one case that fills the text and the others
    // fill the number.
    return NoteKeyOfEntry(entry) == TInterestSortKey::Number;
}

std::optional<TVindicationRecordsFrame::TRowKey>
TInterestNoteRecordsFrame::SortKey(std::size_t entry, const TObject& object) const
{
    // The cast is unchecked, so the object must be a row of this frame's own list.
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
        // Statutory interest has no single rate to compare, so the row gets no key.
        if (mode == Gxdataspace::InterestModeStatutory)
            return std::nullopt;
        // Outside the row rate mode the note's rate serves every row. At a note rate of 0.07 all
        // keys are 0.07, and the rate puts no row before another.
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
