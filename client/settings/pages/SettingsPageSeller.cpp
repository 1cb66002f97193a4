/*
 * Shows the default seller data in a frame and lets its lists be edited in separate windows.
 * LoadPage fills the frame and the working lists in FLists, and SavePage writes both back. In
 * between, each edit handler gives its window a copy of a list and hands the copy to FLists only
 * if the window was accepted. The account display is drawn from FLists, so ShowAccounts has to
 * follow whatever changes the accounts.
 */
#include "client/settings/pages/SettingsPageSeller.h"

#include "client/dictionaries/accounts/BankAccountsWnd.h"
#include "client/dictionaries/seller/SellerCustomFieldsWnd.h"
#include "client/dictionaries/seller/SellerDetailsWnd.h"
#include "client/dictionaries/seller/SellerFrame.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/windows/WaitCursor.h"

#include <QGroupBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace Clientsettings {

TSettingsPageSeller::TSettingsPageSeller(QWidget* parent) : TSettingsPage("SettingsPageSeller", parent)
{
    GBDefaultData = Group("GBDefaultData");
    SellerFrame = new Clientdictionaries::TSellerFrame(GBDefaultData);
    SellerFrame->setObjectName(QStringLiteral("SellerFrame"));
    SellerFrame->SetButtonSwitches(true, true);
    // Turns a method of the page into a callback of the frame: the frame argument is ignored and
    // the method runs inside RunGuarded. The inner lambda copies the method pointer, because the
    // parameter is gone by the time a button is pressed.
    const auto guarded = [this](void (TSettingsPageSeller::*handler)()) {
        return [this, handler](Clientdictionaries::TSellerFrame&) { Velmocommons::RunGuarded([&] { (this->*handler)(); }); };
    };
    SellerFrame->OnCustomFields = guarded(&TSettingsPageSeller::EditCustomFields);
    SellerFrame->OnDetails = guarded(&TSettingsPageSeller::EditSellerDetails);
    SellerFrame->OnBankAccountsEdit = guarded(&TSettingsPageSeller::EditBankAccounts);
    SellerFrame->OnBankAccountsClear = guarded(&TSettingsPageSeller::ClearBankAccounts);
    auto* layout = new QVBoxLayout(GBDefaultData);
    layout->addWidget(SellerFrame);
    Body().addStretch(1);
}

void TSettingsPageSeller::OnShellLoaded()
{
    SellerFrame->OnShellLoaded("SETTINGSPAGESELLER");
}

void TSettingsPageSeller::LoadPage(S& settings)
{
    SellerFrame->SettingsToControls(settings);
    FLists.Load(settings);
    ShowAccounts();
}

void TSettingsPageSeller::SavePage(S& settings)
{
    SellerFrame->ControlsToSettings(settings);
    FLists.Save(settings);
}

bool TSettingsPageSeller::ShowModalOver(Velmocommons::TBaseForm& dialog)
{
    dialog.InitializeDynamicPopup(this);
    // The destructor undoes InitializeDynamicPopup on every way out, also when exec throws. The
    // result is worked out before it runs, so releasing the dialog does not affect the answer.
    struct TRelease
    {
        Velmocommons::TBaseForm& Dialog;
        ~TRelease() { Dialog.UninitializeDynamicPopup(); }
    } release{dialog};
    return dialog.exec() == QDialog::Accepted;
}

// The window is created at the first use and then kept, with the page as its parent, while the
// list it edits lives only for this call. That is why its pointer is set before loading and
// cleared at the end. After a cancel the copy is dropped and FLists stays as it was.
void TSettingsPageSeller::EditCustomFields()
{
    if (FCustomFieldsWnd == nullptr)
        FCustomFieldsWnd = new Clientdictionaries::TSellerCustomFieldsWnd(this);
    Gxdataspace::TCustomFieldsList copy;
    copy.AssignAsNew(FLists.CustomFields(), false);
    FCustomFieldsWnd->FCustomFields = &copy;
    FCustomFieldsWnd->LoadCustomFields();
    if (ShowModalOver(*FCustomFieldsWnd)) {
        FCustomFieldsWnd->ApplyCustomFields();
        FLists.AcceptCustomFields(copy);
    }
    FCustomFieldsWnd->FCustomFields = nullptr;
}

// Follows the same steps as EditCustomFields with two lists, which are accepted or dropped
// together.
void TSettingsPageSeller::EditSellerDetails()
{
    if (FDetailsWnd == nullptr)
        FDetailsWnd = new Clientdictionaries::TSellerDetailsWnd(this);
    Gxdataspace::TThirdPartiesList thirdParties;
    thirdParties.AssignAsNew(FLists.ThirdParties(), false);
    Gxdataspace::TAuthorizedPartiesList authorizedParties;
    authorizedParties.AssignAsNew(FLists.AuthorizedParties(), false);
    FDetailsWnd->FThirdParties = &thirdParties;
    FDetailsWnd->FAuthorizedParties = &authorizedParties;
    FDetailsWnd->LoadLists();
    if (ShowModalOver(*FDetailsWnd)) {
        FDetailsWnd->ApplyLists();
        FLists.AcceptDetails(thirdParties, authorizedParties);
    }
    FDetailsWnd->FThirdParties = nullptr;
    FDetailsWnd->FAuthorizedParties = nullptr;
}

void TSettingsPageSeller::EditBankAccounts()
{
    if (FBankAccountsWnd == nullptr)
        FBankAccountsWnd = new Clientdictionaries::TBankAccountsWnd(nullptr, this);
    Gxdataspace::TBankAccountsList copy;
    copy.AssignAsNew(FLists.BankAccounts(), false);
    FBankAccountsWnd->FAccounts = &copy;
    FBankAccountsWnd->FDefaultSellerMode = true;
    FBankAccountsWnd->Prepare();
    if (ShowModalOver(*FBankAccountsWnd))
        FLists.AcceptBankAccounts(copy);
    FBankAccountsWnd->FAccounts = nullptr;
    // Runs after a cancel too, when it simply draws the unchanged list again.
    ShowAccounts();
}

void TSettingsPageSeller::ClearBankAccounts()
{
    const Velmocommons::TWaitCursor wait;
    // Only the working list is emptied here; the settings are not touched until SavePage.
    FLists.ClearBankAccounts();
    ShowAccounts();
}

void TSettingsPageSeller::ShowAccounts()
{
    SellerFrame->ShowBankAccounts(FLists.BankAccounts(), true);
}

} // namespace Clientsettings
