#pragma once

// The accounting note's own data level (tb_accountingnotedata), held on 1472: its payment terms
// on 1452, its rows on 1505 and the payments made for it on 1192 (none of the three in a light
// object). Not thread-safe.

#include "datamodel/accounting/AccountingNotePaymentsList.h"
#include "datamodel/accounting/AccountingNoteRecordsList.h"
#include "datamodel/documents/PaymentTerms.h"

namespace Gxdataspace {

inline constexpr TColumn AccountingNoteDataColumns[] = {
    {1452, "payment_terms", TColumnKind::UnsignedInteger},
    // The note keeps a record of the payments made for it.
    {1453, "store_payment_information", TColumnKind::Boolean},
};

class TAccountingNoteData : public TTableObject<71, AccountingNoteDataColumns>
{
public:
    explicit TAccountingNoteData(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                                 bool light = false, bool referential = false);

    // Null in a light object.
    TPaymentTerms* GetPaymentTerms() const { return m_paymentTerms; }
    TAccountingNoteRecordsList* GetRecords() const { return m_records; }
    TAccountingNotePaymentsList* GetPayments() const { return m_payments; }

private:
    // Owned by the data object core as sub-objects.
    TPaymentTerms* m_paymentTerms = nullptr;
    TAccountingNoteRecordsList* m_records = nullptr;
    TAccountingNotePaymentsList* m_payments = nullptr;
};

} // namespace Gxdataspace
