/*
 * Creates an interest note and its data level, and answers questions about records, terms and
 * payments by passing them on to that level. The missing-data flags combine the shared check of
 * the parties with whether the records have document numbers.
 */
#include "shared/datamodel/interestnotes/InterestNote.h"

namespace Gxdataspace {

// The header and the vindication data exist even in a light note.
TInterestNote::TInterestNote(Datacore::TBasicDataObject* owner, std::uint16_t linkColumn, bool light,
                             bool referential)
    : TTableDataObject(owner, linkColumn, false, referential)
{
    m_typeId = TypeId;
    if (light)
        return;
    m_noteData = new TInterestNoteData(this, ColumnId<"interest_note_data">());
    auto& kind = Header<"document_type">();
    kind.SetValue(KindInterestNote);
    kind.onChanging = Datacore::TChangeHandler<std::uint32_t>::Bind<&TInterestNote::CheckDocumentType>(*this);
}

std::uint32_t TInterestNote::GetMissingDataFlags() const
{
    return PartiesAndRecordsMissingDataFlags(*this, GetRecords()->AllRecordsHaveDocumentNumbers());
}

bool TInterestNote::HasDocumentRecords() const
{
    return GetRecords()->HasDocumentRecords();
}

void TInterestNote::CheckDocumentType(std::uint32_t& kind)
{
    // The new value arrives by reference, so writing the current kind back into it cancels the
    // change without an error.
    if (kind != KindInterestNote)
        kind = Header<"document_type">().GetValue();
}

// Like the two getters below, it needs a note that was not created light.
TInterestNoteRecordsList* TInterestNote::GetRecords() const
{
    return m_noteData->GetRecords();
}

TPaymentTerms* TInterestNote::GetPaymentTerms() const
{
    return m_noteData->GetPaymentTerms();
}

TInterestNotePaymentsList* TInterestNote::GetPayments() const
{
    return m_noteData->GetPayments();
}

} // namespace Gxdataspace
