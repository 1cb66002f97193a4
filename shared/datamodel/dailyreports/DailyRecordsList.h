#pragma once

// The rows of a daily report (items TDailyRecord, listed by query 42), owned by the report's data
// level on the rows' invoice column; their totals follow the report's calculation mode.
// Single-threaded like every data object.

#include "shared/datamodel/dailyreports/DailyRecord.h"
#include "shared/datamodel/invoices/RegularInvoiceRecordsListBase.h"

namespace Gxdataspace {

class TDailyRecordsList : public TRegularInvoiceRecordsListBase
{
public:
    static constexpr std::uint32_t QueryId = 42;

    explicit TDailyRecordsList(Datacore::TBasicDataObject* owner = nullptr,
                               std::uint16_t linkColumn = TDailyRecord::ColumnId<"invoice">())
        : TRegularInvoiceRecordsListBase(TDailyRecord::TypeId, owner, linkColumn, QueryId)
    {
    }

    TDailyRecord* AddNew() override { return dynamic_cast<TDailyRecord*>(TBasicObjectList::AddNew()); }
    // The report the list belongs to; null outside one.
    virtual TDailyReport* GetDailyReport() const;
};

} // namespace Gxdataspace
