#pragma once

// Money received against a document (tb_payments): its day, amount, form and remarks. Invoices,
// interest notes and accounting notes keep their payments in a list on their data level, which
// writes its own id and type id into document_id and document_type. Not thread-safe.

#include "shared/datamodel/core/TableObject.h"

namespace Gxdataspace {

class TBasicDocument;

inline constexpr TColumn PaymentColumns[] = {
    {1192, "document_id", TColumnKind::UnsignedInteger},
    // The type id of the data level that holds the list: 22 invoice, 65 interest note, 71
    // accounting note.
    {1193, "document_type", TColumnKind::UnsignedInteger, "22", "GX200ORV12"},
    {1194, "date", TColumnKind::Date},
    {1195, "amount", TColumnKind::Currency},
    {1196, "remarks", TColumnKind::Text},
    // A payment form of the payment terms; 7 none.
    {1197, "payment_mode", TColumnKind::UnsignedInteger, "7", "GX400ORV25", "KV200ORV25"},
    // Reported with the invoice to KSeF.
    {1198, "on_invoice", TColumnKind::Boolean, "", "GX400ORV25", "KV200ORV25"},
    // An advance documented by an advance or final invoice.
    {1199, "downpayment", TColumnKind::Boolean, "", "GX400ORV25", "KV200ORV25"},
};

class TPayment : public TTableObject<59, PaymentColumns>
{
public:
    // A new payment is dated today.
    explicit TPayment(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                      bool light = false, bool referential = false);

    // The document whose data level holds the payment's list; null when there is none.
    virtual TBasicDocument* GetDocument() const;
};

} // namespace Gxdataspace
