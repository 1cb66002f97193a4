#pragma once

// The rows of a fiscal receipt (items TFiscalReceiptRecord, listed by query 92), owned by the
// receipt's data level on the rows' receipt column; always computed from the gross sums per rate
// (mode 2). Its product names are the fiscal names the device prints. Not thread-safe, like every
// data object.

#include "shared/datamodel/fiscalreceipts/FiscalReceiptRecord.h"
#include "shared/datamodel/invoices/RegularInvoiceRecordsListBase.h"

namespace Gxdataspace {

class TFiscalReceiptRecordsList : public TRegularInvoiceRecordsListBase
{
public:
    static constexpr std::uint32_t QueryId = 92;

    explicit TFiscalReceiptRecordsList(Datacore::TBasicDataObject* owner = nullptr,
                                       std::uint16_t linkColumn = TFiscalReceiptRecord::ColumnId<"receipt">())
        : TRegularInvoiceRecordsListBase(TFiscalReceiptRecord::TypeId, owner, linkColumn, QueryId)
    {
    }

    TFiscalReceiptRecord* AddNew() override
    {
        return dynamic_cast<TFiscalReceiptRecord*>(TBasicObjectList::AddNew());
    }
    // Always 2.
    unsigned GetCalculationMode() const override;
    // The active rows' fiscal names in row order, the list emptied first; with unique each name once.
    void ListProductNames(std::vector<std::string>& names, bool unique) const override;
    // The receipt the list belongs to; null outside one.
    virtual TFiscalReceipt* GetFiscalReceipt() const;
};

} // namespace Gxdataspace
