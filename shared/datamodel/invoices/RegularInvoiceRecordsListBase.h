#pragma once

// The VAT item rows of a document and their totals, per VAT rate and overall, in the document
// currency and in its recalculation currency. Rows marked deleted take no part. In modes 1 and 2
// the VAT of a rate is computed once from its net or gross sum (VatRateSummary), on a final invoice
// each advance's deduction by itself (TVatRowTerms::pooling). The rows are
// stock-moving rows, with the list operations of their base. Amounts are exact decimal.
// Single-threaded like every data object; EConvertError for amounts out of range.

#include "shared/datamodel/documents/RateTotalsTable.h"
#include "shared/datamodel/invoices/RegInvoiceRecordBase.h"
#include "shared/datamodel/stockrecords/StockManagingRecordsListBase.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Gxdataspace {

class TPriceList;
class TProduct;

// A document row's product takes the price list's prices; its given price becomes the net one in
// mode 1 and the gross one in mode 2 or when it named none, and the other price follows.
void ApplyPriceListToRowProduct(TProduct& product, const TPriceList& priceList, unsigned calculationMode);

class TRegularInvoiceRecordsListBase : public TStockManagingRecordsListBase
{
public:
    // Every active row's product takes the price list's prices; its given price becomes the net
    // one in mode 1 and the gross one in mode 2 or when it named none.
    void ApplyPriceList(const TPriceList& priceList) override;

    // Item i, deleted ones included; null when it is no row.
    virtual TRegInvoiceRecordBase* GetRecord(int index) const;
    // The i-th row not marked deleted; null when there are fewer.
    virtual TRegInvoiceRecordBase* GetActiveRecord(int index) const;

    // The net, VAT and gross totals of one pass over the rows; the three getters take theirs from it.
    virtual TLineAmounts GetTotals() const;
    virtual Velmocommons::Currency GetNetTotal() const;
    virtual Velmocommons::Currency GetGrossTotal() const;
    virtual Velmocommons::Currency GetVatTotal() const;
    virtual Velmocommons::Currency GetConvertedNetTotal() const;
    virtual Velmocommons::Currency GetConvertedGrossTotal() const;
    virtual Velmocommons::Currency GetConvertedVatTotal() const;
    // Every active row complete; true for an empty list.
    virtual bool AreAllRecordsComplete() const;
    // The distinct rates of the active rows, highest first; the vector is emptied first.
    virtual void CollectVatRates(std::vector<double>& rates) const;
    virtual int GetVatRateCount() const;
    // 0.0 out of range.
    virtual double GetVatRate(int index) const;
    // The document's calculation mode (1, 2 or 3).
    virtual unsigned GetCalculationMode() const;
    // The largest of the totals, converted ones included when the document recalculates.
    virtual Velmocommons::Currency GetLargestTotal() const;
    virtual Velmocommons::Currency GetNetTotalForRate(double rate) const;
    virtual Velmocommons::Currency GetVatTotalForRate(double rate) const;
    virtual Velmocommons::Currency GetGrossTotalForRate(double rate) const;
    virtual Velmocommons::Currency GetConvertedNetTotalForRate(double rate) const;
    virtual Velmocommons::Currency GetConvertedVatTotalForRate(double rate) const;
    virtual Velmocommons::Currency GetConvertedGrossTotalForRate(double rate) const;
    // Every rate of CollectVatRates with what the per-rate getters answer, from one read of the rows.
    TRateTotalsTable TotalsByRate(bool converted) const;
    // The active rows' product names in row order, the list emptied first; with unique each name once.
    virtual void ListProductNames(std::vector<std::string>& names, bool unique) const;
    virtual void SetCalcByForAll(unsigned calcBy);
    virtual bool HasVatRate(double rate) const;

    // The active rows as lines of the invoice arithmetic.
    std::vector<TVatLine> ActiveLines() const;
    // The owning document's terms, or the defaults.
    TVatRowTerms GetTerms() const;
    // Calls visit for every active row.
    template <typename Visit> void ForEachActiveRecord(Visit visit) const
    {
        for (int i = 0; i < GetItemCount(); ++i)
            if (TRegInvoiceRecordBase* record = GetRecord(i); record != nullptr && !record->IsDeleted())
                visit(*record);
    }

protected:
    TRegularInvoiceRecordsListBase(std::uint16_t itemType, Datacore::TBasicDataObject* owner,
                                   std::uint16_t linkColumn, std::uint32_t queryId);


private:
    TCalculationMode Mode() const { return static_cast<TCalculationMode>(GetCalculationMode()); }
    TLineAmounts ConvertedTotals() const;
    TLineAmounts TotalsOfRate(double rate) const;
    TLineAmounts ConvertedTotalsOfRate(double rate) const;
};

} // namespace Gxdataspace
