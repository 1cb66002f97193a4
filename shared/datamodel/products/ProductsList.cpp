/*
 * Hands one price list to the visible products in turn, ending at the null.
 */
#include "shared/datamodel/products/ProductsList.h"

namespace Gxdataspace {

void TProductsList::ApplyPriceList(const TPriceList& priceList)
{
    for (int i = 0; TProduct* product = GetVisibleItem(i); ++i)
        product->ApplyPriceList(priceList);
}

} // namespace Gxdataspace
