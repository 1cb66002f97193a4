#include "manager/remotestorage/windows/FtpSettingsWnd.h"

#include "manager/remotestorage/rules/FtpAccountRules.h"
#include "manager/remotestorage/windows/FtpAccountWnd.h"

namespace Remotefilestorage {

std::string FtpChooserCaption(const TAccessAccount& account)
{
    return FtpAccountCaption(static_cast<const TFtpAccount&>(account));
}

TFtpSettingsWnd::TFtpSettingsWnd(TFtpAccountsLib& accounts, QWidget* parent)
    : TAccountsSettingsWnd(accounts, FtpChooserCaption, "FtpFileStorageSettingsWnd", parent)
{
    AccountWnd = new TFtpAccountWnd(this);
    LoadAccounts(accounts.Active);
}

bool TFtpSettingsWnd::EditAccount(TAccessAccount& account)
{
    auto& ftp = static_cast<TFtpAccount&>(account);
    AccountWnd->LoadFromAccount(ftp);
    if (AccountWnd->exec() != QDialog::Accepted) {
        return false;
    }
    AccountWnd->SaveToAccount(ftp);
    return true;
}

} // namespace Remotefilestorage
