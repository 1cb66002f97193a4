#pragma once

#include "client/dictionaries/rules/ProductsPickRules.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// What the products list decides apart from its widgets: the query's parameters for a stock scope
// and whether the selected products may leave the dictionary. Qt-free, no state; any thread.
namespace Clientdictionaries {

// The query's one parameter: the stock scope.
std::vector<std::string> ProductsListParameters(TProductScope scope);

enum class TProductsDelete {
    Allowed,
    // A stock-managed product belongs to the warehouse and is never deleted from the dictionary.
    StockManaged,
};
// From the stock item id of each selected row (0: not stock-managed); none for a row whose result
// lacks the column, which refuses nothing.
TProductsDelete CheckProductsDelete(std::span<const std::optional<std::uint32_t>> stockItems);

} // namespace Clientdictionaries
