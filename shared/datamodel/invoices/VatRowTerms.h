#pragma once

// What the VAT item rows and their lists take from the document that owns them (row → list → data
// level → document): the calculation mode, discount and pricing of a stock-managing document, the
// recipient's discount and the currency recalculation of its header, and the VAT columns of an
// invoice. Whatever a document does not hold keeps its default (mode 3, no discount, no
// recalculation). Single-threaded like every data object.

#include "shared/datamodel/invoices/CurrencyRecalculation.h"

#include <cstdint>

namespace Datacore {
class TBasicDataObject;
}

namespace Gxdataspace {

class TProduct;

// discount_type of a document.
enum class TDiscountType : unsigned { None = 0, Recipient = 1, Document = 2, Product = 3 };

struct TVatRowTerms
{
    // calculation_mode: 1, 2 or 3 (TCalculationMode); other values give no amounts.
    unsigned calculationMode = 3;
    // discount_type: 0, 1 and 3 as TDiscountType says, any other value the document's discount.
    unsigned discountType = 0;
    // Fractions (0.1 = 10 %): the document's own discount and the recipient's.
    double documentDiscount = 0.0;
    double recipientDiscount = 0.0;
    // A simplified invoice needs no unit on its rows.
    bool simplified = false;
    TCurrencyRecalculation recalculation;
    // A final invoice (scope 3) takes off each advance with the tax it showed.
    TRatePooling pooling = TRatePooling::Together;
    // The tax columns an order specification follows.
    std::uint32_t territoriality = 0;
    double euTransactionRate = 0.0;
    double exportTransactionRate = 0.0;
    bool reverseCharge = false;
    bool exempted = false;
};

// The defaults for null or for an object that is no document.
TVatRowTerms VatRowTermsOf(const Datacore::TBasicDataObject* document);
// A row's discount by the document's discount type: none, the recipient's, the row product's own,
// or the document's for any other type.
double RowDiscount(const TVatRowTerms& terms, double productDiscount);
// The same with the discount of the row's product copy (0 without one).
double RowDiscount(const TVatRowTerms& terms, const TProduct* product);

} // namespace Gxdataspace
