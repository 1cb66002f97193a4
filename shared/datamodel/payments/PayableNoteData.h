#pragma once

// The data level of a note that is paid like an invoice (interest notes, accounting notes): its
// payment terms on the payment_terms column, its rows on RecordsLink and the payments made for it
// on 1192 with the parent type 1193 (none of the three in a light object). Table holds the level's
// own columns, among them payment_terms. Not thread-safe.

#include "shared/datamodel/core/TableObject.h"
#include "shared/datamodel/documents/PaymentTerms.h"
#include "shared/datamodel/payments/Payment.h"

namespace Gxdataspace {

template <std::uint16_t Id, const auto& Table, typename RecordsList, std::uint16_t RecordsLink, typename PaymentsList>
class TPayableNoteData : public TTableObject<Id, Table>
{
public:
    explicit TPayableNoteData(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                              bool light = false, bool referential = false)
        : TTableObject<Id, Table>(owner, linkColumn, light, referential)
    {
        if (light)
            return;
        m_paymentTerms = new TPaymentTerms(this, this->template ColumnId<"payment_terms">());
        m_records = new RecordsList(this, RecordsLink);
        m_payments =
            new PaymentsList(this, TPayment::ColumnId<"document_id">(), TPayment::ColumnId<"document_type">());
    }

    // Null in a light object.
    TPaymentTerms* GetPaymentTerms() const { return m_paymentTerms; }
    RecordsList* GetRecords() const { return m_records; }
    PaymentsList* GetPayments() const { return m_payments; }

private:
    // Owned by the data object core as sub-objects.
    TPaymentTerms* m_paymentTerms = nullptr;
    RecordsList* m_records = nullptr;
    PaymentsList* m_payments = nullptr;
};

} // namespace Gxdataspace
