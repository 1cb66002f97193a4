#pragma once

// The own data level of a daily report (tb_dailyreportdata): the day of the sales, the print layout
// and the report's rows, which it owns on the rows' invoice column (none in a light object). Not
// thread-safe, like every data object.

#include "shared/datamodel/core/TableObject.h"
#include "shared/datamodel/dailyreports/DailyRecordsList.h"

namespace Gxdataspace {

inline constexpr TColumn DailyReportDataColumns[] = {
    {622, "date_of_sale", TColumnKind::Date},
    // 1 a detailed list, 2 the summary only.
    {623, "type", TColumnKind::UnsignedInteger, "1"},
};

class TDailyReportData : public TTableObject<39, DailyReportDataColumns>
{
public:
    // A new report sums up today's sales.
    explicit TDailyReportData(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                              bool light = false, bool referential = false);

    // Null in a light object.
    TDailyRecordsList* GetRecords() const { return m_records; }

private:
    // Owned by the data object core as a sub-object.
    TDailyRecordsList* m_records = nullptr;
};

} // namespace Gxdataspace
