/*
 * Edits the caller's account list in place through the grid and keeps a copy to undo with. Prepare
 * takes that copy, chooses the grid's mode and loads the rows; OK closes the dialog only when the
 * grid's validation passes. Cancel merely rejects: the earlier contents come back only when Revert
 * is called.
 */
#include "client/dictionaries/accounts/BankAccountsWnd.h"

#include "client/dictionaries/accounts/BankAccountsFrame.h"
#include "client/framework/forms/WindowTexts.h"
#include "shared/datamodel/parties/BankAccountsList.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace Clientdictionaries {

TBankAccountsWnd::TBankAccountsWnd(TBankAccountsPickWnd* savedAccounts, QWidget* parent)
    : TBaseForm("BankAccountsWnd", parent)
{
    setObjectName(QStringLiteral("BankAccountsWnd"));
    BankAccountsFrame = new TBankAccountsFrame(this);
    BankAccountsFrame->SetSavedAccountsWindow(savedAccounts);
    BOK = new QPushButton(QStringLiteral("OK"), this);
    BOK->setObjectName(QStringLiteral("BOK"));
    BOK->setAutoDefault(false);
    BCancel = new QPushButton(QStringLiteral("Anuluj"), this);
    BCancel->setObjectName(QStringLiteral("BCancel"));
    BCancel->setAutoDefault(false);
    connect(BOK, &QPushButton::clicked, this, [this] {
        if (ValidateAccounts()) {
            accept();
        }
    });
    connect(BCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BOK);
    buttons->addWidget(BCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BankAccountsFrame, 1);
    layout->addLayout(buttons);
    resize(760, 320);
    Velmocommons::GTL_UpdateMe(*this);
}

TBankAccountsWnd::~TBankAccountsWnd() = default;

void TBankAccountsWnd::Prepare()
{
    // A fresh backup is taken at each Prepare, so Revert never goes back to an earlier use of the
    // window. Without a list it stays empty.
    FBackup = std::make_unique<Gxdataspace::TBankAccountsList>();
    if (FAccounts != nullptr) {
        FBackup->Assign(*FAccounts, false);
    }
    // The mode comes before RefreshItems because a changed mode reaches the rows only when they
    // are made again.
    BankAccountsFrame->SetMode(FDefaultSellerMode ? 1 : 0);
    BankAccountsFrame->SetObjectList(FAccounts);
    BankAccountsFrame->RefreshItems();
}

bool TBankAccountsWnd::ValidateAccounts()
{
    // Checking also stores: accepted texts are then in FAccounts itself, which is why undoing
    // needs the backup.
    return BankAccountsFrame->ValidateItems(true);
}

void TBankAccountsWnd::Revert()
{
    // Before the first Prepare there is no backup and nothing happens. The backup is kept, so a
    // second call gives the same result.
    if (FBackup != nullptr && FAccounts != nullptr) {
        FAccounts->Assign(*FBackup, false);
    }
}

void TBankAccountsWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    BankAccountsFrame->Rearrange();
}

} // namespace Clientdictionaries
