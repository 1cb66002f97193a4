/*
 * Adds up the amounts of the payments not marked deleted; an empty list gives zero.
 */
#include "shared/datamodel/payments/PaymentsListBase.h"

#include "shared/datamodel/payments/ActiveItemsSum.h"

namespace Gxdataspace {

Velmocommons::Currency TPaymentsListBase::GetPaidAmount() const
{
    return SumOverActiveItems(*this, [](const TPayment& payment) { return payment.Prop<"amount">().GetValue(); });
}

} // namespace Gxdataspace
