#pragma once

// An accounting note (kind 17, "Nota księgowa"), type 72: titled debits and credits that are not
// sales, its balance (debits less credits) shown also in the note's other currency, with payment
// terms and its own payments. Its kind is always 17. A light note has no header but still has its
// data level with terms, rows and payments. Not thread-safe.

#include "shared/datamodel/accounting/AccountingNoteData.h"
#include "shared/datamodel/documents/BasicDocument.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"

namespace Gxdataspace {

inline constexpr std::uint32_t KindAccountingNote = Protocol::Code(Protocol::TDocumentKind::AccountingNote);

inline constexpr TColumn AccountingNoteColumns[] = {
    {1472, "accounting_note_data", TColumnKind::UnsignedInteger},
};

class TAccountingNote : public TTableDataObject<AccountingNoteColumns, TBasicDocument>
{
public:
    static constexpr std::uint16_t TypeId = 72;

    explicit TAccountingNote(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                             bool light = false, bool referential = false);

    std::uint32_t GetMissingDataFlags() const override;

    TAccountingNoteData* GetAccountingNoteData() const { return m_noteData; }
    // The change handler of the kind: every value becomes 17.
    virtual void CheckDocumentType(std::uint32_t& kind);
    virtual TAccountingNoteRecordsList* GetRecords() const;
    virtual TPaymentTerms* GetPaymentTerms() const;
    virtual TAccountingNotePaymentsList* GetPayments() const;

    // An amount of the note in its other currency when it recalculates between currencies (a note
    // in a foreign currency gives zloty, one in zloty the recalculation currency), else unchanged.
    Velmocommons::Currency ConvertedAmount(Velmocommons::Currency amount) const;

private:
    // Owned by the data object core as a sub-object; made even in a light note.
    TAccountingNoteData* m_noteData;
};

} // namespace Gxdataspace
