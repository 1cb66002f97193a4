#pragma once

// The own data level of a VAT invoice (tb_regularinvoicedata): no columns, only the invoice's rows,
// which it owns on the rows' invoice column (none in a light object). Not thread-safe, like every
// data object.

#include "shared/datamodel/invoices/RegularInvoiceRecordsList.h"

#include <cstdint>

namespace Gxdataspace {

class TRegularInvoiceData : public Datacore::TBasicDataObject
{
public:
    static constexpr std::uint16_t TypeId = 29;

    explicit TRegularInvoiceData(Datacore::TBasicDataObject* owner = nullptr, std::uint16_t linkColumn = 0,
                                 bool light = false, bool referential = false)
        : TBasicDataObject(TypeId, owner, linkColumn, referential)
    {
        if (!light)
            m_records = new TRegularInvoiceRecordsList(this);
    }

    // Null in a light object.
    TRegularInvoiceRecordsList* GetRecords() const { return m_records; }

private:
    // Owned by the data object core as a sub-object.
    TRegularInvoiceRecordsList* m_records = nullptr;
};

} // namespace Gxdataspace
