#include "manager/remotestorage/windows/EmailSettingsWnd.h"

#include "manager/remotestorage/rules/EmailAccountRules.h"
#include "manager/remotestorage/windows/EmailAccountWnd.h"

namespace Remotefilestorage {

std::string EmailChooserCaption(const TAccessAccount& account)
{
    return EmailAccountCaption(static_cast<const TEmailAccount&>(account));
}

TEmailSettingsWnd::TEmailSettingsWnd(TEmailAccountsLib& accounts, QWidget* parent)
    : TAccountsSettingsWnd(accounts, EmailChooserCaption, "EmailFileStorageSettingsWnd", parent)
{
    AccountWnd = new TEmailAccountWnd(this);
    LoadAccounts(accounts.Active);
}

bool TEmailSettingsWnd::EditAccount(TAccessAccount& account)
{
    auto& mailbox = static_cast<TEmailAccount&>(account);
    AccountWnd->LoadFromAccount(mailbox);
    if (AccountWnd->exec() != QDialog::Accepted) {
        return false;
    }
    AccountWnd->SaveToAccount(mailbox);
    return true;
}

} // namespace Remotefilestorage
