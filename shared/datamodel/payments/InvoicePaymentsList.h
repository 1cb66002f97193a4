#pragma once

// The payments of an invoice, held by its TBasicInvoiceData on 1192 with the parent type 1193: what
// is still due is the invoice's amount due in its own currency, in the form its payments take
// (TBasicInvoice::GetPaymentsAmountDue), less what was paid. The list must sit in an invoice's data
// level. Not thread-safe.

#include "shared/datamodel/payments/PaymentsListBase.h"

namespace Gxdataspace {

class TBasicInvoice;

class TInvoicePaymentsList : public TPaymentsListBase
{
public:
    using TPaymentsListBase::TPaymentsListBase;

    Velmocommons::Currency GetAmountDue() const override;
    TBasicDocument* GetDocument() const override;
    // The invoice that owns the data level; null when that is no invoice.
    virtual TBasicInvoice* GetInvoice() const;
};

} // namespace Gxdataspace
