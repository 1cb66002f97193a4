#pragma once

// The discount of an item row by its document's discount type: the product's own (3), none (0),
// the recipient's (1; the caller says what that is where a document has no recipient) or the
// document's own (any other type). A fraction. Pure values: any thread.

#include "datamodel/invoices/VatRowTerms.h"
#include "datamodel/products/Product.h"

namespace Gxdataspace {

inline double RowDiscountByType(const TVatRowTerms& terms, const TProduct* product, double recipientDiscount)
{
    switch (static_cast<TDiscountType>(terms.discountType)) {
    case TDiscountType::None:
        return 0.0;
    case TDiscountType::Recipient:
        return recipientDiscount;
    case TDiscountType::Product:
        return product == nullptr ? 0.0 : product->Prop<"discount">().GetValue();
    default:
        return terms.documentDiscount;
    }
}

} // namespace Gxdataspace
