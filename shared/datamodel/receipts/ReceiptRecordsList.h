#pragma once

// The rows of a receipt (items TReceiptRecord, listed by query 37), owned by the receipt's data
// level on the rows' receipt column. Not thread-safe, like every data object.

#include "shared/datamodel/receipts/GrossPricedRecordsList.h"
#include "shared/datamodel/receipts/ReceiptRecord.h"

namespace Gxdataspace {

class TReceiptRecordsList : public TGrossPricedRecordsListOf<TReceiptRecord>
{
public:
    static constexpr std::uint32_t QueryId = 37;

    explicit TReceiptRecordsList(Datacore::TBasicDataObject* owner = nullptr,
                                 std::uint16_t linkColumn = TReceiptRecord::ColumnId<"receipt">())
        : TGrossPricedRecordsListOf(owner, linkColumn, QueryId)
    {
    }

    // The receipt the list belongs to; null outside one.
    virtual TReceipt* GetReceipt() const;
};

} // namespace Gxdataspace
