#pragma once

#include "shared/datamodel/products/ProductsList.h"

#include <cstdint>

// The products handed to a factory take the prices of the company's default price list: only for
// relation 1 and a price list id, the entry of the same name gives a product its net and gross
// price, calculation basis and decimals. A price list that no longer exists changes nothing.
// The price list is asked for and loaded through the caller's store, whose failures pass through.
// GUI thread only.
namespace Clientcommons {

class TObjectStore;

// products may be null.
void ApplyPriceListToProducts(TObjectStore& store, std::uint32_t relation, std::uint32_t priceListId,
                              Gxdataspace::TProductsList* products);

} // namespace Clientcommons
