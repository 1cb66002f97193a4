#pragma once

#include "shared/companysettings/lists/AuthorizedPartyTemplate.h"
#include "shared/companysettings/lists/BankAccountTemplates.h"
#include "shared/companysettings/lists/CustomFieldTemplate.h"
#include "shared/companysettings/lists/KsefAdditionalDescriptionTemplate.h"
#include "shared/companysettings/lists/TemplateList.h"
#include "shared/companysettings/lists/ThirdPartyTemplate.h"

namespace Companysettings {

// The seller's custom fields (SELLERCUSTOMFIELDS), third parties (SELLERTHIRDPARTIES), authorised
// parties (SELLERAUTHORIZEDPARTIES) and the KSeF additional descriptions (KSEFADDITIONALDESCRIPTIONS).
using TCustomFieldTemplates = TTemplateList<TCustomFieldTemplate>;
using TThirdPartyTemplates = TTemplateList<TThirdPartyTemplate>;
using TAuthorizedPartyTemplates = TTemplateList<TAuthorizedPartyTemplate>;
using TKsefAdditionalDescriptionTemplates = TTemplateList<TKsefAdditionalDescriptionTemplate>;

} // namespace Companysettings
