#include "manager/remotestorage/windows/EmailSettingsWnd.h"

#include "manager/remotestorage/rules/EmailAccountRules.h"
#include "manager/remotestorage/windows/EmailAccountWnd.h"

namespace Remotefilestorage {

namespace {

std::string EmailCaption(const TAccessAccount& account)
{
    return EmailAccountCaption(static_cast<const TEmailAccount&>(account));
}

} // namespace

void FillEmailAccountsCombo(QComboBox& combo, const TEmailAccountsLib& accounts,
                            const TAccessAccount* selected)
{
    FillAccountsCombo(combo, accounts, selected, EmailCaption);
}

TEmailSettingsWnd::TEmailSettingsWnd(TEmailAccountsLib& accounts, QWidget* parent)
    : TAccountsSettingsWnd(accounts, EmailCaption, "EmailFileStorageSettingsWnd", parent)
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
