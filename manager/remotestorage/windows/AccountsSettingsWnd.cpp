/*
 * Shows the accounts of a library in a combo box and lets the user add, edit and delete them. The
 * combo keeps a pointer to each account as item data, and the handlers take the selected account
 * from there. After each change LoadAccounts rebuilds the list and then the button states, so
 * captions and pointers match the library again. The editing dialog and the text section come from
 * EditAccount and ShellSection, which keeps this window independent of the kind of account.
 */
#include "manager/remotestorage/windows/AccountsSettingsWnd.h"

#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/Named.h"
#include "client/framework/forms/WindowTexts.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace Remotefilestorage {

using Velmocommons::Naming::Named;

// Refills the combo in library order, so an item's index equals the account's index. The items
// only point to the accounts, so the combo must be filled again whenever one is deleted.
void FillAccountsCombo(QComboBox& combo, const TAccessAccountsLib& accounts, const TAccessAccount* selected,
                       const TAccountCaption& caption)
{
    // Clearing and adding change the current index several times; blocked signals keep listeners
    // from reacting to a half-filled list.
    const QSignalBlocker blocker(combo);
    combo.clear();
    for (unsigned i = 0; i < accounts.Count(); ++i) {
        TAccessAccount* account = accounts.GetAccount(i);
        combo.addItem(QString::fromStdString(caption(*account)),
                      QVariant::fromValue(static_cast<void*>(account)));
        if (account == selected) {
            combo.setCurrentIndex(static_cast<int>(i));
        }
    }
    // Qt makes the first item added to an empty combo current by itself, so selecting nothing has
    // to be asked for.
    if (selected == nullptr) {
        combo.setCurrentIndex(-1);
    }
}

// Builds the window without filling it: the combo stays empty until LoadAccounts is called.
// FAccounts refers to the caller's library, which has to outlive the window.
TAccountsSettingsWnd::TAccountsSettingsWnd(TAccessAccountsLib& accounts, TAccountCaption caption,
                                           const char* windowName, QWidget* parent)
    : TBaseForm(windowName, parent), FAccounts(accounts), FCaption(std::move(caption))
{
    setObjectName(QString::fromLatin1(windowName));
    CBAccounts = Named(new QComboBox(this), "CBAccounts");
    CBAccounts->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    CBAccounts->setMinimumContentsLength(40);
    BAdd = Named(new QPushButton(this), "BAdd");
    BEdit = Named(new QPushButton(this), "BEdit");
    BDelete = Named(new QPushButton(this), "BDelete");
    BClose = Named(new QPushButton(this), "BClose");
    BClose->setDefault(true);
    auto* accountsRow = new QHBoxLayout;
    accountsRow->addWidget(Named(new QLabel(this), "LAccounts"));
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
    connect(BAdd, &QPushButton::clicked, this, &TAccountsSettingsWnd::BAddClick);
    connect(BEdit, &QPushButton::clicked, this, &TAccountsSettingsWnd::BEditClick);
    connect(BDelete, &QPushButton::clicked, this, &TAccountsSettingsWnd::BDeleteClick);
    connect(BClose, &QPushButton::clicked, this, &QDialog::accept);
    // The label and buttons were created with a name but no text, so this call comes last, when
    // all of them exist.
    Velmocommons::GTL_UpdateMe(*this);
}

// Null when nothing is selected, because the data of no item is an invalid QVariant and converts
// to a null pointer.
TAccessAccount* TAccountsSettingsWnd::SelectedAccount() const
{
    return static_cast<TAccessAccount*>(CBAccounts->currentData().value<void*>());
}

// The combo must be filled first, since the button states are read from its selection.
void TAccountsSettingsWnd::LoadAccounts(const TAccessAccount* selected)
{
    FillAccountsCombo(*CBAccounts, FAccounts, selected, FCaption);
    UpdateButtonStates();
}

void TAccountsSettingsWnd::UpdateButtonStates()
{
    BEdit->setEnabled(SelectedAccount() != nullptr);
    BDelete->setEnabled(SelectedAccount() != nullptr);
}

void TAccountsSettingsWnd::BAddClick()
{
    // The account joins the library before it is edited, so a cancelled dialog has to take it out
    // again.
    TAccessAccount* account = FAccounts.AddNewAccount();
    if (!EditAccount(*account)) {
        FAccounts.DeleteAccount(account);
        return;
    }
    // The first account becomes the active one; an existing choice is left alone.
    if (FAccounts.Active == nullptr) {
        FAccounts.SetActive(account);
    }
    LoadAccounts(account);
}

void TAccountsSettingsWnd::BEditClick()
{
    TAccessAccount* account = SelectedAccount();
    if (account != nullptr && EditAccount(*account)) {
        // The caption may have changed with the edit, so the list is rebuilt with the same account
        // selected.
        LoadAccounts(account);
    }
}

void TAccountsSettingsWnd::BDeleteClick()
{
    TAccessAccount* account = SelectedAccount();
    // Without a selection the user is not asked at all, because the null test comes first.
    if (account == nullptr ||
        !Velmocommons::ConfirmMsg(Velmocommons::GTL_LngStr(
            QString::fromStdString(ShellSection()).toUpper().toStdString(), "DeleteAccountPrompt"))) {
        return;
    }
    // The combo still holds the pointer to the deleted account until LoadAccounts refills it, so
    // nothing may read the selection in between. The first remaining account is selected next, or
    // none if the library is empty.
    FAccounts.DeleteAccount(account);
    LoadAccounts(FAccounts.Count() > 0 ? FAccounts.GetAccount(0) : nullptr);
}

} // namespace Remotefilestorage
