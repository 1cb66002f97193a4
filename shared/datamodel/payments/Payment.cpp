/*
 * Dates a new payment with the current day and finds its document by climbing the owner chain.
 */
#include "shared/datamodel/payments/Payment.h"

#include "shared/datamodel/documents/BasicDocument.h"
#include "shared/datamodel/payments/OwnerWalk.h"
#include "shared/foundation/dates/DateUtils.h"

#include <cmath>

namespace Gxdataspace {

TPayment::TPayment(Datacore::TBasicDataObject* owner, std::uint16_t linkColumn, bool light, bool referential)
    : TTableObject(owner, linkColumn, light, referential)
{
    // Floor drops the time of day; light and referential payments are dated too.
    Prop<"date">().SetValue(std::floor(Velmocommons::Now()));
}

TBasicDocument* TPayment::GetDocument() const
{
    return OwnerAt<TBasicDocument>(*this, 3);
}

} // namespace Gxdataspace
