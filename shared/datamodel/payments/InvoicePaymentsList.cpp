/*
 * Finds a payments list's invoice through its owners and computes the amount still due as the
 * invoice's payments amount due less what was paid; needs an owning invoice.
 */
#include "shared/datamodel/payments/InvoicePaymentsList.h"

#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/payments/OwnerWalk.h"

namespace Gxdataspace {

Velmocommons::Currency TInvoicePaymentsList::GetAmountDue() const
{
    return GetInvoice()->GetPaymentsAmountDue() - GetPaidAmount();
}

TBasicDocument* TInvoicePaymentsList::GetDocument() const
{
    return GetInvoice();
}

TBasicInvoice* TInvoicePaymentsList::GetInvoice() const
{
    return OwnerAt<TBasicInvoice>(*this, 2);
}

} // namespace Gxdataspace
