/*
 * Lays out the seller window and connects its frame to FEdit, the working state, and to three
 * dialogs that are passed in by reference. LoadSeller fills FEdit, showEvent begins an edit and
 * refills the controls from it, done commits the typed values on OK, and ApplySeller writes the
 * outcome to the caller's records. EditCustomFields, EditDetails and EditBankAccounts share one
 * pattern: copy the data out of FEdit, point the dialog at the copy, run it modally, hand the copy
 * back after OK and reset the dialog's pointer. LoadSeller has to precede the showing, because
 * showEvent overwrites the controls with FEdit's data.
 */
#include "client/dictionaries/seller/SellerWnd.h"

#include "client/dictionaries/accounts/BankAccountsWnd.h"
#include "client/dictionaries/seller/SellerCustomFieldsWnd.h"
#include "client/dictionaries/seller/SellerDetailsWnd.h"
#include "client/dictionaries/seller/SellerFrame.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/framework/windows/WaitCursor.h"
#include "shared/datamodel/parties/Customer.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Clientdictionaries {

TSellerWnd::TSellerWnd(TBankAccountsWnd& accounts, TSellerDetailsWnd& details, TSellerCustomFieldsWnd& customFields,
                       QWidget* parent)
    : TBaseForm("SellerWnd", parent), FAccountsWnd(accounts), FDetailsWnd(details), FCustomFieldsWnd(customFields)
{
    setObjectName(QStringLiteral("SellerWnd"));
    setWindowFlag(Qt::Tool);
    SellerFrame = new TSellerFrame(this);
    SellerFrame->OnBankAccountsEdit = [this](TSellerFrame&) { EditBankAccounts(); };
    SellerFrame->OnBankAccountsClear = [this](TSellerFrame&) { ClearBankAccounts(); };
    SellerFrame->OnDetails = [this](TSellerFrame&) { EditDetails(); };
    SellerFrame->OnCustomFields = [this](TSellerFrame&) { EditCustomFields(); };
    auto* bevel = new QFrame(this);
    bevel->setObjectName(QStringLiteral("Bevel1"));
    bevel->setFrameShape(QFrame::HLine);
    BOK = new QPushButton(QStringLiteral("OK"), this);
    BOK->setObjectName(QStringLiteral("BOK"));
    BOK->setDefault(true);
    BCancel = new QPushButton(QStringLiteral("Anuluj"), this);
    BCancel->setObjectName(QStringLiteral("BCancel"));
    // Qt makes buttons inside a dialog auto-default, so a focused Cancel would take over Enter;
    // with this off, OK stays the default button.
    BCancel->setAutoDefault(false);
    connect(BOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(BCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BOK);
    buttons->addWidget(BCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SellerFrame, 1);
    layout->addWidget(bevel);
    layout->addLayout(buttons);
    setMinimumWidth(600);
    Velmocommons::GTL_UpdateMe(*this);
}

void TSellerWnd::LoadSeller(const Gxdataspace::TCustomer& customer, const Gxdataspace::TBasicDocument& document)
{
    const TSellerButtons buttons = SellerButtonsFor(document);
    SellerFrame->SetButtonSwitches(buttons.details, buttons.customFields);
    SellerFrame->CustomerToControls(customer);
    FEdit.Load(customer, document);
}

void TSellerWnd::ApplySeller(Gxdataspace::TCustomer& customer, Gxdataspace::TBasicDocument& document) const
{
    FEdit.Apply(customer, document);
}

void TSellerWnd::EditCustomFields()
{
    Gxdataspace::TCustomFieldsList copy;
    copy.AssignAsNew(FEdit.CustomFields(), false);
    FCustomFieldsWnd.FCustomFields = &copy;
    FCustomFieldsWnd.LoadCustomFields();
    if (ShowModalOver(FCustomFieldsWnd)) {
        // The dialog applies before the hand-over, while its pointer still leads to the copy, so
        // FEdit receives the list with the dialog's changes in it.
        FCustomFieldsWnd.ApplyCustomFields();
        FEdit.AcceptCustomFields(copy);
    }
    // The copy is a local and the dialog lives on, so its address must not stay behind; this runs
    // after Cancel too.
    FCustomFieldsWnd.FCustomFields = nullptr;
}

void TSellerWnd::EditDetails()
{
    Gxdataspace::TThirdPartiesList thirdParties;
    thirdParties.AssignAsNew(FEdit.ThirdParties(), false);
    Gxdataspace::TAuthorizedPartiesList authorizedParties;
    authorizedParties.AssignAsNew(FEdit.AuthorizedParties(), false);
    FDetailsWnd.FThirdParties = &thirdParties;
    FDetailsWnd.FAuthorizedParties = &authorizedParties;
    FDetailsWnd.LoadLists();
    if (ShowModalOver(FDetailsWnd)) {
        FDetailsWnd.ApplyLists();
        // Both lists go over in one call, so third and authorised parties are accepted together or
        // not at all.
        FEdit.AcceptDetails(thirdParties, authorizedParties);
    }
    FDetailsWnd.FThirdParties = nullptr;
    FDetailsWnd.FAuthorizedParties = nullptr;
}

void TSellerWnd::EditBankAccounts()
{
    Gxdataspace::TBankAccountsList copy;
    copy.AssignAsNew(FEdit.BankAccounts(), false);
    FAccountsWnd.FAccounts = &copy;
    // The dialog is kept between openings, so the mode is set again each time, before Prepare.
    FAccountsWnd.FDefaultSellerMode = false;
    FAccountsWnd.Prepare();
    if (ShowModalOver(FAccountsWnd)) {
        FEdit.AcceptBankAccounts(copy);
    }
    FAccountsWnd.FAccounts = nullptr;
    // Runs after Cancel as well, where it shows the unchanged list again.
    ShowAccounts();
}

bool TSellerWnd::ShowModalOver(Velmocommons::TBaseForm& dialog)
{
    dialog.InitializeDynamicPopup(this);
    // The guard's destructor runs after exec has returned and its result has been compared, and
    // also when exec throws, so every InitializeDynamicPopup gets its matching call.
    struct TRelease
    {
        Velmocommons::TBaseForm& dialog;
        ~TRelease() { dialog.UninitializeDynamicPopup(); }
    } release{dialog};
    return dialog.exec() == QDialog::Accepted;
}

void TSellerWnd::ClearBankAccounts()
{
    Velmocommons::TWaitCursor wait;
    // Changes the working state alone: Cancel drops the clearing, since the next showing calls
    // BeginEdit again.
    FEdit.ClearBankAccounts();
    ShowAccounts();
}

void TSellerWnd::done(int result)
{
    // Commits before the base class ends the dialog, so FEdit already holds the accepted values
    // when the caller continues; any other result commits nothing.
    if (result == QDialog::Accepted) {
        FEdit.Commit(SellerFrame->GetData());
    }
    TBaseForm::done(result);
}

void TSellerWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    // Each showing starts from the last OK, whatever a cancelled one left in the controls.
    FEdit.BeginEdit();
    SellerFrame->SetData(FEdit.Data());
    ShowAccounts();
    SellerFrame->setFocus();
}

void TSellerWnd::ShowAccounts()
{
    SellerFrame->ShowBankAccounts(FEdit.BankAccounts(), false);
}

} // namespace Clientdictionaries
