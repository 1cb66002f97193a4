#pragma once

// The payment level of a payment document (tb_paymentdocumentdata), held on 792: who pays, who is
// paid and how much, each with a switch that takes the value live from the invoice the document
// belongs to instead. Not thread-safe.

#include "shared/datamodel/core/TableObject.h"

namespace Gxdataspace {

inline constexpr TColumn PaymentDocumentDataColumns[] = {
    {782, "remitter", TColumnKind::Text},
    {783, "remitter_from_parent", TColumnKind::Boolean},
    {784, "recipient", TColumnKind::Text},
    {785, "recipient_from_parent", TColumnKind::Boolean},
    {786, "amount", TColumnKind::Currency},
    {787, "amount_from_parent", TColumnKind::Boolean, "1"},
};

class TPaymentDocumentData : public TTableObject<49, PaymentDocumentDataColumns>
{
public:
    using TTableObject::TTableObject;
};

} // namespace Gxdataspace
