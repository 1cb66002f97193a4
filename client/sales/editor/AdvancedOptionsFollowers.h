#pragma once

#include "client/sales/rules/AdvancedInvoiceOptions.h"

// What an invoice's items grid shows again after its advanced options changed from before to
// after: the summary for a new base currency, the rows for any change, then the rows' rates for a
// new VAT context. Shared by the invoice windows and the cyclic invoice window. GUI thread only.
namespace Clientsales {

class TProductsGridFrame;

void FollowAdvancedOptions(TProductsGridFrame& grid, const TAdvancedOptions& before, const TAdvancedOptions& after);

} // namespace Clientsales
