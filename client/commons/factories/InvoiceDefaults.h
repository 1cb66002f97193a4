#pragma once

#include "client/commons/factories/FactoryContext.h"
#include "shared/datamodel/documents/BasicInvoice.h"

// The header of a new invoice-like document (kinds 1-10, document_type already set) filled with
// the company's defaults: languages, dates, place, remarks, KSeF descriptions and footer, discount
// and price list, seller, currency, payment terms, calculation mode, VAT regime and the values of
// its class. The follow-up documents and the warehouse windows call it too. GUI thread only; no
// failures.
namespace Clientcommons {

void InitInvoiceDefaults(Gxdataspace::TBasicInvoice& invoice, const TFactoryContext& context);

} // namespace Clientcommons
