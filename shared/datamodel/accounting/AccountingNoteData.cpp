/*
 * Makes the three parts of a note's data level, each with this object as owner and the columns
 * that link it: the terms by one, the rows by one, the payments by two.
 */
#include "datamodel/accounting/AccountingNoteData.h"

namespace Gxdataspace {

TAccountingNoteData::TAccountingNoteData(Datacore::TBasicDataObject* owner, std::uint16_t linkColumn, bool light,
                                         bool referential)
    : TTableObject(owner, linkColumn, light, referential)
{
    if (light)
        return;
    m_paymentTerms = new TPaymentTerms(this, ColumnId<"payment_terms">());
    m_records = new TAccountingNoteRecordsList(this, TAccountingNoteRecord::ColumnId<"note">());
    // A payment names its parent by document id and document type together, so both columns are
    // passed.
    m_payments = new TAccountingNotePaymentsList(this, TPayment::ColumnId<"document_id">(),
                                                 TPayment::ColumnId<"document_type">());
}

} // namespace Gxdataspace
