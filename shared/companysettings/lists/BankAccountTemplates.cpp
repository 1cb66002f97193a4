#include "shared/companysettings/lists/BankAccountTemplates.h"

namespace Companysettings {

int TBankAccountTemplates::GetDefaultCount() const
{
    int count = 0;
    for (int i = 0; i < GetItemCount(); ++i) {
        count += GetItems(i)->Default ? 1 : 0;
    }
    return count;
}

TBankAccountTemplate* TBankAccountTemplates::FindDefault() const
{
    for (int i = 0; i < GetItemCount(); ++i) {
        if (GetItems(i)->Default) {
            return GetItems(i);
        }
    }
    return nullptr;
}

} // namespace Companysettings
