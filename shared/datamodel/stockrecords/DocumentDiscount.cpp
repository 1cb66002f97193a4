/*
 * Chooses which discount applies to a priced row. The recipient's discount is reached from the
 * document through its header sub-object, and a missing link on the way gives 0 instead of an
 * error.
 */
#include "shared/datamodel/stockrecords/DocumentDiscount.h"

#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/products/Product.h"

namespace Gxdataspace {

TBasicDocumentData* DocumentHeaderOf(const Datacore::TBasicDataObject* document)
{
    if (document == nullptr)
        return nullptr;
    // The cast also turns a sub-object of another class into null, so callers need only the one
    // null check.
    return dynamic_cast<TBasicDocumentData*>(document->FindSubObject(TBasicDocumentData::TypeId, 0, false));
}

double EffectiveDiscount(unsigned discountType, const TProduct* product, double documentDiscount,
                         const Datacore::TBasicDataObject* document)
{
    switch (discountType) {
    case DiscountOfProduct:
        return product == nullptr ? 0 : product->Prop<"discount">().GetValue();
    case DiscountOfRecipient: {
        const TBasicDocumentData* header = DocumentHeaderOf(document);
        const TCustomer* recipient = header == nullptr ? nullptr : header->GetRecipient();
        return recipient == nullptr ? 0 : recipient->Prop<"discount">().GetValue();
    }
    case DiscountNone:
        return 0;
    default:
        // Takes DiscountOfDocument and unknown values alike: type 2 or 7 with a document discount
        // of 0.1 gives 0.1.
        return documentDiscount;
    }
}

} // namespace Gxdataspace
