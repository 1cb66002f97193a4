/*
 * Starts a sale header on the current day and, unless it is light, gives it payment terms of its
 * own.
 */
#include "shared/datamodel/sales/SaleDocumentData.h"

#include "shared/datamodel/documents/PaymentTerms.h"
#include "shared/foundation/dates/DateUtils.h"

#include <cmath>

namespace Gxdataspace {

TSaleDocumentData::TSaleDocumentData(Datacore::TBasicDataObject* owner, std::uint16_t linkColumn, bool light,
                                     bool referential)
    : TTableObject(owner, linkColumn, light, referential)
{
    // Now() carries the time of day as a fraction; floor leaves the whole day.
    const Velmocommons::TDateTime today = std::floor(Velmocommons::Now());
    Prop<"date_of_sale">().SetValue(today);
    Prop<"date_of_sale_end">().SetValue(today);
    if (!light)
        m_paymentTerms = new TPaymentTerms(this, ColumnId<"payment_terms">());
}

} // namespace Gxdataspace
