#include "manager/remotestorage/windows/FtpSettingsWnd.h"

#include "client/framework/forms/MessageBoxes.h"
#include "manager/remotestorage/rules/FtpAccountRules.h"
#include "manager/remotestorage/windows/FtpAccountWnd.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace Remotefilestorage {

void FillFtpAccountsCombo(QComboBox& combo, const TFtpAccountsLib& accounts, const TAccessAccount* selected)
{
    const QSignalBlocker blocker(combo);
    combo.clear();
    for (unsigned i = 0; i < accounts.Count(); ++i) {
        TFtpAccount* account = accounts.GetFtpAccount(i);
        combo.addItem(QString::fromStdString(FtpAccountCaption(*account)),
                      QVariant::fromValue(static_cast<void*>(account)));
        if (account == selected) {
            combo.setCurrentIndex(static_cast<int>(i));
        }
    }
    if (selected == nullptr) {
        combo.setCurrentIndex(-1);
    }
}

TFtpSettingsWnd::TFtpSettingsWnd(TFtpAccountsLib& accounts, QWidget* parent)
    : TBaseForm("FTPFILESTORAGESETTINGSWND", parent), FAccounts(accounts)
{
    setObjectName(QStringLiteral("FtpFileStorageSettingsWnd"));
    setWindowTitle(QStringLiteral("Konfiguracja FTP"));
    CBAccounts = new QComboBox(this);
    CBAccounts->setObjectName(QStringLiteral("CBAccounts"));
    CBAccounts->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    CBAccounts->setMinimumContentsLength(40);
    BAdd = new QPushButton(QStringLiteral("Nowe..."), this);
    BEdit = new QPushButton(QStringLiteral("Edytuj..."), this);
    BDelete = new QPushButton(QStringLiteral("Usuń"), this);
    BClose = new QPushButton(QStringLiteral("Zamknij"), this);
    BClose->setDefault(true);
    AccountWnd = new TFtpAccountWnd(this);
    auto* accountsRow = new QHBoxLayout;
    accountsRow->addWidget(new QLabel(QStringLiteral("Konta:"), this));
    accountsRow->addWidget(CBAccounts, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BAdd);
    buttons->addWidget(BEdit);
    buttons->addWidget(BDelete);
    buttons->addStretch();
    buttons->addWidget(BClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(accountsRow);
    layout->addStretch();
    layout->addLayout(buttons);
    connect(BAdd, &QPushButton::clicked, this, &TFtpSettingsWnd::BAddClick);
    connect(BEdit, &QPushButton::clicked, this, &TFtpSettingsWnd::BEditClick);
    connect(BDelete, &QPushButton::clicked, this, &TFtpSettingsWnd::BDeleteClick);
    connect(BClose, &QPushButton::clicked, this, &QDialog::accept);
    LoadAccounts(FAccounts.Active);
}

TFtpAccount* TFtpSettingsWnd::SelectedAccount() const
{
    return static_cast<TFtpAccount*>(CBAccounts->currentData().value<void*>());
}

void TFtpSettingsWnd::LoadAccounts(const TAccessAccount* selected)
{
    FillFtpAccountsCombo(*CBAccounts, FAccounts, selected);
    UpdateButtonStates();
}

void TFtpSettingsWnd::UpdateButtonStates()
{
    BEdit->setEnabled(SelectedAccount() != nullptr);
    BDelete->setEnabled(SelectedAccount() != nullptr);
}

void TFtpSettingsWnd::BAddClick()
{
    auto* account = static_cast<TFtpAccount*>(FAccounts.AddNewAccount());
    AccountWnd->LoadFromAccount(*account);
    if (AccountWnd->exec() != QDialog::Accepted) {
        FAccounts.DeleteAccount(account);
        return;
    }
    if (FAccounts.Active == nullptr) {
        FAccounts.SetActive(account);
    }
    AccountWnd->SaveToAccount(*account);
    LoadAccounts(account);
}

void TFtpSettingsWnd::BEditClick()
{
    TFtpAccount* account = SelectedAccount();
    if (account == nullptr) {
        return;
    }
    AccountWnd->LoadFromAccount(*account);
    if (AccountWnd->exec() == QDialog::Accepted) {
        AccountWnd->SaveToAccount(*account);
        LoadAccounts(account);
    }
}

void TFtpSettingsWnd::BDeleteClick()
{
    TFtpAccount* account = SelectedAccount();
    if (account == nullptr || !Velmocommons::ConfirmMsg("Na pewno usunąć wybrane konto?")) {
        return;
    }
    FAccounts.DeleteAccount(account);
    LoadAccounts(FAccounts.Count() > 0 ? FAccounts.GetAccount(0) : nullptr);
}

} // namespace Remotefilestorage
