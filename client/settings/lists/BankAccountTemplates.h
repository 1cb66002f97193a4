#pragma once

#include "client/settings/lists/BankAccountTemplate.h"
#include "client/settings/lists/TemplateList.h"

namespace Clientsettings {

// The seller's bank accounts (section BANKACCOUNTS), some of them marked default.
class TBankAccountTemplates : public TTemplateList<TBankAccountTemplate>
{
public:
    int GetDefaultCount() const;
    // The first account marked default; null when none is.
    TBankAccountTemplate* FindDefault() const;
};

} // namespace Clientsettings
