#pragma once

#include "client/commons/factories/FactoryContext.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/documents/DocumentKinds.h"

#include <cstdint>
#include <functional>

// New invoices made from saved ones: a clone (the source's contents, no number, dated today), a
// duplicate (the same number, marked as duplicate), both without the source's payments and payment
// documents, and a clone with copies of the source's cash slips and transfer forms. Each copy is
// edited in its kind's window through the context's editor. A clone with payment documents needs
// automatic numbering: the whole package is saved first (the server numbers the invoice and each
// slip in one transaction), then the window loads it by id; it stays saved when the window is
// cancelled. The functions own what they load and copy until they return, also when a request or
// the window raises (those failures pass through). GUI thread only.
namespace Clientcommons {

struct TCloneChoice
{
    bool duplicate = false;
    bool withPaymentDocuments = false;
    // Asked before a package with payment documents is saved; false (or none) saves nothing.
    std::function<bool()> confirmPackage;
};

// The id of the new invoice (its window's save, or the package's), 0 when nothing was saved, the
// source's kind is 0 or above 10, or payment documents are asked for without automatic numbering;
// kind becomes the new invoice's kind.
std::uint32_t CloneInvoiceObject(const Gxdataspace::TBasicInvoice& source, Gxdataspace::TDocumentType& kind,
                                 const TCloneChoice& choice, const TFactoryContext& context);
// Loads the saved invoice of the type id and id first; 0 for a type id of no invoice class.
std::uint32_t CloneInvoice(std::uint32_t typeId, std::uint32_t id, Gxdataspace::TDocumentType& kind,
                           const TCloneChoice& choice, const TFactoryContext& context);

} // namespace Clientcommons
