#include "datamodel/payments/InvoicePaymentsList.h"

#include "datamodel/documents/BasicInvoice.h"
#include "datamodel/payments/OwnerWalk.h"

namespace Gxdataspace {

Velmocommons::Currency TInvoicePaymentsList::GetAmountDue() const
{
    return GetInvoice()->GetSignedAmountDue() - GetPaidAmount();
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
