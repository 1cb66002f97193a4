#pragma once

#include "manager/remotestorage/ftp/FtpAccount.h"
#include "manager/remotestorage/windows/AccountsSettingsWnd.h"

namespace Remotefilestorage {

class TFtpAccountWnd;

// The FTP accounts, edited in the FTP account editor. GUI thread only.
class TFtpSettingsWnd : public TAccountsSettingsWnd
{
    Q_OBJECT

public:
    TFtpSettingsWnd(TFtpAccountsLib& accounts, QWidget* parent = nullptr);

    TFtpAccountWnd* AccountWnd;

protected:
    bool EditAccount(TAccessAccount& account) override;
};

// An FTP account as the account choosers show it.
std::string FtpChooserCaption(const TAccessAccount& account);

} // namespace Remotefilestorage
