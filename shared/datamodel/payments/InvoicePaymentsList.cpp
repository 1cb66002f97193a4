#include "datamodel/payments/InvoicePaymentsList.h"

#include "datamodel/documents/BasicInvoice.h"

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
    return dynamic_cast<TBasicInvoice*>(GetOwner()->GetOwner());
}

} // namespace Gxdataspace
