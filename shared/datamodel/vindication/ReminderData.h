#pragma once

// The reminder's own data level (tb_reminderdata), held on 1272: when the appointed period starts,
// the appointed date on 1252 and the overdue invoices on 1230 (neither in a light object).
// Not thread-safe.

#include "shared/datamodel/vindication/AppointedDate.h"
#include "shared/datamodel/vindication/ReminderRecordsList.h"

namespace Gxdataspace {

inline constexpr TColumn ReminderDataColumns[] = {
    {1252, "appointed_date", TColumnKind::UnsignedInteger},
    // 1 the appointed period runs from the date of issue, 2 from the day the addressee receives it.
    {1253, "requested_payment_date_mode", TColumnKind::UnsignedInteger, "1", "GX200ORV12"},
};

class TReminderData : public TTableObject<62, ReminderDataColumns>
{
public:
    explicit TReminderData(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                           bool light = false, bool referential = false);

    // Null in a light object.
    TAppointedDate* GetAppointedDate() const { return m_appointedDate; }
    TReminderRecordsList* GetRecords() const { return m_records; }

private:
    // Owned by the data object core as sub-objects.
    TAppointedDate* m_appointedDate = nullptr;
    TReminderRecordsList* m_records = nullptr;
};

} // namespace Gxdataspace
