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

// Fills the combo with the mailbox accounts' captions, each entry carrying its account.
void FillEmailAccountsCombo(QComboBox& combo, const TEmailAccountsLib& accounts,
                            const TAccessAccount* selected);

} // namespace Remotefilestorage
