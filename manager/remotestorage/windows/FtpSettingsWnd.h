#pragma once

#include "client/framework/forms/BaseForm.h"
#include "manager/remotestorage/ftp/FtpAccount.h"

class QComboBox;
class QPushButton;

namespace Remotefilestorage {

class TFtpAccountWnd;

// The FTP accounts: new, edit, delete. A new account that the editor did not confirm is removed
// again; the first account becomes the active one. GUI thread only.
class TFtpSettingsWnd : public Velmocommons::TBaseForm
{
    Q_OBJECT

public:
    TFtpSettingsWnd(TFtpAccountsLib& accounts, QWidget* parent = nullptr);

    QComboBox* CBAccounts;
    QPushButton* BAdd;
    QPushButton* BEdit;
    QPushButton* BDelete;
    QPushButton* BClose;
    TFtpAccountWnd* AccountWnd;

private:
    void LoadAccounts(const TAccessAccount* selected);
    void UpdateButtonStates();
    TFtpAccount* SelectedAccount() const;
    void BAddClick();
    void BEditClick();
    void BDeleteClick();

    TFtpAccountsLib& FAccounts;
};

// Fills the combo with the accounts' captions, each entry carrying its account, and selects one.
void FillFtpAccountsCombo(QComboBox& combo, const TFtpAccountsLib& accounts, const TAccessAccount* selected);

} // namespace Remotefilestorage
