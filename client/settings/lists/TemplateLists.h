#pragma once

#include "client/settings/lists/AuthorizedPartyTemplate.h"
#include "client/settings/lists/BankAccountTemplates.h"
#include "client/settings/lists/CustomFieldTemplate.h"
#include "client/settings/lists/KsefAdditionalDescriptionTemplate.h"
#include "client/settings/lists/TemplateList.h"
#include "client/settings/lists/ThirdPartyTemplate.h"

namespace Clientsettings {

// The seller's custom fields (SELLERCUSTOMFIELDS), third parties (SELLERTHIRDPARTIES), authorised
// parties (SELLERAUTHORIZEDPARTIES) and the KSeF additional descriptions (KSEFADDITIONALDESCRIPTIONS).
using TCustomFieldTemplates = TTemplateList<TCustomFieldTemplate>;
using TThirdPartyTemplates = TTemplateList<TThirdPartyTemplate>;
using TAuthorizedPartyTemplates = TTemplateList<TAuthorizedPartyTemplate>;
using TKsefAdditionalDescriptionTemplates = TTemplateList<TKsefAdditionalDescriptionTemplate>;

} // namespace Clientsettings
