#include "datamodel/payments/PaymentsListBase.h"

namespace Gxdataspace {

Velmocommons::Currency TPaymentsListBase::GetPaidAmount() const
{
    Velmocommons::Currency paid;
    for (int i = 0; const TPayment* payment = GetVisibleItem(i); ++i)
        paid += payment->Prop<"amount">().GetValue();
    return paid;
}

} // namespace Gxdataspace
