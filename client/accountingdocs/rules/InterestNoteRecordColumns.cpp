/*
 * Declares the table of late payments on an interest note and the menu that sorts it. Cells are
 * either bound to a row's property, computed from the row, or typed through helpers shared with
 * the other vindication records. The sort menu is driven by one entry list: a position in that
 * list leads to a key, and the key decides whether the entry is offered, whether it compares as
 * text and which value it takes from a row.
 */
#include "client/accountingdocs/rules/InterestNoteRecordColumns.h"

#include "client/accountingdocs/rules/PaymentEntryRules.h"
#include "client/accountingdocs/rules/VindicationRecordCells.h"
#include "shared/datamodel/interestnotes/InterestNote.h"
#include "shared/datamodel/interestnotes/InterestNoteRecord.h"

namespace Clientaccountingdocs {

namespace {

using Clientcommons::TCellAlignment;
using Clientcommons::TCellEditor;
using Clientcommons::TItemButton;
using Clientcommons::TItemButtonKind;
using Clientcommons::TItemColumn;
using Clientcommons::TItemsFrameSpec;
using Clientcommons::TRowCells;
using Clientcommons::TRowShading;
using Gxdataspace::TInterestNoteRecord;
using NoteCells = TRowCells<TInterestNoteRecord>;

std::string NoteDelayText(const TInterestNoteRecord& record)
{
    return std::to_string(record.GetDaysLate());
}

// The rate of a row is read only in the mode of a rate per row.
bool TakeNoteRate(TInterestNoteRecord& record, const std::string& typed)
{
    // The last argument tells TakeRate whether this row's mode lets a typed rate count; the mode
    // is looked up at each take, so a changed mode applies to the next cell taken.
    return TakeRate(record, typed, InterestModeOf(record) == Gxdataspace::InterestModeRowRate);
}

// The table's shares moved towards the amounts and the delay, so that every title shows whole.
const TItemColumn NoteColumns[] = {
    {"", {}, TCellEditor::Check, 0.04, TCellAlignment::Centre},
    {"SEQNO_COL",
     NoteCells::Typed<&NumberText<TInterestNoteRecord>, &TakeNumber<TInterestNoteRecord>,
                      &NumberTypable<TInterestNoteRecord>>(),
     TCellEditor::Text, 0.12, TCellAlignment::Centre},
    {"DATE_COL", NoteCells::Date<"document_date">(), TCellEditor::Date, 0.12, TCellAlignment::Centre},
    {"AMOUNT_COL", NoteCells::Property<"amount", &RecordAmountText, &ReadTypedAmount>(), TCellEditor::Text,
     0.14, TCellAlignment::Right},
    {"PAYMENTMATURITY_COL", NoteCells::Date<"payment_maturity">(), TCellEditor::Date, 0.13,
     TCellAlignment::Centre},
    {"PAYMENTDATE_COL", NoteCells::Date<"payment_date">(), TCellEditor::Date, 0.13, TCellAlignment::Centre},
    {"DELAY_COL", NoteCells::Computed<&NoteDelayText>(), TCellEditor::None, 0.08, TCellAlignment::Centre},
    {"INTERESTRATE_COL",
     NoteCells::Typed<&RateText<TInterestNoteRecord>, &TakeNoteRate, &RateTypable<TInterestNoteRecord>>(),
     TCellEditor::Text, 0.11, TCellAlignment::Centre},
    {"INTERESTAMOUNT_COL", NoteCells::Computed<&InterestText<TInterestNoteRecord>>(), TCellEditor::None, 0.13,
     TCellAlignment::Right},
};
// Ties the table to TInterestNoteColumnIndexes: the last index is 8, so nine columns are required.
// It catches a column added or dropped on one side only, but not two columns swapped, so the order
// has to be kept by hand.
static_assert(std::size(NoteColumns) == TInterestNoteColumnIndexes::interestAmount + 1);

// Sorting is an Own button here, unlike the accounting note's Sort kind, and the spec names no
// sort column; the choices come from InterestNoteSortMenu.
const TItemButton NoteButtons[] = {
    {TItemButtonKind::Pick},
    {TItemButtonKind::Add},
    {TItemButtonKind::Remarks, "BRemarks"},
    {TItemButtonKind::Own, "BSort"},
    {TItemButtonKind::Up, "BUp"},
    {TItemButtonKind::Down, "BDown"},
    {TItemButtonKind::Delete, "BDelete"},
    {TItemButtonKind::Stretch},
};

} // namespace

const TItemsFrameSpec& InterestNoteRecordsSpec()
{
    // NewRow runs ChargeDocumentRate for a new row, and the computed delay and interest columns
    // have no editor because they are derived from the row's other values.
    static const TItemsFrameSpec spec{.Name = "InterestNoteRecordsFrame",
                                      .Section = "INTERESTNOTERECORDSFRAME",
                                      .RowType = TInterestNoteRecord::TypeId,
                                      .Columns = NoteColumns,
                                      .Buttons = NoteButtons,
                                      .TakeEachCell = true,
                                      .Shading = TRowShading::StripedChecked,
                                      .NewRow = &ChargeDocumentRate<TInterestNoteRecord>};
    return spec;
}

const std::vector<TInterestSortEntry>& InterestNoteSortEntries()
{
    using K = TInterestSortKey;
    // The position of an entry is its identity for the menu callbacks below, which receive only
    // that number; entry 5, for example, is the delay. Reordering is harmless to them because they
    // look up the key each time.
    static const std::vector<TInterestSortEntry> entries{
        {"popDocumentSeqNo", K::Number},      {"popDocumentDate", K::Date},
        {"popPaidAmount", K::Amount},         {"popPaymentMaturity", K::Maturity},
        {"popPaymentDate", K::PaymentDate},   {"popDelay", K::Delay},
        {"popInterestRate", K::InterestRate}, {"popInterestAmount", K::InterestAmount},
    };
    return entries;
}

bool InterestNoteSortEnabled(TInterestSortKey key, std::uint32_t interestMode)
{
    // In the statutory mode the rate is not offered as a sort key; the other keys are offered in
    // every mode.
    return key != TInterestSortKey::InterestRate || interestMode != Gxdataspace::InterestModeStatutory;
}

namespace {

TInterestSortKey NoteKeyOfEntry(std::size_t entry)
{
    // The index is not range-checked, so it must be a position within InterestNoteSortEntries.
    return InterestNoteSortEntries()[entry].key;
}

bool NoteOffered(std::size_t entry, const Gxdataspace::TVindicationDocument& document)
{
    // The mode is read from the document on each call, so the answer follows a change of mode
    // although the menu itself is built once.
    return InterestNoteSortEnabled(NoteKeyOfEntry(entry),
                                   document.GetVindicationData()->Prop<"interest_mode">().GetValue());
}

bool NoteByText(std::size_t entry)
{
    // Invoice numbers are the one key held as text; the others are turned into numbers or come
    // from RateSortValue.
    return NoteKeyOfEntry(entry) == TInterestSortKey::Number;
}

std::optional<TRecordSortValue> NoteKey(std::size_t entry, const Datacore::TBasicDataObject& object)
{
    // The cast does no run-time check: the menu may be used only on lists whose rows are interest
    // note records.
    const auto& record = static_cast<const TInterestNoteRecord&>(object);
    switch (NoteKeyOfEntry(entry)) {
    case TInterestSortKey::Number:
        return TRecordSortValue{record.Prop<"document_seq_no">().GetValue()};
    case TInterestSortKey::Date:
        return SortNumber(record.Prop<"document_date">().GetValue());
    case TInterestSortKey::Amount:
        return SortNumber(record.Prop<"amount">().GetValue().ToDouble());
    case TInterestSortKey::Maturity:
        return SortNumber(record.Prop<"payment_maturity">().GetValue());
    case TInterestSortKey::PaymentDate:
        return SortNumber(record.Prop<"payment_date">().GetValue());
    case TInterestSortKey::Delay:
        // Delay and interest are asked of the record itself, as the computed cells do for the
        // delay, so sorting by delay agrees with the column shown.
        return SortNumber(record.GetDaysLate());
    case TInterestSortKey::InterestRate:
        return RateSortValue(record);
    case TInterestSortKey::InterestAmount:
        return SortNumber(record.GetInterest().ToDouble());
    }
    // Reached only for a value outside the enumeration, as the switch covers all its keys; a key
    // added later needs its own case.
    return std::nullopt;
}

} // namespace

const TRecordSortMenu& InterestNoteSortMenu()
{
    // Binds the entry list to the three callbacks once; they hold no state, so one menu serves all
    // documents.
    static const TRecordSortMenu menu =
        SortMenuOf(InterestNoteSortEntries(), &NoteOffered, &NoteByText, &NoteKey);
    return menu;
}

} // namespace Clientaccountingdocs
