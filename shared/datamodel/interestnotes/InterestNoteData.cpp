/*
 * Creates the parts of an interest note's data level, none of them when it is light.
 */
#include "datamodel/interestnotes/InterestNoteData.h"

namespace Gxdataspace {

TInterestNoteData::TInterestNoteData(Datacore::TBasicDataObject* owner, std::uint16_t linkColumn, bool light,
                                     bool referential)
    : TTableObject(owner, linkColumn, light, referential)
{
    if (light)
        return;
    m_paymentTerms = new TPaymentTerms(this, ColumnId<"payment_terms">());
    m_records = new TInterestNoteRecordsList(this, TInterestNoteRecord::ColumnId<"interest_note">());
    // Payments are tied to their document by two columns, its id and its type, whereas the records
    // need one.
    m_payments = new TInterestNotePaymentsList(this, TPayment::ColumnId<"document_id">(),
                                               TPayment::ColumnId<"document_type">());
}

} // namespace Gxdataspace
