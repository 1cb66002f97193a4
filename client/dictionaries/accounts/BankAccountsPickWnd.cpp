/*
 * Shows the settings' account templates in a mode 2 grid and keeps the Pick button in step with
 * the check marks. Prepare turns the templates into accounts in the window's own list and loads
 * the grid from it; shown without it, the window has no rows or those of the time before. Both
 * buttons only close the dialog, so the caller reads the checked rows from the public grid
 * afterwards.
 */
#include "client/dictionaries/accounts/BankAccountsPickWnd.h"

#include "client/dictionaries/accounts/BankAccountRules.h"
#include "client/dictionaries/accounts/BankAccountsFrame.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/listcontrols/smartlist/SmartListView.h"
#include "shared/companysettings/MySettings.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace Clientdictionaries {

TBankAccountsPickWnd::TBankAccountsPickWnd(const Companysettings::TMySettings& settings, QWidget* parent)
    : TBaseForm("BankAccountsPickWnd", parent), FSettings(settings),
      FSavedAccounts(std::make_unique<Gxdataspace::TBankAccountsList>())
{
    setObjectName(QStringLiteral("BankAccountsPickWnd"));
    BankAccountsFrame = new TBankAccountsFrame(this);
    BankAccountsFrame->SetMode(2);
    // The grid reports changes through two callbacks, this one and the list view's OnMultiCheck;
    // both lead to the same recount, so the button cannot lag behind either.
    BankAccountsFrame->OnObjectChanged = [this](Velmocommons::TObjectsFrame&, Datacore::TBasicDataObject&, int) {
        UpdatePickButton();
    };
    BankAccountsFrame->ListView().OnMultiCheck = [this](Listcontrols::TSmartListColumn&) { UpdatePickButton(); };
    BPick = new QPushButton(QStringLiteral("Wybierz"), this);
    BPick->setObjectName(QStringLiteral("BPick"));
    // A push button in a QDialog is auto-default unless told otherwise, and Enter could then press
    // it and close the window.
    BPick->setAutoDefault(false);
    BCancel = new QPushButton(QStringLiteral("Anuluj"), this);
    BCancel->setObjectName(QStringLiteral("BCancel"));
    BCancel->setAutoDefault(false);
    connect(BPick, &QPushButton::clicked, this, &QDialog::accept);
    connect(BCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BPick);
    buttons->addWidget(BCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BankAccountsFrame, 1);
    layout->addLayout(buttons);
    resize(760, 300);
    Velmocommons::GTL_UpdateMe(*this);
}

TBankAccountsPickWnd::~TBankAccountsPickWnd() = default;

void TBankAccountsPickWnd::Prepare()
{
    FillBankAccounts(FSettings.BankAccountTemplates(), *FSavedAccounts);
    BankAccountsFrame->SetObjectList(FSavedAccounts.get());
    BankAccountsFrame->RefreshItems();
    // Rows made anew need not report a change, so the button is set here too; with nothing checked
    // it starts disabled.
    UpdatePickButton();
}

void TBankAccountsPickWnd::UpdatePickButton()
{
    BPick->setEnabled(BankAccountsFrame->GetCheckedCount() > 0);
}

void TBankAccountsPickWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    BankAccountsFrame->Rearrange();
}

} // namespace Clientdictionaries
