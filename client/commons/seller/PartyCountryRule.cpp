/*
 * Wraps the default-country step as a rule that captures nothing, so callers may keep it.
 */
#include "client/commons/seller/PartyCountryRule.h"

#include "client/commons/countries/DefaultCountry.h"

namespace Clientcommons {

TPartyCountryRule CompanyCountryRule()
{
    return [](Gxdataspace::TCustomer* party) { ApplyDefaultCountry(party); };
}

} // namespace Clientcommons
