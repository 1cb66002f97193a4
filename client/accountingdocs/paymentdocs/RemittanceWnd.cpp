/*
 * Edits a remittance form on top of the shared payment document window. ShowDocument copies the
 * form into the controls, TakeDocument copies them back, and UpdateControls derives from the
 * current choices which controls are enabled. FOutgoing mirrors the direction buttons and decides
 * which side gets the company's own line and accounts, while FFilling marks controls being set by
 * code, so the signal handlers stay out. The invoice's party accounts are a second piece of state:
 * SetEditMode remembers them, UpdateParentAccount overwrites one and RestoreSnapshot writes both
 * back.
 */
#include "client/accountingdocs/paymentdocs/RemittanceWnd.h"

#include "client/accountingdocs/rules/RemittanceRules.h"
#include "client/commons/paymentdocs/PaymentDocumentDefaults.h"
#include "client/dictionaries/currencies/CurrencyFrame.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/TabOrder.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/objectwindows/lists/LoadingScope.h"
#include "client/printouts/invoice/InvoiceScript.h"
#include "client/printouts/paymentdocs/RemittanceFormScript.h"
#include "client/render/sheets/CurrentPrinter.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/paymentdocs/RemittanceForm.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "ui_RemittanceWnd.h" // made by uic from RemittanceWnd.ui

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

namespace Clientaccountingdocs {

namespace {

using Gxdataspace::TRemittanceForm;

// In an editable combo currentText is what stands in the edit line, so a typed text and one chosen
// from the list are read alike, with outer blanks removed.
std::string TypedText(const QComboBox& combo)
{
    return Velmocommons::AnsiTrimText(Velmocommons::ToStdString(combo.currentText()));
}

void SetTypedText(QComboBox& combo, const std::string& text)
{
    combo.setEditText(Velmocommons::ToQString(text));
}

} // namespace

TRemittanceWnd::TRemittanceWnd(Clientcommons::TServerConnection& connection,
                               Companysettings::TMySettings& settings,
                               Clientdictionaries::TCurrencySelectWnd& currencies, QWidget* parent)
    : TBasePaymentDocWnd("RemittanceWnd", Protocol::TDocumentKind::RemittanceForm, connection, settings,
                         currencies, parent),
      FUi(std::make_unique<Ui::TRemittanceWnd>())
{
    FObjectType = TRemittanceForm::TypeId;
    FUi->setupUi(&AddFormBody());
    // The order matters: UpdateControls takes index 1 as cash, and PaymentModeIndexOf and
    // PaymentModeOfIndex translate between this index and the mode stored in the form.
    FUi->CBPaymentMode->addItems({QStringLiteral("przelew"), QStringLiteral("wpłata gotówkowa")});
    BindSharedControls({FUi->LAttachedTo, FUi->CBPrintWithParent, FUi->EAmount, FUi->CBAmountFromParent,
                        FUi->EAgreement, FUi->CurrencyLayout});
    FUi->LCurrency->setBuddy(&CurrencyFrame());
    Velmocommons::ChainTabOrder({FUi->CBRecipient, FUi->SBRecipient, FUi->CBRecipientsAccount,
                                 FUi->CBRemitter, FUi->SBRemitter, FUi->CBRemittersAccount, FUi->EAmount,
                                 &CurrencyFrame(), FUi->CBAmountFromParent, FUi->CBPaymentMode,
                                 FUi->EAgreement, FUi->CBPrintWithParent, FUi->CBPrintOnForm, FUi->RBOutgoing,
                                 FUi->RBIncoming, FUi->RBPostal, FUi->RBForCustomer});
    TabToButtonsAfter(*FUi->RBForCustomer);
    for (QRadioButton* direction : {FUi->RBIncoming, FUi->RBOutgoing}) {
        // Moving from one button to the other emits toggled twice, once for the button going off.
        // Testing checked makes the swap in DirectionChosen run once; run twice, it would put the
        // parties back where they were.
        connect(direction, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked && !FFilling) {
                Velmocommons::RunGuarded([this] { DirectionChosen(); });
            }
        });
    }
    for (QRadioButton* purpose : {FUi->RBPostal, FUi->RBForCustomer}) {
        connect(purpose, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked && !FFilling) {
                UpdateControls();
            }
        });
    }
    connect(FUi->CBPaymentMode, &QComboBox::currentIndexChanged, this, [this] {
        if (!FFilling) {
            UpdateControls();
        }
    });
    connect(FUi->SBRemitter, &QToolButton::clicked, this, [this] { Velmocommons::RunGuarded([this] { PickParty(true); }); });
    connect(FUi->SBRecipient, &QToolButton::clicked, this, [this] { Velmocommons::RunGuarded([this] { PickParty(false); }); });
    setMinimumWidth(640);
    Velmocommons::GTL_UpdateMe(*this);
}

TRemittanceWnd::~TRemittanceWnd() = default;

TRemittanceForm* TRemittanceWnd::Form() const
{
    return DocumentAs<TRemittanceForm>();
}

void TRemittanceWnd::SetEditMode(int mode)
{
    TBasePaymentDocWnd::SetEditMode(mode);
    const TRemittanceForm* form = Form();
    const Gxdataspace::TBasicInvoice* parent = form != nullptr ? form->GetParentInvoice() : nullptr;
    // Kept from before TakeDocument can write a typed account into the invoice's party. Without a
    // form or a parent invoice both texts are emptied, so nothing stays over from the document
    // edited before.
    FParentPayerAccount = parent != nullptr ? Gxdataspace::AccountOfParty(parent->GetPayer()) : std::string();
    FParentPayeeAccount = parent != nullptr ? Gxdataspace::AccountOfParty(parent->GetPayee()) : std::string();
}

void TRemittanceWnd::ShowDocument(bool firstTime)
{
    // Held to the end of the method, so that checking the radio buttons below does not run
    // DirectionChosen and swap the parties just loaded.
    const Velmocommons::TLoadingScope filling(FFilling);
    TBasePaymentDocWnd::ShowDocument(firstTime);
    const TRemittanceForm& form = *Form();
    // FillPartyLists reads FOutgoing, so the direction has to be known before the lists are
    // filled.
    FOutgoing = form.GetTransactionType() == TRemittanceForm::Outgoing;
    // Comes before the texts are set, because clearing a combo also empties its edit line and
    // adding the first item puts the company's line there.
    FillPartyLists();
    SetTypedText(*FUi->CBRecipient, form.GetRecipientText());
    SetTypedText(*FUi->CBRemitter, form.GetRemitterText());
    SetTypedText(*FUi->CBRecipientsAccount, form.GetRecipientsAccount());
    SetTypedText(*FUi->CBRemittersAccount, form.GetRemittersAccount());
    const int mode = PaymentModeIndexOf(form.GetPaymentMode());
    // A stored mode with no entry in the list gives a negative index; the combo then keeps the
    // choice it had.
    if (mode >= 0) {
        FUi->CBPaymentMode->setCurrentIndex(mode);
    }
    (FOutgoing ? FUi->RBOutgoing : FUi->RBIncoming)->setChecked(true);
    (form.GetPurpose() == TRemittanceForm::ForPostOffice ? FUi->RBPostal : FUi->RBForCustomer)->setChecked(true);
    // The setting is only a starting value. Later calls for the same document leave the box alone,
    // so a choice made in the window survives a redisplay.
    if (firstTime) {
        FUi->CBPrintOnForm->setChecked(Settings().RemittancePrintOnForm);
    }
}

void TRemittanceWnd::FillPartyLists()
{
    // Empties both combos of a side and refills them only for the company's own side. For an
    // outgoing form that is the remitter: CBRemitter offers the seller line and CBRemittersAccount
    // its account numbers, while the recipient's lists stay empty.
    const auto fill = [this](QComboBox& party, QComboBox& account, bool own) {
        party.clear();
        account.clear();
        if (!own) {
            return;
        }
        party.addItem(Velmocommons::ToQString(Clientcommons::SellerLine(Settings())));
        for (const std::string& number : Clientcommons::SellerAccounts(Settings())) {
            account.addItem(Velmocommons::ToQString(number));
        }
    };
    // The company receives an incoming form and pays an outgoing one.
    fill(*FUi->CBRecipient, *FUi->CBRecipientsAccount, !FOutgoing);
    fill(*FUi->CBRemitter, *FUi->CBRemittersAccount, FOutgoing);
}

void TRemittanceWnd::DirectionChosen()
{
    FOutgoing = FUi->RBOutgoing->isChecked();
    if (FOutgoing) {
        // Checking the button would run UpdateControls through its handler; the scope ends with
        // this block, and the one call after it covers the new direction and the new purpose
        // together.
        const Velmocommons::TLoadingScope filling(FFilling);
        FUi->RBForCustomer->setChecked(true);
    }
    UpdateControls();
    // The four texts are read before FillPartyLists clears the combos. With remitter A on account
    // 1 and recipient B on account 2, the form then shows remitter B on account 2 and recipient A
    // on account 1.
    const TRemittanceParties typed{TypedText(*FUi->CBRemitter), TypedText(*FUi->CBRemittersAccount),
                                   TypedText(*FUi->CBRecipient), TypedText(*FUi->CBRecipientsAccount)};
    FillPartyLists();
    const TRemittanceParties swapped = SwapRemittanceParties(typed);
    SetTypedText(*FUi->CBRemitter, swapped.remitter);
    SetTypedText(*FUi->CBRemittersAccount, swapped.remittersAccount);
    SetTypedText(*FUi->CBRecipient, swapped.recipient);
    SetTypedText(*FUi->CBRecipientsAccount, swapped.recipientsAccount);
}

bool TRemittanceWnd::TakeDocument(bool validate)
{
    // When the base window refuses, none of the fields below is written to the form.
    if (!TBasePaymentDocWnd::TakeDocument(validate)) {
        return false;
    }
    TRemittanceForm& form = *Form();
    // An index that stands for no mode, such as -1 for an empty choice, leaves the form's stored
    // mode unchanged.
    if (const std::optional<std::uint32_t> mode = PaymentModeOfIndex(FUi->CBPaymentMode->currentIndex())) {
        form.SetPaymentMode(*mode);
    }
    // With neither button checked the stored direction stays. An incoming form is stored as 0; the
    // purpose below works the same way, with 0 for the customer.
    if (FUi->RBIncoming->isChecked() || FUi->RBOutgoing->isChecked()) {
        form.SetTransactionType(FUi->RBIncoming->isChecked() ? 0 : TRemittanceForm::Outgoing);
    }
    if (FUi->RBForCustomer->isChecked() || FUi->RBPostal->isChecked()) {
        form.SetPurpose(FUi->RBForCustomer->isChecked() ? 0 : TRemittanceForm::ForPostOffice);
    }
    form.SetRemitterText(TypedText(*FUi->CBRemitter));
    form.SetRemittersAccount(TypedText(*FUi->CBRemittersAccount));
    form.SetRecipientText(TypedText(*FUi->CBRecipient));
    form.SetRecipientsAccount(TypedText(*FUi->CBRecipientsAccount));
    // Has to come last, as it decides from the purpose, mode and direction that were stored in the
    // form just above.
    UpdateParentAccount();
    return true;
}

std::vector<Clientcommons::TDocumentCheck> TRemittanceWnd::DocumentChecks() const
{
    // The checks read the form and not the controls, so they see what TakeDocument last stored.
    return FailingPaymentChecks(RemittanceBlanks(), *Form());
}

void TRemittanceWnd::UpdateParentAccount()
{
    const TRemittanceForm& form = *Form();
    Gxdataspace::TBasicInvoice* parent = form.GetParentInvoice();
    // The Payee and Payer cases use parent without testing it, so the rule must answer None when
    // its first argument is false. A party missing from the invoice is skipped.
    switch (ParentAccountToUpdate(parent != nullptr, form.GetPurpose(), form.GetPaymentMode(),
                                  form.GetTransactionType() == TRemittanceForm::Outgoing)) {
    case TParentAccount::Payee:
        if (Gxdataspace::TCustomer* payee = parent->GetPayee()) {
            Gxdataspace::SetAccountOfParty(*payee, TypedText(*FUi->CBRecipientsAccount));
        }
        break;
    case TParentAccount::Payer:
        if (Gxdataspace::TCustomer* payer = parent->GetPayer()) {
            Gxdataspace::SetAccountOfParty(*payer, TypedText(*FUi->CBRemittersAccount));
        }
        break;
    case TParentAccount::None:
        break;
    }
}

// The account written by UpdateParentAccount lives in the invoice's party, not in the form, so it
// is put back here separately. Both accounts are restored, whichever one was changed; with no
// parent invoice there is nothing to restore.
void TRemittanceWnd::RestoreSnapshot()
{
    TBasePaymentDocWnd::RestoreSnapshot();
    const TRemittanceForm* form = Form();
    Gxdataspace::TBasicInvoice* parent = form != nullptr ? form->GetParentInvoice() : nullptr;
    if (parent == nullptr) {
        return;
    }
    if (Gxdataspace::TCustomer* payer = parent->GetPayer()) {
        Gxdataspace::SetAccountOfParty(*payer, FParentPayerAccount);
    }
    if (Gxdataspace::TCustomer* payee = parent->GetPayee()) {
        Gxdataspace::SetAccountOfParty(*payee, FParentPayeeAccount);
    }
}

void TRemittanceWnd::UpdateControls()
{
    TBasePaymentDocWnd::UpdateControls();
    const TRemittanceForm* form = Form();
    // The choices below are judged together with the form's parent invoice, so without a document
    // the controls of this class keep their state.
    if (form == nullptr) {
        return;
    }
    // Direction, purpose and mode are taken from the window and not from the form, because the
    // form gets them only in TakeDocument. This way the enabled controls follow a click at once.
    const TRemittanceControlStates states = RemittanceControlStates({
        .hasParent = form->GetParentInvoice() != nullptr,
        .outgoing = FOutgoing,
        .postal = FUi->RBPostal->isChecked(),
        .forCustomer = FUi->RBForCustomer->isChecked(),
        .cash = FUi->CBPaymentMode->currentIndex() == 1,
    });
    FUi->CBRemitter->setEnabled(states.remitter);
    FUi->CBRecipient->setEnabled(states.recipient);
    // A pick button needs both: the rule must open this side for picking, and the window must be
    // able to pick at all.
    FUi->SBRemitter->setEnabled(states.pickRemitter && CanPick());
    FUi->SBRecipient->setEnabled(states.pickRecipient && CanPick());
    FUi->CBRemittersAccount->setEnabled(states.remittersAccount);
    FUi->CBRecipientsAccount->setEnabled(states.recipientsAccount);
    FUi->LRemittersAccount->setEnabled(states.remittersAccountLabel);
    FUi->LRemitter->setEnabled(states.remitterLabel);
    for (QWidget* direction : {static_cast<QWidget*>(FUi->LTransactionType), static_cast<QWidget*>(FUi->RBIncoming),
                               static_cast<QWidget*>(FUi->RBOutgoing)}) {
        direction->setEnabled(states.direction);
    }
    for (QWidget* purpose : {static_cast<QWidget*>(FUi->LFormPurpose), static_cast<QWidget*>(FUi->RBPostal),
                             static_cast<QWidget*>(FUi->RBForCustomer)}) {
        purpose->setEnabled(states.purpose);
    }
    FUi->LPaymentMode->setEnabled(states.paymentMode);
    FUi->CBPaymentMode->setEnabled(states.paymentMode);
}

std::uint32_t TRemittanceWnd::GetParentLink() const
{
    const TRemittanceForm* form = Form();
    // 0 stands for no link, and is also the answer while no document is loaded.
    return form != nullptr ? form->Prop<"remittance_form_invoice">().GetValue() : 0;
}

void TRemittanceWnd::LinkToParent(std::uint32_t parentLink)
{
    Form()->Prop<"remittance_form_invoice">().SetValue(parentLink);
}

bool TRemittanceWnd::AttachToLoadedParent(Gxdataspace::TBasicInvoice& parent)
{
    return parent.GetRemittanceForms()->AddItem(Form());
}

void TRemittanceWnd::PickParty(bool remitter)
{
    // Leaves without opening the picker when the button of that side is disabled, so a side closed
    // by UpdateControls cannot be overwritten from here.
    if (!(remitter ? FUi->SBRemitter : FUi->SBRecipient)->isEnabled()) {
        return;
    }
    // The qualified name is needed because this class's PickParty(bool) hides the base window's
    // one without arguments. A null result leaves the typed name and account as they were.
    const std::unique_ptr<Gxdataspace::TCustomer> customer = TBasePaymentDocWnd::PickParty();
    if (customer == nullptr) {
        return;
    }
    QComboBox& party = remitter ? *FUi->CBRemitter : *FUi->CBRecipient;
    SetTypedText(party, customer->CustomerNameAndAddressText());
    // The account is replaced together with the name, even by an empty one, so that the number of
    // the party shown before does not stay beside the new name.
    SetTypedText(remitter ? *FUi->CBRemittersAccount : *FUi->CBRecipientsAccount, Gxdataspace::AccountOfParty(customer.get()));
    party.setFocus();
}

void TRemittanceWnd::BuildPrintout(std::vector<std::string>& markup)
{
    const TRemittanceForm* form = Form();
    if (form == nullptr) {
        return;
    }
    // Declared before the script that is given it, and so destroyed after it.
    const Docoutput::TCurrentPrinterSheetSizeSource sheets;
    Docoutput::TRemittanceFormScript script(sheets, Docoutput::InvoicePrintOptions(Settings()).GuiLanguage);
    script.SetDocument(*form);
    script.SetTemplate(Settings().InvoiceTemplate());
    Docoutput::TRemittancePlacement placement = Docoutput::RemittancePlacement(Settings());
    // The box in the window overrides the value from the settings for this printout; the setting
    // itself is not changed.
    placement.printOnForm = FUi->CBPrintOnForm->isChecked();
    script.SetPlacement(placement);
    script.Make(markup);
}

} // namespace Clientaccountingdocs
