#include "datamodel/payments/Payment.h"

#include "foundation/dates/DateUtils.h"

#include <cmath>

namespace Gxdataspace {

TPayment::TPayment(Datacore::TBasicDataObject* owner, std::uint16_t linkColumn, bool light, bool referential)
    : TTableObject(owner, linkColumn, light, referential)
{
    Prop<"date">().SetValue(std::floor(Velmocommons::Now()));
}

} // namespace Gxdataspace
