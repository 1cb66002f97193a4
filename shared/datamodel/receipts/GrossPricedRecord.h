#pragma once

// The item row of the sale documents that show gross amounts only (receipts and margin invoices): a
// product copy and a quantity valued at the product's gross price after the document's discount,
// with no VAT part and no calculation mode, converted like the document's other amounts when the
// document is recalculated between currencies. The row reaches its document through its list and
// the document's data level; outside a document it has no discount and no conversion. Amounts are
// exact decimal; EConvertError for amounts out of range. Not thread-safe, like every data object.

#include "shared/datamodel/invoices/VatRowTerms.h"
#include "shared/datamodel/stockrecords/StockManagingRecordBase.h"

#include <cstdint>

namespace Gxdataspace {

class TGrossPricedRecord : public TStockManagingRecordBase
{
public:
    // A fraction by the document's discount type: the product's own (3), the recipient's (1), none
    // (0) or the document's own (any other type).
    virtual double GetDiscount() const;
    virtual void SetProductDiscount(double discount);
    // The product's gross price becomes the given one and its net price follows (calc_by 2).
    virtual void SetGrossPrice(Velmocommons::Currency price);
    virtual Velmocommons::Currency GetGrossPrice() const;
    virtual Velmocommons::Currency GetConvertedGrossPrice() const;
    // The quantity times the discounted gross price, to 2 decimals; 0 without a product.
    virtual Velmocommons::Currency GetGrossValue() const;
    virtual Velmocommons::Currency GetConvertedGrossValue() const;
    // Name and unit not blank.
    virtual bool IsComplete() const;

    // The product's VAT rate (0.0 without a product).
    double GetTaxRate() const;

protected:
    using TStockManagingRecordBase::TStockManagingRecordBase;

    // What the row takes from its document, or the defaults outside one.
    TVatRowTerms GetTerms() const;
    // Decimals of the product's unit prices: 0 counts as 2.
    unsigned GetPriceDecimals() const;
};

} // namespace Gxdataspace
