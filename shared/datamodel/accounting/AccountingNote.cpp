/*
 * Implements an accounting note whose document type is fixed and whose records, payment terms and
 * payments live in a separate note data object. The getters pass straight through to that object,
 * which the constructor creates in light mode too.
 */
#include "shared/datamodel/accounting/AccountingNote.h"

#include "shared/datamodel/documents/OtherCurrencyAmount.h"
#include "shared/datamodel/vindication/VindicationDocument.h"

namespace Gxdataspace {

TAccountingNote::TAccountingNote(Datacore::TBasicDataObject* owner, std::uint16_t linkColumn, bool light,
                                 bool referential)
    : TTableDataObject(owner, linkColumn, light, referential),
      m_noteData(new TAccountingNoteData(this, ColumnId<"accounting_note_data">()))
{
    m_typeId = TypeId;
    if (light)
        return;
    auto& kind = Header<"document_type">();
    // Set before the handler is bound, so this first assignment does not go through it. A light
    // note returns earlier and gets neither.
    kind.SetValue(KindAccountingNote);
    kind.onChanging = Datacore::TChangeHandler<std::uint32_t>::Bind<&TAccountingNote::CheckDocumentType>(*this);
}

std::uint32_t TAccountingNote::GetMissingDataFlags() const
{
    return PartiesAndRecordsMissingDataFlags(*this, GetRecords()->AllRecordsHaveTitles());
}

void TAccountingNote::CheckDocumentType(std::uint32_t& kind)
{
    // Overwrites the proposed value through the reference, so any other kind becomes
    // KindAccountingNote.
    kind = KindAccountingNote;
}

TAccountingNoteRecordsList* TAccountingNote::GetRecords() const
{
    return m_noteData->GetRecords();
}

TPaymentTerms* TAccountingNote::GetPaymentTerms() const
{
    return m_noteData->GetPaymentTerms();
}

TAccountingNotePaymentsList* TAccountingNote::GetPayments() const
{
    return m_noteData->GetPayments();
}

Velmocommons::Currency TAccountingNote::ConvertedAmount(Velmocommons::Currency amount) const
{
    return IsRecalculatedBetweenCurrencies() ? AmountInOtherCurrency(amount, *GetBasicDocumentData()) : amount;
}

} // namespace Gxdataspace
