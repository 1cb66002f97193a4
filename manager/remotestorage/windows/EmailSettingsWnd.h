#pragma once

#include "manager/remotestorage/mailbox/EmailAccount.h"
#include "manager/remotestorage/windows/AccountsSettingsWnd.h"

namespace Remotefilestorage {

class TEmailAccountWnd;

// The mailbox accounts, edited in the mailbox account editor. GUI thread only.
class TEmailSettingsWnd : public TAccountsSettingsWnd
{
    Q_OBJECT

public:
    TEmailSettingsWnd(TEmailAccountsLib& accounts, QWidget* parent = nullptr);

    TEmailAccountWnd* AccountWnd;

protected:
    bool EditAccount(TAccessAccount& account) override;
};

// A mailbox account as the account choosers show it.
std::string EmailChooserCaption(const TAccessAccount& account);

} // namespace Remotefilestorage
