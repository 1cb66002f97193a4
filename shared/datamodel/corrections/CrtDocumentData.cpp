/*
 * Gives a new corrected-invoice record its starting dates and, unless it is light, its two party
 * copies.
 */
#include "shared/datamodel/corrections/CrtDocumentData.h"

#include "shared/datamodel/parties/Customer.h"
#include "shared/foundation/dates/DateUtils.h"

#include <cmath>

namespace Gxdataspace {

TCrtDocumentData::TCrtDocumentData(Datacore::TBasicDataObject* owner, std::uint16_t linkColumn, bool light,
                                   bool referential)
    : TTableObject(owner, linkColumn, light, referential)
{
    // The clock is read once, so all three dates agree; floor drops the time of day, as 45000.75
    // becomes 45000.
    const Velmocommons::TDateTime today = std::floor(Velmocommons::Now());
    Prop<"ci_date_of_issue">().SetValue(today);
    Prop<"ci_date_of_sale">().SetValue(today);
    Prop<"ci_date_of_sale_end">().SetValue(today);
    if (light)
        return;
    m_seller = new TCustomer(this, ColumnId<"ci_seller">());
    m_purchaser = new TCustomer(this, ColumnId<"ci_purchaser">());
}

} // namespace Gxdataspace
