#include "client/accountingdocs/paymentdocs/PaymentReceiptWnd.h"

#include "client/accountingdocs/rules/PaymentDocumentRules.h"
#include "client/accountingdocs/rules/PaymentEntryRules.h"
#include "client/dictionaries/currencies/CurrencyFrame.h"
#include "client/framework/editwindows/EditWindowHooks.h"
#include "client/framework/editwindows/EditWindowRules.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/printouts/designed/PaperChecks.h"
#include "client/printouts/invoice/InvoiceScript.h"
#include "client/printouts/paymentdocs/PaymentReceiptScript.h"
#include "client/render/sheets/CurrentPrinter.h"
#include "shared/companysettings/MySettings.h"
#include "shared/companysettingspages/numbering/SerialNoFrame.h"
#include "shared/datacore/objects/DataObjectFactory.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/paymentdocs/PaymentReceipt.h"
#include "shared/foundation/numbers/NumberTexts.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "shared/protocol/ExtendedActions.h"
#include "ui_PaymentReceiptWnd.h" // made by uic from PaymentReceiptWnd.ui

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

namespace Clientaccountingdocs {

namespace {

constexpr const char* Section = "PAYMENTRECEIPTWND";

std::string Text(const char* key)
{
    return Velmocommons::GTL_LngStr(Section, key);
}

QString AmountText(Velmocommons::Currency amount)
{
    return Velmocommons::ToQString(Velmocommons::CurrencyToLocalText(amount, 2, true));
}

int KindIndexOf(std::uint32_t kind)
{
    return kind == Gxdataspace::KindCashReceived ? 0 : kind == Gxdataspace::KindCashPaidOut ? 1 : -1;
}

} // namespace

TPaymentReceiptWnd::TPaymentReceiptWnd(Clientcommons::TServerConnection& connection,
                                       Clientsettings::TMySettings& settings,
                                       Clientdictionaries::TCurrencySelectWnd& currencies, QWidget* parent)
    : TObjectBaseWndEx("PaymentReceiptWnd", connection, parent), FUi(std::make_unique<Ui::TPaymentReceiptWnd>()),
      FSettings(settings)
{
    setObjectName(QStringLiteral("PaymentReceiptWnd"));
    FObjectType = Gxdataspace::TPaymentReceipt::TypeId;
    auto* body = new QWidget(this);
    FUi->setupUi(body);
    Body().addWidget(body);
    FSerialNoFrame = new Companysettingspages::TSerialNoFrame(connection, settings, FUi->GBDocument);
    FSerialNoFrame->setObjectName(QStringLiteral("SerialNoFrame"));
    FUi->SerialNoLayout->addWidget(FSerialNoFrame);
    FUi->LSerialNo->setBuddy(FSerialNoFrame->ESerialNo);
    FCurrencyFrame = new Clientdictionaries::TCurrencyFrame(currencies, FUi->GBTransaction);
    FCurrencyFrame->setObjectName(QStringLiteral("CurrencyFrame"));
    FUi->CurrencyLayout->addWidget(FCurrencyFrame);
    FUi->CBDocType->addItems({QStringLiteral("Przychodowy (KP)"), QStringLiteral("Rozchodowy (KW)")});
    setTabOrder(FUi->CBDocType, FSerialNoFrame->ESerialNo);
    setTabOrder(FSerialNoFrame->ESerialNo, FUi->IssueDateFrame);
    setTabOrder(FUi->IssueDateFrame, FUi->CBPrintWithParent);
    setTabOrder(FUi->CBPrintWithParent, FUi->ERemitter);
    setTabOrder(FUi->ERemitter, FUi->SBRemitter);
    setTabOrder(FUi->SBRemitter, FUi->ERecipient);
    setTabOrder(FUi->ERecipient, FUi->SBRecipient);
    setTabOrder(FUi->SBRecipient, FUi->EAmount);
    setTabOrder(FUi->EAmount, FCurrencyFrame);
    setTabOrder(FCurrencyFrame, FUi->CBAmountFromParent);
    setTabOrder(FUi->CBAmountFromParent, FUi->EAgreement);
    BuildOutputButtons();
    setTabOrder(FPdf, BSave);
    setTabOrder(BSave, BCancel);
    connect(FUi->CBDocType, &QComboBox::activated, this, [this](int index) { KindChosen(index); });
    connect(FUi->SBRemitter, &QToolButton::clicked, this, [this] { Velmocommons::RunGuarded([this] { PickParty(true); }); });
    connect(FUi->SBRecipient, &QToolButton::clicked, this, [this] { Velmocommons::RunGuarded([this] { PickParty(false); }); });
    connect(FUi->CBAmountFromParent, &QCheckBox::toggled, this, [this] {
        AmountFromParentChanged();
        UpdateControlStates();
    });
    setMinimumWidth(560);
    Velmocommons::GTL_UpdateMe(*this);
}

TPaymentReceiptWnd::~TPaymentReceiptWnd() = default;

void TPaymentReceiptWnd::SetEditMode(int mode)
{
    FReceipt = nullptr;
    FKindIndex = -1;
    // The slip of the last opening went with the invoice that held it.
    FLoadedParent.reset();
    // The base shows the slip (ObjectToControls) once it has it.
    TObjectBaseWndEx::SetEditMode(mode);
    TakeSnapshot();
}

void TPaymentReceiptWnd::ObjectToControls(bool firstTime)
{
    FReceipt = dynamic_cast<Gxdataspace::TPaymentReceipt*>(FObject);
    if (FReceipt == nullptr) {
        return;
    }
    if (firstTime) {
        ResolveParent();
    }
    const Gxdataspace::TBasicInvoice* parent = FReceipt->GetParentInvoice();
    const std::uint32_t kind = FReceipt->Header<"document_type">().GetValue();
    if (firstTime) {
        FLoadedKind = kind;
    }
    FUi->CBPrintWithParent->setChecked(parent != nullptr && FReceipt->Header<"print_with_parent">().GetValue());
    FUi->LAttachedTo->setText(Velmocommons::ToQString(Velmocommons::GTL_LngStr(
        Section, "LAttachedTo", parent != nullptr ? parent->Header<"serial_no">().GetValue() : std::string())));
    FUi->EAmount->setText(AmountText(FReceipt->GetAmount()));
    FCurrencyFrame->SetCurrencyId(FReceipt->GetCurrency());
    FUi->CBAmountFromParent->blockSignals(true);
    FUi->CBAmountFromParent->setChecked(
        parent != nullptr && FReceipt->GetPaymentDocumentData()->Prop<"amount_from_parent">().GetValue());
    FUi->CBAmountFromParent->blockSignals(false);
    FUi->EAgreement->setText(Velmocommons::ToQString(FReceipt->Header<"agreement">().GetValue()));
    FSerialNoFrame->SetDocument(FReceipt, 0);
    FUi->ERemitter->setText(Velmocommons::ToQString(FReceipt->GetRemitterText()));
    FUi->ERecipient->setText(Velmocommons::ToQString(FReceipt->GetRecipientText()));
    FUi->IssueDateFrame->SetDate(FReceipt->Header<"date_of_issue">().GetValue());
    FKindIndex = KindIndexOf(kind);
    FUi->CBDocType->setCurrentIndex(FKindIndex);
    UpdateControlStates();
    AmountFromParentChanged();
}

bool TPaymentReceiptWnd::ApplyControls(bool validate)
{
    if (FReceipt == nullptr) {
        return false;
    }
    const std::optional<Velmocommons::Currency> amount =
        ReadTypedAmount(Velmocommons::ToStdString(FUi->EAmount->text()));
    if (!amount && validate) {
        Velmocommons::ErrorMsg(Text("ErrorAmount"));
        FUi->EAmount->setFocus();
        return false;
    }
    Gxdataspace::TPaymentDocumentData& payment = *FReceipt->GetPaymentDocumentData();
    payment.Prop<"amount_from_parent">().SetValue(FUi->CBAmountFromParent->isChecked());
    FReceipt->SetCurrency(FCurrencyFrame->CurrencyId());
    if (amount) {
        FReceipt->SetAmount(*amount);
    }
    FReceipt->Header<"print_with_parent">().SetValue(FUi->CBPrintWithParent->isChecked());
    FReceipt->Header<"agreement">().SetValue(Velmocommons::ToStdString(FUi->EAgreement->text()));
    FReceipt->Header<"serial_no">().SetValue(FSerialNoFrame->GetSerialNo());
    FReceipt->Header<"date_of_issue">().SetValue(FUi->IssueDateFrame->GetDate());
    if (FUi->ERemitter->isEnabled()) {
        FReceipt->SetRemitterText(Velmocommons::AnsiTrimText(Velmocommons::ToStdString(FUi->ERemitter->text())));
    }
    if (FUi->ERecipient->isEnabled()) {
        FReceipt->SetRecipientText(Velmocommons::AnsiTrimText(Velmocommons::ToStdString(FUi->ERecipient->text())));
    }
    if (!validate) {
        return true;
    }
    const std::uint32_t missing = FReceipt->GetMissingDataFlags();
    for (const TMissingDataCheck& check : ReceiptMissingDataChecks()) {
        if (!ConfirmOrError((missing & check.bit) != 0, check.promptKey, check.errorKey, check.alwaysError)) {
            return false;
        }
    }
    return true;
}

bool TPaymentReceiptWnd::ConfirmOrError(bool missing, const char* promptKey, const char* errorKey, bool alwaysError)
{
    if (!missing) {
        return true;
    }
    if (alwaysError) {
        Velmocommons::ErrorMsg(Text(errorKey));
        return false;
    }
    return Velmocommons::MsgBox(Text(promptKey), Velmocommons::MB_YESNO | Velmocommons::MB_ICONWARNING) ==
           Velmocommons::IDYES;
}

bool TPaymentReceiptWnd::SaveObject(bool closing)
{
    // Validated once here: the base's save would ask the missing-data questions again.
    if (!ValidateInput(true)) {
        return false;
    }
    switch (CheckDuplication(*FReceipt)) {
    case TDuplication::Parent:
        Velmocommons::ErrorMsg(Text("ErrorParentDuplication"));
        return false;
    case TDuplication::Sibling:
        Velmocommons::ErrorMsg(Text("ErrorSiblingDuplication"));
        return false;
    case TDuplication::None:
        break;
    }
    StoreSlip();
    if (!closing)
        RememberShownInput();
    return true;
}

void TPaymentReceiptWnd::StoreSlip()
{
    const Gxdataspace::TBasicInvoice* parent = FReceipt->GetParentInvoice();
    const std::uint32_t parentLink = parent != nullptr ? parent->GetBasicInvoiceData()->GetId() : 0;
    // The caller's slip outside a stored invoice goes to the server with its owner.
    if (FEditMode == Velmocommons::EditModeCallerObject && parentLink == 0) {
        return;
    }
    if (FReceipt->GetId() != 0) {
        FReceipt->SetSaveColumns(FReceipt->GetSaveColumns());
        Store().Update(*FReceipt);
    } else {
        if (parentLink != 0) {
            FReceipt->Prop<"payment_receipt_invoice">().SetValue(parentLink);
        }
        FObjectId = Store().Insert(*FReceipt);
        // Stored now: the invoice's next save must not insert it again.
        FReceipt->SetInserted(false);
        ObjectToControls(false);
    }
    Velmocommons::EditWindowHooks().AfterObjectSaved(*this, *FObject);
}

void TPaymentReceiptWnd::done(int result)
{
    if (result != QDialog::Accepted && FReceipt != nullptr && FSnapshot != nullptr &&
        DiscardRestoresSnapshot(FReceipt->GetParentInvoice() != nullptr, FPrinted)) {
        FReceipt->AssignValues(*FSnapshot, false, false);
    }
    if (result == QDialog::Accepted || !FPrinted) {
        TObjectBaseWndEx::done(result);
        return;
    }
    // A print saved the slip first: the caller takes it as saved.
    try {
        if (!CanCloseOnCancel()) {
            return;
        }
    } catch (const std::exception& error) {
        Velmocommons::ErrorMsg(error.what());
        return;
    }
    TBaseForm::done(QDialog::Accepted);
}

void TPaymentReceiptWnd::BuildOutputButtons()
{
    auto* panel = new QWidget(this);
    auto* buttons = new QHBoxLayout(panel);
    buttons->setContentsMargins(0, 0, 0, 0);
    const auto button = [panel, buttons](const char* name) {
        auto* made = new QPushButton(panel);
        made->setObjectName(QString::fromLatin1(name));
        made->setAutoDefault(false);
        buttons->addWidget(made);
        return made;
    };
    QPushButton* print = button("BPrint");
    QPushButton* preview = button("BPreview");
    QPushButton* printer = button("BPrinter");
    FPdf = new QToolButton(panel);
    FPdf->setObjectName(QStringLiteral("BPDF"));
    FPdf->setPopupMode(QToolButton::MenuButtonPopup);
    FPdf->setMenu(new QMenu(FPdf));
    FPdf->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    FSaveAsPdf = FPdf->menu()->addAction(QString());
    FSaveAsPdf->setObjectName(QStringLiteral("popSaveAsPdf"));
    buttons->addWidget(FPdf);
    buttons->addStretch(1);
    Body().addWidget(panel);
    setTabOrder(FUi->EAgreement, print);
    setTabOrder(print, preview);
    setTabOrder(preview, printer);
    setTabOrder(printer, FPdf);
    connect(print, &QPushButton::clicked, this, [this] { Velmocommons::RunGuarded([this] { PrintDocument(true, false); }); });
    connect(preview, &QPushButton::clicked, this,
            [this] { Velmocommons::RunGuarded([this] { PreviewDocument(true, false); }); });
    connect(printer, &QPushButton::clicked, this, [this] { Velmocommons::RunGuarded([this] { PrinterSetup(); }); });
    connect(FPdf, &QToolButton::clicked, this, [this] { ShowButtonMenu(FPdf, FPdf->menu()); });
    connect(FSaveAsPdf, &QAction::triggered, this,
            [this] { Velmocommons::RunGuarded([this] { SavePdf(true, false, false); }); });
}

void TPaymentReceiptWnd::OnShellLoaded()
{
    TObjectBaseWndEx::OnShellLoaded();
    FSaveAsPdf->setText(Velmocommons::ToQString(Text("popSaveAsPdf")));
}

bool TPaymentReceiptWnd::PaperFits() const
{
    const Docoutput::TCurrentPrinterSheetSizeSource sheets;
    return Docoutput::CheckSlipPaperSize(sheets, [](const std::string& error) { Velmocommons::ErrorMsg(error); });
}

template <typename TOutput> void TPaymentReceiptWnd::RunOutput(TOutput output)
{
    if (!PaperFits()) {
        return;
    }
    const bool printedBefore = FPrinted;
    FPrinted = false;
    output();
    if (FPrinted) {
        TakeSnapshot();
    }
    FPrinted = FPrinted || printedBefore;
}

void TPaymentReceiptWnd::PrintDocument(bool saveFirst, bool switchToEdit)
{
    RunOutput([&] { TObjectBaseWndEx::PrintDocument(saveFirst, switchToEdit); });
}

void TPaymentReceiptWnd::PreviewDocument(bool saveFirst, bool switchToEdit)
{
    RunOutput([&] { TObjectBaseWndEx::PreviewDocument(saveFirst, switchToEdit); });
}

void TPaymentReceiptWnd::SavePdf(bool saveFirst, bool switchToEdit, bool asGraphics)
{
    RunOutput([&] { TObjectBaseWndEx::SavePdf(saveFirst, switchToEdit, asGraphics); });
}

void TPaymentReceiptWnd::BuildPrintout(std::vector<std::string>& markup)
{
    if (FReceipt == nullptr) {
        return;
    }
    const Docoutput::TCurrentPrinterSheetSizeSource sheets;
    Docoutput::TPaymentReceiptScript script(sheets, Docoutput::InvoicePrintOptions(FSettings).GuiLanguage);
    script.SetDocument(*FReceipt);
    script.SetTemplate(FSettings.InvoiceTemplate());
    script.Make(markup);
}

void TPaymentReceiptWnd::KindChosen(int index)
{
    const std::optional<TReceiptKindSwitch> change = SwitchReceiptKind(
        FKindIndex, index, FLoadedKind, Velmocommons::ToStdString(FUi->ERemitter->text()),
        Velmocommons::ToStdString(FUi->ERecipient->text()));
    if (!change) {
        return;
    }
    FUi->ERemitter->setText(Velmocommons::ToQString(change->remitter));
    FUi->ERecipient->setText(Velmocommons::ToQString(change->recipient));
    FReceipt->Header<"document_type">().SetValue(change->kind);
    FSerialNoFrame->SetDocument(FReceipt, change->previousKind);
    FKindIndex = index;
    UpdateControlStates();
}

void TPaymentReceiptWnd::PickParty(bool remitter)
{
    QLineEdit* edit = remitter ? FUi->ERemitter : FUi->ERecipient;
    if (!PickCustomer || !(remitter ? FUi->SBRemitter : FUi->SBRecipient)->isEnabled()) {
        return;
    }
    const std::optional<std::uint32_t> picked = PickCustomer(*this);
    if (!picked) {
        return;
    }
    Gxdataspace::TCustomer customer;
    customer.SetId(*picked);
    Store().Load(customer, Clientcommons::TLoadMode::Read);
    edit->setText(Velmocommons::ToQString(customer.CustomerNameAndAddressText()));
    edit->setFocus();
}

void TPaymentReceiptWnd::UpdateControlStates()
{
    if (FReceipt == nullptr) {
        return;
    }
    const Gxdataspace::TPaymentDocumentData& payment = *FReceipt->GetPaymentDocumentData();
    const TReceiptControlStates states = ReceiptControlStates({
        .hasParent = FReceipt->GetParentInvoice() != nullptr,
        .amountFromParentTicked = FUi->CBAmountFromParent->isChecked(),
        .remitterFromParent = payment.Prop<"remitter_from_parent">().GetValue(),
        .recipientFromParent = payment.Prop<"recipient_from_parent">().GetValue(),
        .kindIndex = FKindIndex,
        .readOnly = FObject->IsReadOnly(),
    });
    FUi->LAttachedTo->setEnabled(states.parentControls);
    FUi->CBPrintWithParent->setEnabled(states.parentControls);
    FUi->CBAmountFromParent->setEnabled(states.parentControls);
    FUi->EAmount->setEnabled(states.amountAndCurrency);
    FCurrencyFrame->setEnabled(states.amountAndCurrency);
    FUi->ERemitter->setEnabled(states.remitter);
    FUi->ERecipient->setEnabled(states.recipient);
    FUi->SBRemitter->setEnabled(states.pickRemitter && PickCustomer);
    FUi->SBRecipient->setEnabled(states.pickRecipient && PickCustomer);
    FUi->CBDocType->setEnabled(states.kind);
    BSave->setEnabled(states.save);
}

void TPaymentReceiptWnd::AmountFromParentChanged()
{
    if (!FUi->CBAmountFromParent->isEnabled() || !FUi->CBAmountFromParent->isChecked()) {
        return;
    }
    // The invoice's values as they would be taken; the stored switch changes only on save.
    auto& fromParent = FReceipt->GetPaymentDocumentData()->Prop<"amount_from_parent">();
    const bool stored = fromParent.GetValue();
    fromParent.SetValue(true);
    FUi->EAmount->setText(AmountText(FReceipt->GetAmount()));
    FCurrencyFrame->SetCurrencyId(FReceipt->GetCurrency());
    fromParent.SetValue(stored);
}

void TPaymentReceiptWnd::ResolveParent()
{
    const std::uint32_t link = FReceipt->Prop<"payment_receipt_invoice">().GetValue();
    if (link == 0 || FReceipt->GetParentInvoice() != nullptr || FOwnedObject.get() != FReceipt) {
        return;
    }
    const std::vector<std::string> reply =
        Store().Extended(Protocol::TExtendedAction::GetDocumentLinks, {{"id", std::to_string(link)}});
    const std::optional<TLinkedParent> parent = LinkedParentOfReply(reply.empty() ? std::string() : reply.front());
    if (!parent || !Store().Exists(parent->typeId, parent->id)) {
        return;
    }
    std::unique_ptr<Datacore::TBasicDataObject> object = Datacore::CreateDataObject(parent->typeId, false);
    auto* invoice = dynamic_cast<Gxdataspace::TBasicInvoice*>(object.get());
    if (invoice == nullptr) {
        return;
    }
    invoice->SetId(parent->id);
    Store().Load(*invoice, Clientcommons::TLoadMode::Read);
    invoice->GetPaymentReceipts()->Clear();
    invoice->GetRemittanceForms()->Clear();
    if (!invoice->GetPaymentReceipts()->AddItem(FReceipt)) {
        return;
    }
    // The invoice's list owns the slip now.
    static_cast<void>(FOwnedObject.release());
    static_cast<void>(object.release());
    FLoadedParent.reset(invoice);
}

void TPaymentReceiptWnd::TakeSnapshot()
{
    FSnapshot.reset();
    if (FReceipt == nullptr || FReceipt->GetParentInvoice() == nullptr) {
        return;
    }
    FSnapshot = Datacore::CreateDataObject(FReceipt->GetTypeId(), false);
    if (FSnapshot != nullptr) {
        FSnapshot->AssignValues(*FReceipt, false, false);
    }
}

} // namespace Clientaccountingdocs
