#pragma once

// The rows of a VAT invoice (items TRegInvoiceRecord, listed by query 20), owned by the invoice's
// data level on the rows' invoice column. Single-threaded like every data object.

#include "shared/datamodel/invoices/RegInvoiceRecord.h"
#include "shared/datamodel/invoices/RegularInvoiceRecordsListBase.h"

namespace Gxdataspace {

class TRegularInvoice;

class TRegularInvoiceRecordsList : public TRegularInvoiceRecordsListBase
{
public:
    static constexpr std::uint32_t QueryId = 20;

    explicit TRegularInvoiceRecordsList(Datacore::TBasicDataObject* owner = nullptr,
                                        std::uint16_t linkColumn = TRegInvoiceRecord::ColumnId<"invoice">())
        : TRegularInvoiceRecordsListBase(TRegInvoiceRecord::TypeId, owner, linkColumn, QueryId)
    {
        SetItemMaker(&Datacore::NewObjectOf<TRegInvoiceRecord>);
    }

    TRegInvoiceRecord* AddNew() override { return dynamic_cast<TRegInvoiceRecord*>(TBasicObjectList::AddNew()); }
    // The VAT invoice the list belongs to; null outside one.
    virtual TRegularInvoice* GetInvoice() const;
};

} // namespace Gxdataspace
