#include "client/accountingdocs/paymentdocs/BasePaymentDocWnd.h"

#include "client/accountingdocs/rules/PaymentEntryRules.h"
#include "client/commons/paymentdocs/StoredParent.h"
#include "client/dictionaries/currencies/CurrencyFrame.h"
#include "client/framework/editwindows/EditWindowHooks.h"
#include "client/framework/editwindows/EditWindowRules.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/numbering/DocumentDateQuestion.h"
#include "client/printouts/designed/PaperChecks.h"
#include "client/render/sheets/CurrentPrinter.h"
#include "shared/datacore/objects/DataObjectFactory.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/paymentdocs/PaymentDocument.h"
#include "shared/foundation/numbers/NumberTexts.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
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

QString AmountText(Velmocommons::Currency amount)
{
    return Velmocommons::ToQString(Velmocommons::CurrencyToLocalText(amount, 2, true));
}

} // namespace

TBasePaymentDocWnd::TBasePaymentDocWnd(const char* name, const char* section,
                                       Clientcommons::TServerConnection& connection,
                                       Clientsettings::TMySettings& settings,
                                       Clientdictionaries::TCurrencySelectWnd& currencies, QWidget* parent)
    : TObjectBaseWndEx(name, connection, parent), FSection(section), FSettings(settings), FCurrencies(currencies)
{
    setObjectName(QString::fromLatin1(name));
}

TBasePaymentDocWnd::~TBasePaymentDocWnd() = default;

void TBasePaymentDocWnd::BindSharedControls(const TSharedControls& controls)
{
    FShared = controls;
    FCurrencyFrame = new Clientdictionaries::TCurrencyFrame(FCurrencies, controls.amount->parentWidget());
    FCurrencyFrame->setObjectName(QStringLiteral("CurrencyFrame"));
    controls.currencyPlace->addWidget(FCurrencyFrame);
    connect(controls.amountFromParent, &QCheckBox::toggled, this, [this] {
        AmountFromParentChanged();
        UpdateControlStates();
    });
}

std::string TBasePaymentDocWnd::Text(const char* key) const
{
    return Velmocommons::GTL_LngStr(FSection, key);
}

void TBasePaymentDocWnd::SetEditMode(int mode)
{
    FDocument = nullptr;
    // The document of the last opening went with the invoice that held it.
    FLoadedParent.reset();
    // The base shows the document (ObjectToControls) once it has it.
    TObjectBaseWndEx::SetEditMode(mode);
    TakeSnapshot();
}

void TBasePaymentDocWnd::ObjectToControls(bool firstTime)
{
    FDocument = dynamic_cast<Gxdataspace::TPaymentDocument*>(FObject);
    if (FDocument == nullptr) {
        return;
    }
    if (firstTime) {
        ResolveParent();
    }
    const Gxdataspace::TBasicInvoice* parent = FDocument->GetParentInvoice();
    FShared.printWithParent->setChecked(parent != nullptr && FDocument->Header<"print_with_parent">().GetValue());
    FShared.attachedTo->setText(Velmocommons::ToQString(Velmocommons::GTL_LngStr(
        FSection, "LAttachedTo", parent != nullptr ? parent->Header<"serial_no">().GetValue() : std::string())));
    FShared.amount->setText(AmountText(FDocument->GetAmount()));
    FCurrencyFrame->SetCurrencyId(FDocument->GetCurrency());
    FShared.amountFromParent->blockSignals(true);
    FShared.amountFromParent->setChecked(
        parent != nullptr && FDocument->GetPaymentDocumentData()->Prop<"amount_from_parent">().GetValue());
    FShared.amountFromParent->blockSignals(false);
    FShared.agreement->setText(Velmocommons::ToQString(FDocument->Header<"agreement">().GetValue()));
}

bool TBasePaymentDocWnd::ApplyControls(bool validate)
{
    if (FDocument == nullptr) {
        return false;
    }
    const std::optional<Velmocommons::Currency> amount =
        ReadTypedAmount(Velmocommons::ToStdString(FShared.amount->text()));
    if (!amount && validate) {
        Velmocommons::ErrorMsg(Text("ErrorAmount"));
        FShared.amount->setFocus();
        return false;
    }
    Gxdataspace::TPaymentDocumentData& payment = *FDocument->GetPaymentDocumentData();
    payment.Prop<"amount_from_parent">().SetValue(FShared.amountFromParent->isChecked());
    FDocument->SetCurrency(FCurrencyFrame->CurrencyId());
    if (amount) {
        FDocument->SetAmount(*amount);
    }
    FDocument->Header<"print_with_parent">().SetValue(FShared.printWithParent->isChecked());
    FDocument->Header<"agreement">().SetValue(Velmocommons::ToStdString(FShared.agreement->text()));
    return true;
}

bool TBasePaymentDocWnd::ConfirmMissingData(const std::vector<TMissingDataCheck>& checks)
{
    const std::uint32_t missing = FDocument->GetMissingDataFlags();
    for (const TMissingDataCheck& check : checks) {
        if (!ConfirmOrError((missing & check.bit) != 0, check)) {
            return false;
        }
    }
    return true;
}

bool TBasePaymentDocWnd::ConfirmOrError(bool missing, const TMissingDataCheck& check)
{
    if (!missing) {
        return true;
    }
    if (check.alwaysError) {
        Velmocommons::ErrorMsg(Text(check.errorKey));
        return false;
    }
    return Velmocommons::MsgBox(Text(check.promptKey), Velmocommons::MB_YESNO | Velmocommons::MB_ICONWARNING) ==
           Velmocommons::IDYES;
}

bool TBasePaymentDocWnd::SaveObject(bool closing)
{
    // Validated once here: the base's save would ask the missing-data questions again.
    if (!ValidateInput(true)) {
        return false;
    }
    switch (CheckDuplication(*FDocument)) {
    case TDuplication::Parent:
        Velmocommons::ErrorMsg(Text("ErrorParentDuplication"));
        return false;
    case TDuplication::Sibling:
        Velmocommons::ErrorMsg(Text("ErrorSiblingDuplication"));
        return false;
    case TDuplication::None:
        break;
    }
    if (!Companysettingspages::ConfirmDocumentDate(Store().Connection(), FDocument->Header<"document_type">().GetValue(),
                                                   FDocument->Header<"date_of_issue">().GetValue())) {
        return false;
    }
    StoreDocument();
    if (!closing)
        RememberShownInput();
    return true;
}

void TBasePaymentDocWnd::StoreDocument()
{
    const Gxdataspace::TBasicInvoice* parent = FDocument->GetParentInvoice();
    const std::uint32_t parentLink = parent != nullptr ? parent->GetBasicInvoiceData()->GetId() : 0;
    // The caller's document outside a stored invoice goes to the server with its owner.
    if (FEditMode == Velmocommons::EditModeCallerObject && parentLink == 0) {
        return;
    }
    if (FDocument->GetId() != 0) {
        FDocument->SetSaveColumns(FDocument->GetSaveColumns());
        Store().Update(*FDocument);
    } else {
        if (parentLink != 0) {
            LinkToParent(parentLink);
        }
        FObjectId = Store().Insert(*FDocument);
        // Stored now: the invoice's next save must not insert it again.
        FDocument->SetInserted(false);
        ObjectToControls(false);
    }
    Velmocommons::EditWindowHooks().AfterObjectSaved(*this, *FObject);
}

void TBasePaymentDocWnd::RestoreSnapshot()
{
    if (FDocument != nullptr && FSnapshot != nullptr) {
        FDocument->AssignValues(*FSnapshot, false, false);
    }
}

void TBasePaymentDocWnd::done(int result)
{
    if (result != QDialog::Accepted && FDocument != nullptr &&
        DiscardRestoresSnapshot(FDocument->GetParentInvoice() != nullptr, FPrinted)) {
        RestoreSnapshot();
    }
    if (result == QDialog::Accepted || !FPrinted) {
        TObjectBaseWndEx::done(result);
        return;
    }
    // A print saved the document first: the caller takes it as saved.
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

void TBasePaymentDocWnd::AddOutputButtons(QWidget& lastField)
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
    // A cash slip or transfer form is saved as a PDF, plain or signed; it is not sent by e-mail.
    FPdfEntries = std::make_unique<Velmocommons::TPdfMenuEntries>(*FPdf->menu(), *this,
                                                                  Velmocommons::TPdfMenuEntries::TEmail::None);
    buttons->addWidget(FPdf);
    buttons->addStretch(1);
    Body().addWidget(panel);
    setTabOrder(&lastField, print);
    setTabOrder(print, preview);
    setTabOrder(preview, printer);
    setTabOrder(printer, FPdf);
    setTabOrder(FPdf, BSave);
    setTabOrder(BSave, BCancel);
    connect(print, &QPushButton::clicked, this, [this] { Velmocommons::RunGuarded([this] { PrintDocument(true, false); }); });
    connect(preview, &QPushButton::clicked, this,
            [this] { Velmocommons::RunGuarded([this] { PreviewDocument(true, false); }); });
    connect(printer, &QPushButton::clicked, this, [this] { Velmocommons::RunGuarded([this] { PrinterSetup(); }); });
    connect(FPdf, &QToolButton::clicked, this, [this] { ShowButtonMenu(FPdf, FPdf->menu()); });
}

void TBasePaymentDocWnd::OnShellLoaded()
{
    TObjectBaseWndEx::OnShellLoaded();
    FPdfEntries->ShowTexts([this](const char* key) { return Text(key); });
}

bool TBasePaymentDocWnd::PaperFits() const
{
    const Docoutput::TCurrentPrinterSheetSizeSource sheets;
    return Docoutput::CheckSlipPaperSize(sheets, [](const std::string& error) { Velmocommons::ErrorMsg(error); });
}

void TBasePaymentDocWnd::RunOutputStep(const std::function<void()>& step)
{
    if (!PaperFits()) {
        return;
    }
    const bool printedBefore = FPrinted;
    FPrinted = false;
    step();
    if (FPrinted) {
        TakeSnapshot();
    }
    FPrinted = FPrinted || printedBefore;
}

std::unique_ptr<Gxdataspace::TCustomer> TBasePaymentDocWnd::PickParty()
{
    if (!PickCustomer) {
        return nullptr;
    }
    const std::optional<std::uint32_t> picked = PickCustomer(*this);
    if (!picked) {
        return nullptr;
    }
    auto customer = std::make_unique<Gxdataspace::TCustomer>();
    customer->SetId(*picked);
    Store().Load(*customer, Clientcommons::TLoadMode::Read);
    return customer;
}

void TBasePaymentDocWnd::UpdateControlStates()
{
    if (FDocument == nullptr) {
        return;
    }
    const TPaymentDocStates states = PaymentDocControlStates(
        FDocument->GetParentInvoice() != nullptr, FShared.amountFromParent->isChecked(), FObject->IsReadOnly());
    FShared.attachedTo->setEnabled(states.parentControls);
    FShared.printWithParent->setEnabled(states.parentControls);
    FShared.amountFromParent->setEnabled(states.parentControls);
    FShared.amount->setEnabled(states.amountAndCurrency);
    FCurrencyFrame->setEnabled(states.amountAndCurrency);
    BSave->setEnabled(states.save);
}

void TBasePaymentDocWnd::AmountFromParentChanged()
{
    if (FDocument == nullptr || !FShared.amountFromParent->isEnabled() || !FShared.amountFromParent->isChecked()) {
        return;
    }
    // The invoice's values as they would be taken; the stored switch changes only on save.
    auto& fromParent = FDocument->GetPaymentDocumentData()->Prop<"amount_from_parent">();
    const bool stored = fromParent.GetValue();
    fromParent.SetValue(true);
    FShared.amount->setText(AmountText(FDocument->GetAmount()));
    FCurrencyFrame->SetCurrencyId(FDocument->GetCurrency());
    fromParent.SetValue(stored);
}

void TBasePaymentDocWnd::ResolveParent()
{
    if (FDocument->GetParentInvoice() != nullptr || FOwnedObject.get() != FDocument) {
        return;
    }
    std::unique_ptr<Gxdataspace::TBasicInvoice> invoice = Clientcommons::LoadLinkedParent(Store(), GetParentLink());
    if (invoice == nullptr || !AttachToLoadedParent(*invoice)) {
        return;
    }
    // The invoice's list owns the document now.
    static_cast<void>(FOwnedObject.release());
    FLoadedParent = std::move(invoice);
}

void TBasePaymentDocWnd::TakeSnapshot()
{
    FSnapshot.reset();
    if (FDocument == nullptr || FDocument->GetParentInvoice() == nullptr) {
        return;
    }
    FSnapshot = Datacore::CreateDataObject(FDocument->GetTypeId(), false);
    if (FSnapshot != nullptr) {
        FSnapshot->AssignValues(*FDocument, false, false);
    }
}

} // namespace Clientaccountingdocs
