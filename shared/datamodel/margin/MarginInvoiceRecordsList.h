#pragma once

// The rows of a margin invoice (items TMarginInvoiceRecord, listed by query 41), owned by the
// invoice's data level on the rows' invoice column, with their gross totals overall, at the 0 %
// rate and per VAT rate. Rates compare exactly; the special negative rate codes are rates of their
// own. Rows marked deleted take no part. Not thread-safe, like every data object; EConvertError
// when a sum leaves the range of money.

#include "shared/datamodel/margin/MarginInvoiceRecord.h"
#include "shared/datamodel/receipts/GrossPricedRecordsList.h"

#include <vector>

namespace Gxdataspace {

class TMarginInvoiceRecordsList : public TGrossPricedRecordsListOf<TMarginInvoiceRecord>
{
public:
    static constexpr std::uint32_t QueryId = 41;

    explicit TMarginInvoiceRecordsList(Datacore::TBasicDataObject* owner = nullptr,
                                       std::uint16_t linkColumn = TMarginInvoiceRecord::ColumnId<"invoice">())
        : TGrossPricedRecordsListOf(owner, linkColumn, QueryId)
    {
    }

    // The margin invoice the list belongs to; null outside one.
    virtual TMarginInvoice* GetMarginInvoice() const;
    // Of the rows whose rate is exactly 0.0.
    virtual Velmocommons::Currency GetZeroRateGrossTotal() const;
    virtual Velmocommons::Currency GetConvertedZeroRateGrossTotal() const;
    virtual int GetVatRateCount() const;
    // 0.0 out of range.
    virtual double GetVatRate(int index) const;
    virtual Velmocommons::Currency GetGrossTotalForRate(double rate) const;
    // The distinct rates of the active rows, highest first; the vector is emptied first.
    virtual void CollectVatRates(std::vector<double>& rates) const;
};

} // namespace Gxdataspace
