#pragma once

#include "client/commons/factories/FactoryContext.h"
#include "shared/datamodel/documents/DocumentKinds.h"
#include "shared/datamodel/parties/Customer.h"

#include <cstdint>

// New stand-alone payment documents: a cash slip (11 KP, 12 KW) or a remittance form (13) with the
// company's defaults, optionally for a party, edited in the editor's window of its class. The
// window's and the connection's failures pass through. GUI thread only.
namespace Clientcommons {

// The id the window's save gave the document, 0 when it was cancelled or the kind is none of the
// three. kind is written back with the document's kind (the user may switch KP and KW).
std::uint32_t NewPaymentDocument(Gxdataspace::TDocumentType& kind, const Gxdataspace::TCustomer* party,
                                 const TFactoryContext& context);

} // namespace Clientcommons
