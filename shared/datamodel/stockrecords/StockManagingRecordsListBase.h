#pragma once

#include "shared/datacore/objects/BasicObjectList.h"
#include "shared/datamodel/products/StockAvailabilityOptions.h"
#include "shared/datamodel/stockrecords/StockManagingRecordBase.h"

#include <string>
#include <string_view>
#include <vector>

namespace Gxdataspace {

class TPriceList;

// The rows of a goods-moving document. The list operations send one request for all rows that are
// not deleted; a failed request, a row without a product or a reply of too few lines leaves every
// row as it was. GUI thread only.
class TStockManagingRecordsListBase : public Datacore::TBasicObjectList
{
public:
    // Also exchanges the rows' stock item ids, available quantities and shortage flags, which belong
    // to the products (the stock purchase prices stay where they were).
    void SwapItemValues(int a, int b) override;

    // Rows not deleted that have a stock item.
    virtual int CountStockRecords() const;
    // The item at an index of the whole list as a row; null when it is none.
    virtual TStockManagingRecordBase* GetRecordAt(int index) const;
    // List -> data object -> document; null where the chain is shorter.
    virtual Datacore::TBasicDataObject* GetDocument() const;
    // The look-ups go through the sender the caller hands in.
    virtual void RefreshStockInfo(const Datacore::TRequestSender& send, bool includeAvailability);
    virtual void RefreshStockInfoWithOptions(const Datacore::TRequestSender& send,
                                             const TStockAvailabilityOptions& options);
    virtual void RefreshFiscalData(const Datacore::TRequestSender& send, bool updateVatRates);
    // The stock check: the available quantity of a stock item is consumed by its rows in list order.
    // Rows taking part get their shortage flag; with clamp a short row's quantity becomes what was
    // left. True when every row taking part is covered.
    virtual bool CheckStockQuantities(bool clamp, bool selectedOnly);
    virtual bool AllProductsFiscal() const;
    // Every row not deleted has a product with a name and a unit (true for no rows).
    bool AllProductsComplete() const;
    virtual bool HasNegativeQuantity() const;
    virtual bool HasStockRecordWithoutQuantity() const;
    virtual void ApplyPriceList(const TPriceList& priceList);
    // The first row not deleted whose product name equals the name, both trimmed and lower-cased.
    virtual TStockManagingRecordBase* FindRecordByProductName(std::string_view name) const;
    virtual bool HasNewMeansOfTransport() const;
    virtual bool HasNmtAccompanyingDocument() const;

protected:
    using TBasicObjectList::TBasicObjectList;

    // The rows not deleted, in list order.
    std::vector<TStockManagingRecordBase*> LiveRecords() const;
    // Their product names; false when a row has no product.
    static bool CollectNames(const std::vector<TStockManagingRecordBase*>& rows, std::vector<std::string>& names);
};

} // namespace Gxdataspace
