#pragma once

// The rows of an RR invoice (items TRRInvoiceRecord, listed by query 43), owned by the invoice's
// data level on the rows' invoice column. Not thread-safe, like every data object.

#include "shared/datamodel/invoices/RegularInvoiceRecordsListBase.h"
#include "shared/datamodel/rrinvoices/RRInvoiceRecord.h"

namespace Gxdataspace {

class TRRInvoiceRecordsList : public TRegularInvoiceRecordsListBase
{
public:
    static constexpr std::uint32_t QueryId = 43;

    explicit TRRInvoiceRecordsList(Datacore::TBasicDataObject* owner = nullptr,
                                   std::uint16_t linkColumn = TRRInvoiceRecord::ColumnId<"invoice">())
        : TRegularInvoiceRecordsListBase(TRRInvoiceRecord::TypeId, owner, linkColumn, QueryId)
    {
    }

    TRRInvoiceRecord* AddNew() override
    {
        return dynamic_cast<TRRInvoiceRecord*>(TBasicObjectList::AddNew());
    }
    // Null outside an RR invoice.
    virtual TRRInvoice* GetInvoice() const;
};

} // namespace Gxdataspace
