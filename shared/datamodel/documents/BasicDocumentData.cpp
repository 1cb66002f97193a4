/*
 * Sets up a document header: today's dates for every object, then the parties and their lists for
 * a full one. Each sub-object gets this header as owner and the column that links the two.
 */
#include "shared/datamodel/documents/BasicDocumentData.h"

#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/parties/ThirdPartiesList.h"
#include "shared/foundation/dates/DateUtils.h"

#include <cmath>

namespace Gxdataspace {

TBasicDocumentData::TBasicDocumentData(Datacore::TBasicDataObject* owner, std::uint16_t linkColumn, bool light,
                                       bool referential)
    : TTableDataObject(TypeId, owner, linkColumn, referential)
{
    // The whole part of a date-time is the day, so rounding down drops the time.
    const Velmocommons::TDateTime today = std::floor(Velmocommons::Now());
    Prop<"date_of_issue">().SetValue(today);
    Prop<"duplicate_date">().SetValue(today);
    if (light)
        return;
    // A single party is linked by a column of this header, a list by columns of its items.
    m_issuer = new TCustomer(this, ColumnId<"issuer">());
    m_recipient = new TCustomer(this, ColumnId<"recipient">());
    m_actualIssuers = new TActualIssuersList(this, TActualIssuer::ColumnId<"document_id">());
    // These items store the parent's type beside its id, so both columns are passed.
    m_thirdParties =
        new TThirdPartiesList(this, TThirdParty::ColumnId<"parent_id">(), TThirdParty::ColumnId<"parent_type">());
    m_authorizedParties = new TAuthorizedPartiesList(this, TAuthorizedParty::ColumnId<"parent_id">(),
                                                     TAuthorizedParty::ColumnId<"parent_type">());
}

} // namespace Gxdataspace
