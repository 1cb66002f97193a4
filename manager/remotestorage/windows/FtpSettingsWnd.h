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

// Fills the combo with the FTP accounts' captions, each entry carrying its account, and selects one.
void FillFtpAccountsCombo(QComboBox& combo, const TFtpAccountsLib& accounts, const TAccessAccount* selected);

} // namespace Remotefilestorage
