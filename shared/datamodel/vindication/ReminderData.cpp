/*
 * Creates the appointed date and the invoice list as sub-objects, unless the object is light.
 */
#include "shared/datamodel/vindication/ReminderData.h"

namespace Gxdataspace {

TReminderData::TReminderData(Datacore::TBasicDataObject* owner, std::uint16_t linkColumn, bool light,
                             bool referential)
    : TTableObject(owner, linkColumn, light, referential)
{
    if (light)
        return;
    m_appointedDate = new TAppointedDate(this, ColumnId<"appointed_date">());
    // The link column belongs to the rows, which point back here; the appointed date hangs on this
    // table's own column.
    m_records = new TReminderRecordsList(this, TReminderRecord::ColumnId<"reminder">());
}

} // namespace Gxdataspace
