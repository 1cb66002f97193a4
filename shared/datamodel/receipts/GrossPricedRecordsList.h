#pragma once

// The rows of a document that shows gross amounts only (receipts and margin invoices) and their
// totals; rows marked deleted take no part. TGrossPricedRecordsListOf gives the typed access of one
// row class. Amounts are exact decimal; EConvertError when a sum leaves the range of money.
// Not thread-safe, like every data object.

#include "shared/datamodel/receipts/GrossPricedRecord.h"
#include "shared/datamodel/stockrecords/StockManagingRecordsListBase.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Gxdataspace {

class TGrossPricedRecordsList : public TStockManagingRecordsListBase
{
public:
    // Every active row's product takes the price list's prices; one that named no given price
    // becomes priced by gross.
    void ApplyPriceList(const TPriceList& priceList) override;

    virtual Velmocommons::Currency GetGrossTotal() const;
    virtual Velmocommons::Currency GetConvertedGrossTotal() const;
    // Every active row complete; true for an empty list.
    virtual bool AreAllRecordsComplete() const;
    // The active rows' product names in row order, the list emptied first; with unique each name once.
    void ListProductNames(std::vector<std::string>& names, bool unique) const;

    // Item i, deleted ones included; null when it is no row.
    TGrossPricedRecord* GetGrossRecord(int index) const;
    // Calls visit for every row not marked deleted, in list order.
    template <typename Visit> void ForEachActiveRecord(Visit visit) const
    {
        for (int i = 0; i < GetItemCount(); ++i)
            if (TGrossPricedRecord* record = GetGrossRecord(i); record != nullptr && record->IsNotDeleted())
                visit(*record);
    }

protected:
    TGrossPricedRecordsList(std::uint16_t itemType, Datacore::TBasicDataObject* owner,
                            std::uint16_t linkColumn, std::uint32_t queryId);
};

template <typename Row> class TGrossPricedRecordsListOf : public TGrossPricedRecordsList
{
public:
    Row* AddNew() override { return dynamic_cast<Row*>(TBasicObjectList::AddNew()); }
    // Item i, deleted ones included; null out of range.
    virtual Row* GetRecord(int index) const { return dynamic_cast<Row*>(GetGrossRecord(index)); }
    // The i-th item not marked deleted; null when there are fewer.
    virtual Row* GetActiveRecord(int index) const
    {
        for (int i = 0; i < GetItemCount(); ++i)
            if (Row* row = GetRecord(i); row != nullptr && row->IsNotDeleted() && index-- == 0)
                return row;
        return nullptr;
    }

protected:
    TGrossPricedRecordsListOf(Datacore::TBasicDataObject* owner, std::uint16_t linkColumn,
                              std::uint32_t queryId)
        : TGrossPricedRecordsList(Row::TypeId, owner, linkColumn, queryId)
    {
    }
};

} // namespace Gxdataspace
