#pragma once

// What the VAT item rows and their lists ask of the document that owns them (row → list → data
// level → document): the invoice's calculation mode, discount, currency recalculation and tax
// columns. A document class answers GetVatRowTerms from its header; rows outside such a document
// count with the defaults (mode 3, no discount, no recalculation). Single-threaded like every data
// object.

#include "datamodel/invoices/CurrencyRecalculation.h"

#include <cstdint>

namespace Gxdataspace {

// discount_type of an invoice.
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
    // The tax columns an order specification follows.
    std::uint32_t territoriality = 0;
    double euTransactionRate = 0.0;
    double exportTransactionRate = 0.0;
    bool reverseCharge = false;
    bool exempted = false;
};

class TVatRowsDocument
{
public:
    virtual TVatRowTerms GetVatRowTerms() const = 0;

protected:
    ~TVatRowsDocument() = default;
};

} // namespace Gxdataspace
