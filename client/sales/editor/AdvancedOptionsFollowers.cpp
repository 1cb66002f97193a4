#include "client/sales/editor/AdvancedOptionsFollowers.h"

#include "client/documents/itemsgrid/ProductsGridFrame.h"

namespace Clientsales {

void FollowAdvancedOptions(Clientdocuments::TProductsGridFrame& grid, const Clientdocuments::TAdvancedOptions& before, const Clientdocuments::TAdvancedOptions& after)
{
    if (after.baseCurrency != before.baseCurrency)
        grid.CurrencyChanged();
    // The rows show the new calculation mode, exemption, simplified form and VAT context.
    if (after != before)
        grid.RefreshItems();
    // Then they take the rate the new VAT context gives them.
    if (after.reverseCharge != before.reverseCharge)
        grid.ReverseChargeChanged(before.reverseCharge);
    else if (after.territoriality != before.territoriality || after.euRateItem != before.euRateItem ||
             after.exportRateItem != before.exportRateItem || after.taxatedByCustomer != before.taxatedByCustomer ||
             after.oss != before.oss || after.isg != before.isg || after.exempted != before.exempted)
        grid.TaxOptionsChanged();
}

} // namespace Clientsales
