#pragma once

// The items of a correction (abstract) and their totals: the differences after - before per VAT
// rate and overall, the before sides' values, and the differences in the recalculation currency,
// all under the owning correction's calculation mode (CorrectionDifferences). Items marked deleted
// take no part. An empty list gives 0 everywhere and no rates. Not thread-safe, like every data
// object; EConvertError for amounts out of range.

#include "shared/datamodel/corrections/CrtRecordBase.h"
#include "shared/datamodel/documents/RateTotalsTable.h"
#include "shared/datamodel/stockrecords/StockManagingRecordsListBase.h"

#include <vector>

namespace Gxdataspace {

class TCrtRecordsListBase : public TStockManagingRecordsListBase
{
public:
    // Item i, deleted ones included; null when it is no correction item.
    TCrtRecordBase* GetRecordAt(int index) const override;
    // Every active item's after product takes the price list's prices, is given by its gross price
    // (mode 2 or none named) or net price (mode 1), and its after side is recomputed.
    void ApplyPriceList(const TPriceList& priceList) override;

    // The owner of the list's owner; null outside a correction.
    virtual TCrtDocument* GetCrtDocument() const;
    // The i-th item not marked deleted; null when there are fewer.
    virtual TCrtRecordBase* GetActiveRecord(int index) const;
    // True for an empty list.
    virtual bool AreAllRecordsComplete() const;
    // The net, VAT and gross differences of one pass over the items; the three getters take theirs
    // from it.
    TLineAmounts GetDifferenceTotals() const;
    virtual Velmocommons::Currency GetNetDifferenceTotal() const;
    virtual Velmocommons::Currency GetVatDifferenceTotal() const;
    virtual Velmocommons::Currency GetGrossDifferenceTotal() const;
    // The rates the differences count under, highest first; the vector is emptied first.
    virtual void CollectVatRates(std::vector<double>& rates) const;
    virtual int GetVatRateCount() const;
    // 0.0 out of range.
    virtual double GetVatRate(int index) const;
    // The before rates in the order of their first appearance; the vector is emptied first.
    virtual void CollectBeforeVatRates(std::vector<double>& rates) const;
    virtual Velmocommons::Currency GetNetBeforeTotal() const;
    virtual Velmocommons::Currency GetVatBeforeTotal() const;
    virtual Velmocommons::Currency GetGrossBeforeTotal() const;
    virtual Velmocommons::Currency GetConvertedNetDifferenceTotal() const;
    virtual Velmocommons::Currency GetConvertedVatDifferenceTotal() const;
    virtual Velmocommons::Currency GetConvertedGrossDifferenceTotal() const;
    virtual void SetCalcByForAll(unsigned calcBy);
    // Recomputes the after sides; the before sides keep the corrected invoice's amounts.
    virtual void RecalculateAll();
    // Called while the correction still has its old mode, before it computes by gross: the before
    // sides, which keep the corrected invoice's amounts, get the gross that mode 1 did not store.
    void PrepareBeforeSidesForGrossMode();
    virtual bool IsAnyVatRateChanged() const;
    virtual Velmocommons::Currency GetNetDifferenceForRate(double rate) const;
    virtual Velmocommons::Currency GetVatDifferenceForRate(double rate) const;
    virtual Velmocommons::Currency GetGrossDifferenceForRate(double rate) const;
    // Some active item has the rate before or after.
    virtual bool HasVatRate(double rate) const;
    virtual Velmocommons::Currency GetConvertedNetDifferenceForRate(double rate) const;
    virtual Velmocommons::Currency GetConvertedVatDifferenceForRate(double rate) const;
    virtual Velmocommons::Currency GetConvertedGrossDifferenceForRate(double rate) const;
    virtual Velmocommons::Currency GetNetBeforeForRate(double rate) const;
    virtual Velmocommons::Currency GetVatBeforeForRate(double rate) const;
    virtual Velmocommons::Currency GetGrossBeforeForRate(double rate) const;
    // Every rate of CollectVatRates with its differences, from one read of the items.
    TRateTotalsTable DifferencesByRate(bool converted) const;

    // Calls visit for every active item.
    template <typename Visit> void ForEachActiveRecord(Visit visit) const
    {
        for (int i = 0; i < GetItemCount(); ++i)
            if (TCrtRecordBase* record = GetRecordAt(i); record != nullptr && !record->IsDeleted())
                visit(*record);
    }
    // The active items' sides.
    std::vector<TCorrectionItem> ActiveItems() const;
    // The owning correction's terms, or the defaults.
    TCorrectionTerms GetCorrectionTerms() const;

protected:
    TCrtRecordsListBase(std::uint16_t itemType, Datacore::TBasicDataObject* owner, std::uint16_t linkColumn,
                        std::uint32_t queryId);

private:
    TLineAmounts BeforeTotals() const;
    TLineAmounts DifferenceOfRate(double rate) const;
    TLineAmounts BeforeOfRate(double rate) const;
    TLineAmounts ConvertedOfRate(double rate) const;
    TLineAmounts ConvertedTotals() const;
};

} // namespace Gxdataspace
