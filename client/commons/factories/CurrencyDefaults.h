#pragma once

#include "shared/datamodel/documents/BasicDocument.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"

#include <cstdint>

// The base currency of a new document with the rate of that currency as the currencies list holds
// it (rate, denominator, rate date and table number), recalculated into the home currency. No
// failures.
namespace Clientcommons {

// currencies may be null: then only the currency ids are set.
void ApplyBaseCurrency(Gxdataspace::TBasicDocument& document, std::uint32_t currencyId,
                       const Gxdataspace::TCurrenciesList* currencies);

} // namespace Clientcommons
