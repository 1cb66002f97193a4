#pragma once

#include "client/commons/factories/FactoryContext.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/documents/DocumentKinds.h"

#include <cstdint>

// New invoices made from saved ones: a clone (the source's contents, no number, dated today) and a
// duplicate (the same number, marked as duplicate), both without the source's payments and
// payment documents. Each copy is edited, unsaved, in its kind's window through the context's
// editor. The functions own what
// they load and copy until they return, also when a request or the window raises (those failures
// pass through). GUI thread only.
namespace Clientcommons {

// The id the window's save gave the new invoice, 0 when it was not saved or the source's kind is
// 0 or above 10; kind becomes the new invoice's kind.
std::uint32_t CloneInvoiceObject(const Gxdataspace::TBasicInvoice& source, Gxdataspace::TDocumentType& kind,
                                 bool duplicate, const TFactoryContext& context);
// Loads the saved invoice of the type id and id first; 0 for a type id of no invoice class.
std::uint32_t CloneInvoice(std::uint32_t typeId, std::uint32_t id, Gxdataspace::TDocumentType& kind, bool duplicate,
                           const TFactoryContext& context);

} // namespace Clientcommons
