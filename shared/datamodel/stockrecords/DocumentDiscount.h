#pragma once

#include "shared/datacore/objects/BasicDataObject.h"

namespace Gxdataspace {

class TBasicDocumentData;
class TProduct;

// Discount types of orders and goods dispatched notes.
enum TStockDiscountType : unsigned {
    DiscountNone = 0,
    DiscountOfRecipient = 1,
    DiscountOfDocument = 2,
    DiscountOfProduct = 3,
};

// The header of a document (its TBasicDocumentData sub-object); null for none.
TBasicDocumentData* DocumentHeaderOf(const Datacore::TBasicDataObject* document);

// The discount fraction of a priced row by its document's discount type: the product's own, the
// document recipient's, none, or (any other type) the document's.
double EffectiveDiscount(unsigned discountType, const TProduct* product, double documentDiscount,
                         const Datacore::TBasicDataObject* document);

} // namespace Gxdataspace
