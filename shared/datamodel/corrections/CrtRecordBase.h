#pragma once

// A correction item (abstract): a line of the corrected invoice as it stood (before) and as it must
// read (after), and the differences after - before of its quantity and amounts under the owning
// correction's calculation mode (CorrectionDifferences), also in the recalculation currency. The
// concrete item creates the two sides, the difference quantity and its translated values. The
// product, quantity and stock fields of the goods-moving row stay unset. Not thread-safe, like every
// data object; EConvertError for amounts out of range.

#include "shared/datamodel/corrections/CorrectionDifferences.h"
#include "shared/datamodel/stockrecords/StockManagingRecordBase.h"

namespace Gxdataspace {

class TCrtDocument;
class TCrtSubrecord;
class TTranslatedValuesList;

class TCrtRecordBase : public TStockManagingRecordBase
{
public:
    // The owner of the list's owner; null outside a correction.
    virtual TCrtDocument* GetCrtDocument() const;
    virtual bool IsComplete() const = 0;
    // after - before; a decimal quantity only when both sides are.
    virtual TProductQuantity* GetQuantityDifference() const;
    virtual Velmocommons::Currency GetNetDifference() const;
    virtual Velmocommons::Currency GetVatDifference() const;
    virtual Velmocommons::Currency GetGrossDifference() const;
    virtual Velmocommons::Currency GetConvertedNetDifference() const;
    virtual Velmocommons::Currency GetConvertedGrossDifference() const;
    virtual Velmocommons::Currency GetConvertedVatDifference() const;
    virtual bool IsVatRateChanged() const;
    // The after product is given by that price (the other one follows), then the after side is
    // recomputed.
    virtual void SetCalcBy(unsigned calcBy);

    // Null until the concrete item sets them (a light item).
    TCrtSubrecord* GetBefore() const { return m_before; }
    TCrtSubrecord* GetAfter() const { return m_after; }
    TTranslatedValuesList* GetTranslatedValues() const { return m_translatedValues; }
    // Both sides' rates and stored amounts; zero sides for a light item.
    TCorrectionItem GetCorrectionItem() const;
    // The owning correction's terms, or the defaults.
    TCorrectionTerms GetCorrectionTerms() const;

protected:
    using TStockManagingRecordBase::TStockManagingRecordBase;

    // Owned by the data object core as sub-objects, except the difference quantity (tied to no
    // column), which the concrete item owns.
    TCrtSubrecord* m_before = nullptr;
    TCrtSubrecord* m_after = nullptr;
    TProductQuantity* m_quantityDifference = nullptr;
    TTranslatedValuesList* m_translatedValues = nullptr;

private:
    TLineAmounts Differences() const;
    TLineAmounts ConvertedDifferences() const;
};

} // namespace Gxdataspace
