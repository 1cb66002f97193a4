#pragma once

// The interest note's own data level (tb_interestnotedata), held on 1362: its payment terms on
// 1342, its late-payment rows on 1320 and the payments made for it on 1192 (none of the three in a
// light object). Not thread-safe.

#include "datamodel/documents/PaymentTerms.h"
#include "datamodel/interestnotes/InterestNotePaymentsList.h"
#include "datamodel/interestnotes/InterestNoteRecordsList.h"

namespace Gxdataspace {

inline constexpr TColumn InterestNoteDataColumns[] = {
    {1342, "payment_terms", TColumnKind::UnsignedInteger},
    // The note keeps a record of the payments made for it.
    {1343, "store_payment_information", TColumnKind::Boolean, "", "GX200ORV12"},
};

class TInterestNoteData : public TTableObject<65, InterestNoteDataColumns>
{
public:
    explicit TInterestNoteData(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                               bool light = false, bool referential = false);

    // Null in a light object.
    TPaymentTerms* GetPaymentTerms() const { return m_paymentTerms; }
    TInterestNoteRecordsList* GetRecords() const { return m_records; }
    TInterestNotePaymentsList* GetPayments() const { return m_payments; }

private:
    // Owned by the data object core as sub-objects.
    TPaymentTerms* m_paymentTerms = nullptr;
    TInterestNoteRecordsList* m_records = nullptr;
    TInterestNotePaymentsList* m_payments = nullptr;
};

} // namespace Gxdataspace
