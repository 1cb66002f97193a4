#pragma once

// The VAT item row: a product copy, a quantity and a discount turned into net, VAT and gross
// amounts under the owning document's calculation mode (VatLine), and into the document's
// recalculation currency (CurrencyRecalculation). It is a stock-moving row, so every sale row
// reports the stock item of its product. The row reaches its document through its list and the
// document's data level; outside a document it counts with the defaults of TVatRowTerms. Amounts
// are exact decimal (Currency). Single-threaded like every data object; EConvertError for amounts
// out of range.

#include "shared/datamodel/invoices/VatRowTerms.h"
#include "shared/datamodel/stockrecords/StockManagingRecordBase.h"

#include <cstdint>

namespace Gxdataspace {

// A row's unit prices after the discount and its values, in the document currency.
struct TRowAmounts
{
    Velmocommons::Currency netPrice;
    Velmocommons::Currency grossPrice;
    TLineAmounts values;
};

class TRegInvoiceRecordBase : public TStockManagingRecordBase
{
public:
    // Called by the order specification when its tax settings change. A VAT row keeps its product
    // copy as it is here; asking the server is RefreshFiscalData's, which the document windows call.
    virtual void RefreshProductFromDictionary(bool updateVatRate);

    // A fraction (0.1 = 10 %), applied once to the unit price.
    virtual double GetDiscount() const = 0;
    // 1, 2 or 3 (TCalculationMode).
    virtual unsigned GetCalculationMode() const = 0;
    virtual void SetProductDiscount(double discount);

    // In the document currency; modes 1 and 2 give only the net (1) or gross (2) value.
    virtual Velmocommons::Currency GetNetValue() const;
    virtual Velmocommons::Currency GetGrossValue() const;
    virtual Velmocommons::Currency GetVatValue() const;
    // In the recalculation currency.
    virtual Velmocommons::Currency GetConvertedNetValue() const;
    virtual Velmocommons::Currency GetConvertedGrossValue() const;
    virtual Velmocommons::Currency GetConvertedVatValue() const;
    // Name and unit filled.
    virtual bool IsComplete() const;
    virtual Velmocommons::Currency GetNetPriceAfterDiscount() const;
    virtual Velmocommons::Currency GetGrossPriceAfterDiscount() const;
    // The list prices before the discount, converted.
    virtual Velmocommons::Currency GetConvertedNetPrice() const;
    // The converted value divided by the quantity (0 for a quantity of 0).
    virtual Velmocommons::Currency GetConvertedNetUnitPrice() const;
    virtual Velmocommons::Currency GetConvertedGrossPrice() const;
    virtual Velmocommons::Currency GetConvertedGrossUnitPrice() const;
    // Which price is the given one; the product recomputes the other.
    virtual void SetCalcBy(unsigned calcBy);

    // The row as a line of the invoice arithmetic, with its own quantity and GetDiscount; a zero
    // line without a product.
    TVatLine GetVatLine() const;
    // What the two price getters and the three value getters answer, from one reading of the line
    // and the document's terms: a writer of every row's amounts asks for them once.
    TRowAmounts GetRowAmounts() const;
    // The owning document's terms, or the defaults.
    TVatRowTerms GetTerms() const;

protected:
    using TStockManagingRecordBase::TStockManagingRecordBase;

private:
    TCalculationMode Mode() const { return static_cast<TCalculationMode>(GetCalculationMode()); }
};

// A line of the invoice arithmetic from a row's product copy, quantity and discount.
TVatLine VatLineOf(const TProduct& product, double quantity, double discount);

} // namespace Gxdataspace
