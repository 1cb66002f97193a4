/*
 * Supplies the products list with its query parameter and refuses a deletion as a whole when one
 * selected product is stock-managed.
 */
#include "client/dictionaries/rules/ProductsListRules.h"

#include <algorithm>

namespace Clientdictionaries {

std::vector<std::string> ProductsListParameters(TProductScope scope)
{
    return {std::to_string(static_cast<int>(scope))};
}

TProductsDelete CheckProductsDelete(std::span<const std::optional<std::uint32_t>> stockItems)
{
    // An empty selection or rows without a value give Allowed.
    const bool stockManaged = std::any_of(stockItems.begin(), stockItems.end(), [](const auto& item) {
        return item.has_value() && *item != 0;
    });
    return stockManaged ? TProductsDelete::StockManaged : TProductsDelete::Allowed;
}

} // namespace Clientdictionaries
