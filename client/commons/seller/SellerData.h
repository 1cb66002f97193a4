#pragma once

#include "client/commons/seller/PartyCountryRule.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/documents/BasicDocument.h"
#include "shared/datamodel/parties/Customer.h"

// The company's own data carried from the settings into documents: the issuer's identity, its
// default bank accounts, and the seller's third and authorized parties. GUI thread only; no
// failures.
namespace Clientcommons {

// The seller's identity, default bank accounts and custom fields, then the country rule.
void FillSellerData(Gxdataspace::TCustomer& party, Companysettings::TMySettings& settings,
                    const TPartyCountryRule& countryRule);
// The party's bank accounts become copies of the templates marked default, in template order.
void FillSellerBankAccounts(Gxdataspace::TCustomer& party, Companysettings::TMySettings& settings);
// For the kinds that carry seller parties, the seller's third and authorized parties (the country
// rule on each authorized party); for the others both lists are emptied.
void FillSellerParties(Gxdataspace::TBasicDocument& document, Companysettings::TMySettings& settings,
                       const TPartyCountryRule& countryRule);
// The document's issuer and seller parties from the settings, as a document window restores them:
// a correction of a VAT RR invoice, whose issuer is the purchaser, keeps no seller parties.
void FillDocumentSeller(Gxdataspace::TBasicDocument& document, Companysettings::TMySettings& settings,
                        const TPartyCountryRule& countryRule);

} // namespace Clientcommons
