#pragma once

#include "shared/companysettings/lists/BankAccountTemplate.h"
#include "shared/companysettings/lists/TemplateList.h"

namespace Companysettings {

// The seller's bank accounts (section BANKACCOUNTS), some of them marked default.
class TBankAccountTemplates : public TTemplateList<TBankAccountTemplate>
{
public:
    int GetDefaultCount() const;
    // The first account marked default; null when none is.
    TBankAccountTemplate* FindDefault() const;
};

} // namespace Companysettings
