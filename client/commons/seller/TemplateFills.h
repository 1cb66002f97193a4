#pragma once

#include "shared/companysettings/lists/BankAccountTemplates.h"
#include "shared/companysettings/lists/TemplateLists.h"
#include "shared/datamodel/invoiceparts/KsefAdditionalDescription.h"
#include "shared/datamodel/parties/AuthorizedParty.h"
#include "shared/datamodel/parties/BankAccountsList.h"
#include "shared/datamodel/parties/CustomField.h"
#include "shared/datamodel/parties/ThirdPartiesList.h"

// The company's template lists turned into the lists documents and parties hold, and back. A fill
// first clears the target (entries never saved leave it, saved ones are marked deleted), then adds
// one inserted entry per template in template order. A store empties the template list and adds
// one template per entry not marked deleted. KSeF descriptions and bank accounts carry their texts
// with white space collapsed and skip the templates whose key, value or number is then empty.
// GUI thread only; no failures.
namespace Clientcommons {

void FillCustomFields(const Companysettings::TCustomFieldTemplates& templates, Gxdataspace::TCustomFieldsList& list);
void FillThirdParties(const Companysettings::TThirdPartyTemplates& templates, Gxdataspace::TThirdPartiesList& list);
void FillAuthorizedParties(const Companysettings::TAuthorizedPartyTemplates& templates,
                           Gxdataspace::TAuthorizedPartiesList& list);
void FillKsefDescriptions(const Companysettings::TKsefAdditionalDescriptionTemplates& templates,
                          Gxdataspace::TKsefAdditionalDescriptionsList& list);
void FillBankAccounts(const Companysettings::TBankAccountTemplates& templates, Gxdataspace::TBankAccountsList& list);

void CustomFieldsToTemplates(const Gxdataspace::TCustomFieldsList& list, Companysettings::TCustomFieldTemplates& templates);
void ThirdPartiesToTemplates(const Gxdataspace::TThirdPartiesList& list, Companysettings::TThirdPartyTemplates& templates);
void AuthorizedPartiesToTemplates(const Gxdataspace::TAuthorizedPartiesList& list,
                                  Companysettings::TAuthorizedPartyTemplates& templates);
void KsefDescriptionsToTemplates(const Gxdataspace::TKsefAdditionalDescriptionsList& list,
                                 Companysettings::TKsefAdditionalDescriptionTemplates& templates);
void BankAccountsToTemplates(const Gxdataspace::TBankAccountsList& list, Companysettings::TBankAccountTemplates& templates);

} // namespace Clientcommons
