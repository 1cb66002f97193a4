#pragma once

// The own data level of a receipt (tb_receiptdata): no columns, only the receipt's rows, which it
// owns on the rows' receipt column (none in a light object). Not thread-safe, like every data object.

#include "shared/datamodel/receipts/ReceiptRecordsList.h"

#include <cstdint>

namespace Gxdataspace {

class TReceiptData : public Datacore::TBasicDataObject
{
public:
    static constexpr std::uint16_t TypeId = 33;

    explicit TReceiptData(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                          bool light = false, bool referential = false)
        : TBasicDataObject(TypeId, owner, linkColumn, referential)
    {
        if (!light)
            m_records = new TReceiptRecordsList(this);
    }

    // Null in a light object.
    TReceiptRecordsList* GetRecords() const { return m_records; }

private:
    // Owned by the data object core as a sub-object.
    TReceiptRecordsList* m_records = nullptr;
};

} // namespace Gxdataspace
