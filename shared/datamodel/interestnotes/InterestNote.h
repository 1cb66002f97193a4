#pragma once

// An interest note (kind 16, "Nota odsetkowa"), type 66: the late-payment interest on invoices
// paid after their due date, with its own payment terms and payments. Its kind never changes. A
// light note still has its header and vindication data, but no data level of its own.
// Not thread-safe.

#include "shared/datamodel/interestnotes/InterestNoteData.h"
#include "shared/datamodel/vindication/VindicationDocument.h"

namespace Gxdataspace {

inline constexpr TColumn InterestNoteColumns[] = {
    {1362, "interest_note_data", TColumnKind::UnsignedInteger},
};

class TInterestNote : public TTableDataObject<InterestNoteColumns, TVindicationDocument>
{
public:
    static constexpr std::uint16_t TypeId = 66;

    explicit TInterestNote(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                           bool light = false, bool referential = false);

    std::uint32_t GetMissingDataFlags() const override;
    bool HasDocumentRecords() const override;

    // Null in a light note.
    TInterestNoteData* GetInterestNoteData() const { return m_noteData; }
    // The change handler of the kind: anything but 16 keeps the current kind.
    virtual void CheckDocumentType(std::uint32_t& kind);
    virtual TInterestNoteRecordsList* GetRecords() const;
    virtual TPaymentTerms* GetPaymentTerms() const;
    virtual TInterestNotePaymentsList* GetPayments() const;

private:
    // Owned by the data object core as a sub-object.
    TInterestNoteData* m_noteData = nullptr;
};

} // namespace Gxdataspace
