/*
 * Edits a cash slip by binding its form fields to the document and keeping the slip's kind, number
 * and parties in step. The constructor sets up the bindings, ShowDocument fills the controls and
 * notes the kind, and UpdateControls decides which fields are open. That enabling also matters for
 * saving: a disabled party field is not written back to the document. FKindIndex holds the row of
 * the kind list now in force, and KindChosen moves the slip from that row to another.
 */
#include "client/accountingdocs/paymentdocs/PaymentReceiptWnd.h"

#include "client/accountingdocs/rules/PaymentDocumentRules.h"
#include "client/dictionaries/currencies/CurrencyFrame.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/TabOrder.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/numbering/SerialNoFrame.h"
#include "client/printouts/invoice/InvoiceScript.h"
#include "client/printouts/paymentdocs/PaymentReceiptScript.h"
#include "client/render/sheets/CurrentPrinter.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/paymentdocs/PaymentReceipt.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "ui_PaymentReceiptWnd.h" // made by uic from PaymentReceiptWnd.ui

#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

namespace Clientaccountingdocs {

namespace {

using Gxdataspace::TPaymentDocument;

// The result is a row of CBDocType: kind 11 gives 0, kind 12 gives 1. Anything else gives -1,
// which a combo box shows as no selection.
int KindIndexOf(std::uint32_t kind)
{
    return kind == Gxdataspace::KindCashReceived ? 0 : kind == Gxdataspace::KindCashPaidOut ? 1 : -1;
}

// A party's text in its field, taken trimmed while the field is enabled (the invoice gives it
// otherwise).
// A party's text longer than its field shows its start, the name, not the end of its address.
void ShowFromStart(QLineEdit& edit, const std::string& text)
{
    edit.setText(Velmocommons::ToQString(text));
    // setText leaves the cursor at the end, which would scroll a long text to its tail.
    edit.setCursorPosition(0);
}

// The first function shows the text, the second takes it back, so text typed as "  ABC  " is
// stored as "ABC". Because the second one looks at the field's enabling, UpdateControls must have
// run for the current document before the fields are taken.
void BindPartyText(Velmocommons::TObjectBindings<TPaymentDocument>& bindings, QLineEdit& edit,
                   std::string (TPaymentDocument::*get)() const, void (TPaymentDocument::*set)(const std::string&))
{
    bindings.Bind([&edit, get](const TPaymentDocument& payment) { ShowFromStart(edit, (payment.*get)()); },
                  [&edit, set](TPaymentDocument& payment) {
                      if (edit.isEnabled())
                          (payment.*set)(Velmocommons::AnsiTrimText(Velmocommons::ToStdString(edit.text())));
                  });
}

} // namespace

// The order counts. The form comes first, since the rest uses its fields; the number frame must
// exist before it can be a buddy or a tab stop; the shared controls are bound before the party
// fields.
TPaymentReceiptWnd::TPaymentReceiptWnd(Clientcommons::TServerConnection& connection,
                                       Companysettings::TMySettings& settings,
                                       Clientdictionaries::TCurrencySelectWnd& currencies, QWidget* parent)
    : TBasePaymentDocWnd("PaymentReceiptWnd", Protocol::TDocumentKind::IncomingPaymentReceipt, connection,
                         settings, currencies, parent),
      FUi(std::make_unique<Ui::TPaymentReceiptWnd>())
{
    FObjectType = Gxdataspace::TPaymentReceipt::TypeId;
    FUi->setupUi(&AddFormBody());
    Clientnumbering::TSerialNoFrame& number = AddNumberFrame(*FUi->SerialNoLayout, *FUi->GBDocument);
    FUi->LSerialNo->setBuddy(&number.Field());
    BindIssueDate(*FUi->IssueDateFrame);
    // The rows must stay in the order KindIndexOf counts them: KP is 0, KW is 1.
    FUi->CBDocType->addItems({QStringLiteral("Przychodowy (KP)"), QStringLiteral("Rozchodowy (KW)")});
    // Must come before the tab chain below: CurrencyFrame() dereferences a pointer that is null
    // until the shared controls are bound.
    BindSharedControls({FUi->LAttachedTo, FUi->CBPrintWithParent, FUi->EAmount, FUi->CBAmountFromParent,
                        FUi->EAgreement, FUi->CurrencyLayout});
    BindPartyText(PaymentBindings(), *FUi->ERemitter, &TPaymentDocument::GetRemitterText,
                  &TPaymentDocument::SetRemitterText);
    BindPartyText(PaymentBindings(), *FUi->ERecipient, &TPaymentDocument::GetRecipientText,
                  &TPaymentDocument::SetRecipientText);
    Velmocommons::ChainTabOrder({FUi->CBDocType, &number.Field(), FUi->IssueDateFrame, FUi->CBPrintWithParent,
                                 FUi->ERemitter, FUi->SBRemitter, FUi->ERecipient, FUi->SBRecipient, FUi->EAmount,
                                 &CurrencyFrame(), FUi->CBAmountFromParent, FUi->EAgreement});
    TabToButtonsAfter(*FUi->EAgreement);
    // activated is sent for the user's choice and not for setCurrentIndex, so showing a document
    // does not count as switching its kind. It also comes when the same row is chosen again.
    connect(FUi->CBDocType, &QComboBox::activated, this, [this](int index) { KindChosen(index); });
    connect(FUi->SBRemitter, &QToolButton::clicked, this, [this] { Velmocommons::RunGuarded([this] { PickParty(true); }); });
    connect(FUi->SBRecipient, &QToolButton::clicked, this, [this] { Velmocommons::RunGuarded([this] { PickParty(false); }); });
    setMinimumWidth(560);
    Velmocommons::GTL_UpdateMe(*this);
}

TPaymentReceiptWnd::~TPaymentReceiptWnd() = default;

Gxdataspace::TPaymentReceipt* TPaymentReceiptWnd::Receipt() const
{
    return DocumentAs<Gxdataspace::TPaymentReceipt>();
}

// The window is reused, so the row of the last slip is cleared before the base class starts the
// new opening. Until ShowDocument sets it, UpdateControls works with -1 instead of another slip's
// kind.
void TPaymentReceiptWnd::SetEditMode(int mode)
{
    FKindIndex = -1;
    TBasePaymentDocWnd::SetEditMode(mode);
}

// The base class goes first because it fills the bound fields and, on the first showing, finds the
// invoice. FLoadedKind is taken on that first showing alone, so it stays the kind the slip was
// opened with even if the slip is shown again after a switch.
void TPaymentReceiptWnd::ShowDocument(bool firstTime)
{
    TBasePaymentDocWnd::ShowDocument(firstTime);
    const std::uint32_t kind = Receipt()->Header<"document_type">().GetValue();
    if (firstTime)
        FLoadedKind = kind;
    FKindIndex = KindIndexOf(kind);
    FUi->CBDocType->setCurrentIndex(FKindIndex);
}

std::vector<Clientcommons::TDocumentCheck> TPaymentReceiptWnd::DocumentChecks() const
{
    return FailingPaymentChecks(ReceiptBlanks(), *Receipt());
}

// Answers 0, meaning no invoice, before a document is opened; LinkToParent and
// AttachToLoadedParent need one.
std::uint32_t TPaymentReceiptWnd::GetParentLink() const
{
    const Gxdataspace::TPaymentReceipt* receipt = Receipt();
    return receipt != nullptr ? receipt->Prop<"payment_receipt_invoice">().GetValue() : 0;
}

void TPaymentReceiptWnd::LinkToParent(std::uint32_t parentLink)
{
    Receipt()->Prop<"payment_receipt_invoice">().SetValue(parentLink);
}

bool TPaymentReceiptWnd::AttachToLoadedParent(Gxdataspace::TBasicInvoice& parent)
{
    return parent.GetPaymentReceipts()->AddItem(Receipt());
}

// Without a document the markup is left as it came. The sheet source is declared before the script
// that is given it and so outlives it.
void TPaymentReceiptWnd::BuildPrintout(std::vector<std::string>& markup)
{
    const Gxdataspace::TPaymentReceipt* receipt = Receipt();
    if (receipt == nullptr) {
        return;
    }
    const Docoutput::TCurrentPrinterSheetSizeSource sheets;
    Docoutput::TPaymentReceiptScript script(sheets, Docoutput::InvoicePrintOptions(Settings()).GuiLanguage);
    script.SetDocument(*receipt);
    script.SetTemplate(Settings().InvoiceTemplate());
    script.Make(markup);
}

// Switching a KP with payer A and payee B to KW shows payer B and payee A and sets kind 12. An
// empty result means there is nothing to switch, and nothing is touched.
void TPaymentReceiptWnd::KindChosen(int index)
{
    const std::optional<TReceiptKindSwitch> change = SwitchReceiptKind(
        FKindIndex, index, FLoadedKind, Velmocommons::ToStdString(FUi->ERemitter->text()),
        Velmocommons::ToStdString(FUi->ERecipient->text()));
    if (!change) {
        return;
    }
    // The swapped texts go into the fields alone; the document gets them when the bindings are
    // taken.
    ShowFromStart(*FUi->ERemitter, change->remitter);
    ShowFromStart(*FUi->ERecipient, change->recipient);
    Receipt()->Header<"document_type">().SetValue(change->kind);
    // The document must already have its new kind here, because the number frame is given the old
    // one separately. FKindIndex is then moved before UpdateControls, which reads it.
    NumberFrame().SetDocument(Receipt(), change->previousKind);
    FKindIndex = index;
    UpdateControls();
}

// A cancelled pick returns null and leaves the field as it was. The base method is called by its
// qualified name because this overload hides it.
void TPaymentReceiptWnd::PickParty(bool remitter)
{
    QLineEdit* edit = remitter ? FUi->ERemitter : FUi->ERecipient;
    if (!(remitter ? FUi->SBRemitter : FUi->SBRecipient)->isEnabled()) {
        return;
    }
    const std::unique_ptr<Gxdataspace::TCustomer> customer = TBasePaymentDocWnd::PickParty();
    if (customer == nullptr) {
        return;
    }
    ShowFromStart(*edit, customer->CustomerNameAndAddressText());
    edit->setFocus();
}

// Runs after the base class has set the shared controls. Before the first opening there is no
// receipt, and the slip's own controls stay as they are.
void TPaymentReceiptWnd::UpdateControls()
{
    TBasePaymentDocWnd::UpdateControls();
    const Gxdataspace::TPaymentReceipt* receipt = Receipt();
    if (receipt == nullptr) {
        return;
    }
    const Gxdataspace::TPaymentDocumentData& payment = *receipt->GetPaymentDocumentData();
    // The amount box is read from the screen, so a fresh tick counts before it is stored, while
    // the two party flags come from the document.
    const TReceiptControlStates states = ReceiptControlStates({
        .hasParent = receipt->GetParentInvoice() != nullptr,
        .amountFromParentTicked = FUi->CBAmountFromParent->isChecked(),
        .remitterFromParent = payment.Prop<"remitter_from_parent">().GetValue(),
        .recipientFromParent = payment.Prop<"recipient_from_parent">().GetValue(),
        .kindIndex = FKindIndex,
    });
    FUi->ERemitter->setEnabled(states.remitter);
    FUi->ERecipient->setEnabled(states.recipient);
    // A pick button needs both the rule's consent and a pick window; the text field beside it
    // depends on the rule alone and can still be typed in.
    FUi->SBRemitter->setEnabled(states.pickRemitter && CanPick());
    FUi->SBRecipient->setEnabled(states.pickRecipient && CanPick());
    FUi->CBDocType->setEnabled(states.kind);
}

} // namespace Clientaccountingdocs
