#include "datamodel/products/PriceListItemsList.h"

#include "foundation/numbers/VatRateTexts.h"

namespace Gxdataspace {

TPriceListItem* TPriceListItemsList::FindByProductName(std::string_view name) const
{
    const std::string wanted = Velmocommons::AnsiTrimText(Velmocommons::AnsiLowerText(name));
    for (int i = 0; TPriceListItem* item = GetVisibleItem(i); ++i) {
        const TProduct* product = item->GetProduct();
        if (product != nullptr && Velmocommons::AnsiTrimText(product->Prop<"name">().LowerCase()) == wanted)
            return item;
    }
    return nullptr;
}

} // namespace Gxdataspace
