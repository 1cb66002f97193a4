#pragma once

#include "client/documents/options/AdvancedInvoiceOptions.h"

namespace Clientdocuments {
class TProductsGridFrame;
} // namespace Clientdocuments

// What an invoice's items grid shows again after its advanced options changed from before to
// after: the summary for a new base currency, the rows for any change, then the rows' rates for a
// new VAT context. Shared by the invoice windows and the cyclic invoice window. GUI thread only.
namespace Clientsales {

void FollowAdvancedOptions(Clientdocuments::TProductsGridFrame& grid, const Clientdocuments::TAdvancedOptions& before, const Clientdocuments::TAdvancedOptions& after);

} // namespace Clientsales
