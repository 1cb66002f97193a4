// The products list's rules: the scope as the query's parameter, and a stock-managed product
// anywhere in the selection refusing the delete.
#include "client/dictionaries/rules/ProductsListRules.h"

#include <gtest/gtest.h>

namespace {

using namespace Clientdictionaries;

// ProductsListParameters gives a list of exactly one text, the scope's number in decimal, so each
// comparison fixes both the value and the count.
TEST(ProductsListRules, TheScopeIsTheQueryParameter)
{
    EXPECT_EQ(ProductsListParameters(TProductScope::All), std::vector<std::string>{"1"});
    EXPECT_EQ(ProductsListParameters(TProductScope::StockManaged), std::vector<std::string>{"2"});
    EXPECT_EQ(ProductsListParameters(TProductScope::NotStockManaged), std::vector<std::string>{"3"});
}

// The verdict depends on the values, not on how many rows are selected: an empty selection passes,
// and one nonzero entry outweighs its neighbours.
TEST(ProductsListRules, AStockManagedProductRefusesTheDelete)
{
    using TItems = std::vector<std::optional<std::uint32_t>>;
    // Zero and nullopt both count as not stock-managed. {nullopt, 0} is therefore allowed, while
    // {nullopt, 3} is refused because of the 3.
    const std::pair<TItems, TProductsDelete> cases[] = {
        {{}, TProductsDelete::Allowed},
        {{0, 0}, TProductsDelete::Allowed},
        {{0, 7}, TProductsDelete::StockManaged},
        {{7}, TProductsDelete::StockManaged},
        {{std::nullopt, 0}, TProductsDelete::Allowed},
        {{std::nullopt, 3}, TProductsDelete::StockManaged},
    };
    for (const auto& [items, expected] : cases) {
        EXPECT_EQ(CheckProductsDelete(items), expected) << items.size();
    }
}

} // namespace
