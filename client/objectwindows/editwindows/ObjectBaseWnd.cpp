#include "client/objectwindows/editwindows/ObjectBaseWnd.h"

#include "client/commons/datainteraction/DocumentFileName.h"
#include "client/commons/email/RememberedSecrets.h"
#include "client/commons/email/SendEmailRules.h"
#include "client/commons/email/SetupEmailer.h"
#include "client/commons/email/SignatureWindowRules.h"
#include "client/objectwindows/editwindows/ColumnLayoutOwner.h"
#include "client/objectwindows/editwindows/EditWindowHooks.h"
#include "client/objectwindows/editwindows/EditWindowRules.h"
#include "client/objectwindows/editwindows/InputSnapshot.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/framework/email/PasswordWnd.h"
#include "client/framework/email/DigitalSignatureWndEx.h"
#include "client/framework/email/SendEmailWnd.h"
#include "client/framework/windows/ProgressWnd.h"
#include "client/framework/windows/WaitCursor.h"
#include "client/render/printing/Printing.h"
#include "client/render/sheets/CurrentPrinter.h"
#include "client/render/signing/SignPdf.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datacore/objects/BasicDataObject.h"
#include "shared/datacore/objects/DataObjectFactory.h"
#include "shared/datamodel/documents/BasicDocument.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/application/MyApplication.h"
#include "shared/foundation/files/FileUtils.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QDesktopServices>
#include <QHideEvent>
#include <QKeySequence>
#include <QPageSetupDialog>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QShowEvent>
#include <QStandardPaths>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <exception>
#include <filesystem>

namespace Velmocommons {

namespace {

bool OpenPdfAfterSave = true;

// Qt switches everything inside a widget together; the controls are switched one by one instead,
// so only containers are entered.
bool IsContainer(const QWidget& widget)
{
    return widget.layout() != nullptr || qobject_cast<const QTabWidget*>(&widget) != nullptr ||
           qobject_cast<const QStackedWidget*>(&widget) != nullptr ||
           qobject_cast<const QScrollArea*>(&widget) != nullptr;
}

QList<QWidget*> ContainedWidgets(QWidget& container)
{
    if (auto* scroll = qobject_cast<QScrollArea*>(&container)) {
        return scroll->widget() != nullptr ? QList<QWidget*>{scroll->widget()} : QList<QWidget*>{};
    }
    if (auto* tabs = qobject_cast<QTabWidget*>(&container)) {
        QList<QWidget*> pages;
        for (int index = 0; index < tabs->count(); ++index) {
            pages.append(tabs->widget(index));
        }
        return pages;
    }
    return container.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
}

// Resets the caller's popup parent also when the modal showing raises.
class TPopupScope
{
public:
    TPopupScope(TBaseForm& window, QWidget& parent) : FWindow(window)
    {
        FWindow.InitializeDynamicPopup(&parent);
    }
    ~TPopupScope() { FWindow.UninitializeDynamicPopup(); }
    TPopupScope(const TPopupScope&) = delete;
    TPopupScope& operator=(const TPopupScope&) = delete;

private:
    TBaseForm& FWindow;
};

void ShowFailure(const Docoutput::TJobResult& result)
{
    if (result.Outcome == Docoutput::TJobOutcome::Failed && !result.Reason.isEmpty()) {
        ErrorMsg(ToStdString(result.Reason));
    }
}

} // namespace

TObjectBaseWnd::TObjectBaseWnd(std::string section, Clientcommons::TServerConnection& connection, QWidget* parent)
    : TBaseForm(std::move(section), parent), FStore(connection), FDialogsInput(new TOwnedDialogsInput(*this))
{
    FDynamicPopup = true;
    // Ctrl+S saves as OK does, from any control of any edit window; a read-only object stays open.
    auto* save = new QShortcut(QKeySequence::Save, this);
    connect(save, &QShortcut::activated, this, [this] { SaveByKey(); });
}

void TObjectBaseWnd::SaveByKey()
{
    accept();
}

TObjectBaseWnd::~TObjectBaseWnd() = default;

void TObjectBaseWnd::SetAutoOpenPDF(bool open)
{
    OpenPdfAfterSave = open;
}

bool TObjectBaseWnd::AutoOpenPDF()
{
    return OpenPdfAfterSave;
}

void TObjectBaseWnd::SetEditMode(int mode)
{
    FEditMode = mode;
    if (CreatesOwnObject(mode)) {
        FObject = nullptr;
        FOwnedObject = Datacore::CreateDataObject(FObjectType, false);
        if (FOwnedObject == nullptr) {
            throw Exception("No object class for type " + std::to_string(FObjectType));
        }
        FOwnedObject->SetId(FObjectId);
        FObject = FOwnedObject.get();
        AfterObjectCreated();
    } else {
        FObject = FExternalObject;
    }
    FPrinted = false;
}

void TObjectBaseWnd::LoadForEditing()
{
    Store().Load(*FObject, LoadModeOf(FLoadReadOnly));
}

bool TObjectBaseWnd::ApplyControls(bool /*validate*/)
{
    return false;
}

void TObjectBaseWnd::ObjectToControls(bool /*firstTime*/) {}

bool TObjectBaseWnd::ValidateInput(bool validate)
{
    return ValidateInputInOrder(
        [&] { return ApplyControls(validate); },
        [&] { return FObject == nullptr || EditWindowHooks().ValidateObject(*this, *FObject, validate); });
}

bool TObjectBaseWnd::CanCloseOnOk()
{
    switch (OkCloseOf(FObject != nullptr, FObject != nullptr && FObject->IsReadOnly())) {
    case TOkClose::Close:
        return true;
    case TOkClose::StayOpen:
        return false;
    case TOkClose::SaveFirst:
        break;
    }
    return SaveObject(true);
}

bool TObjectBaseWnd::CanCloseOnCancel()
{
    if (InputTyped() &&
        AskOrOpen(GTL_LngStr("OBJECTBASEWND", "DiscardInputQuery"), "") != TAskOrOpenAnswer::Yes) {
        return false;
    }
    if (UnlocksOnCancel(FObject != nullptr, FObject != nullptr && FObject->IsReadOnly(), FObjectId)) {
        FStore.Unlock(*FObject);
    }
    return true;
}

void TObjectBaseWnd::SetControlsEnabled(QWidget& container, bool enabled)
{
    for (QWidget* child : ContainedWidgets(container)) {
        if (IsContainer(*child)) {
            SetControlsEnabled(*child, enabled);
        } else {
            child->setEnabled(enabled);
        }
    }
}

void TObjectBaseWnd::BuildPrintout(std::vector<std::string>& /*markup*/) {}

void TObjectBaseWnd::PrintDocument(bool saveFirst, bool switchToEdit)
{
    RunOutputStep([&] { FPrinted = RunPrintDocument(*this, saveFirst, switchToEdit) || FPrinted; });
}

void TObjectBaseWnd::PreviewDocument(bool saveFirst, bool switchToEdit)
{
    RunOutputStep([&] { FPrinted = RunPreviewDocument(*this, saveFirst, switchToEdit) || FPrinted; });
}

void TObjectBaseWnd::SavePdf(bool saveFirst, bool switchToEdit, bool asGraphics)
{
    RunOutputStep([&] {
        TWaitCursor wait;
        if (RunSavePdf(*this, saveFirst, switchToEdit, asGraphics)) {
            FPrinted = true;
            AfterPdfSaved();
        }
    });
}

void TObjectBaseWnd::SaveSignedPdf(bool saveFirst, bool switchToEdit, bool asGraphics)
{
    RunOutputStep([&] {
        TWaitCursor wait;
        if (RunSaveSignedPdf(*this, Clientcommons::RememberedSecrets(), saveFirst, switchToEdit, asGraphics)) {
            FPrinted = true;
            AfterPdfSaved();
        }
    });
}

void TObjectBaseWnd::SendByEmail(bool saveFirst, bool switchToEdit, bool asGraphics)
{
    RunOutputStep([&] {
        TWaitCursor wait;
        if (RunSendByEmail(*this, *this, Clientcommons::RememberedSecrets(), saveFirst, switchToEdit, asGraphics)) {
            FPrinted = true;
        }
    });
}

void TObjectBaseWnd::PrinterSetup()
{
    if (!Docoutput::HasPrinter()) {
        // Qt's page set-up would show an empty printer list without saying why.
        NotifyMsg("Nie skonfigurowano żadnej drukarki. Dodaj drukarkę w systemie; do tego czasu dokument "
                  "można zapisać jako plik PDF.");
        return;
    }
    QPageSetupDialog dialog(&Docoutput::CurrentPrinter(), this);
    dialog.exec();
}

void TObjectBaseWnd::ReapplyFramesLayout(QWidget* container)
{
    if (container == nullptr) {
        return;
    }
    for (QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (auto* frame = dynamic_cast<TColumnLayoutOwner*>(child)) {
            frame->ReapplyColumnLayout();
        } else {
            ReapplyFramesLayout(child);
        }
    }
}

bool TObjectBaseWnd::OpenModally(QWidget& parent, int mode)
{
    TPopupScope popup(*this, parent);
    SetEditMode(mode);
    return exec() == QDialog::Accepted;
}

bool TObjectBaseWnd::EditObject(QWidget& parent, std::int64_t id)
{
    FObjectId = static_cast<std::uint32_t>(id);
    FLoadReadOnly = false;
    return OpenModally(parent, EditModeOwnObject);
}

bool TObjectBaseWnd::AddObject(QWidget& parent, std::int64_t& id)
{
    FObjectId = 0;
    FLoadReadOnly = false;
    const bool accepted = OpenModally(parent, EditModeOwnObject);
    id = FObjectId;
    return accepted;
}

bool TObjectBaseWnd::AddExternalObject(QWidget& parent, Datacore::TBasicDataObject& object, std::int64_t& id)
{
    FExternalObject = &object;
    FObjectId = 0;
    FLoadReadOnly = false;
    const bool accepted = OpenModally(parent, EditModePreparedObject);
    id = accepted ? FObjectId : 0;
    FExternalObject = nullptr;
    return accepted;
}

void TObjectBaseWnd::done(int result)
{
    bool canClose = false;
    try {
        TWaitCursor wait;
        canClose = result == QDialog::Accepted ? CanCloseOnOk() : CanCloseOnCancel();
    } catch (const std::exception& error) {
        ErrorMsg(error.what());
        return;
    }
    if (canClose) {
        TBaseForm::done(result != QDialog::Accepted && StoredDuringShowing() ? QDialog::Accepted : result);
    }
}

void TObjectBaseWnd::showEvent(QShowEvent* event)
{
    if (!event->spontaneous() && TextsWaiting()) {
        GTL_UpdateMe(*this);
    }
    TBaseForm::showEvent(event);
    if (!event->spontaneous()) {
        FShownInput.reset();
        FDialogsInput->Start();
        // After the subclasses' own show handlers have filled their controls.
        QTimer::singleShot(0, this, [this] { RememberShownInput(); });
    }
    if (!FScreenWatched && windowHandle() != nullptr) {
        FScreenWatched = true;
        connect(windowHandle(), &QWindow::screenChanged, this, [this] { ReapplyFramesLayout(this); });
    }
}

void TObjectBaseWnd::hideEvent(QHideEvent* event)
{
    if (!event->spontaneous()) {
        FDialogsInput->Stop();
    }
    TBaseForm::hideEvent(event);
}

void TObjectBaseWnd::RememberShownInput()
{
    FShownInput = InputSnapshot(*this);
    FDialogsInput->Forget();
}

bool TObjectBaseWnd::InputTyped() const
{
    const bool readOnly = FObject != nullptr && FObject->IsReadOnly();
    return AsksBeforeDiscard(readOnly, FShownInput, InputSnapshot(*this)) ||
           (!readOnly && FShownInput.has_value() && FDialogsInput->Accepted());
}

bool TObjectBaseWnd::ApplyUnchecked()
{
    return ValidateInput(false);
}

std::vector<std::string> TObjectBaseWnd::Printout()
{
    std::vector<std::string> markup;
    if (FObject == nullptr || !EditWindowHooks().ProvidePrintout(*this, *FObject, markup)) {
        markup.clear();
        BuildPrintout(markup);
    }
    return markup;
}

bool TObjectBaseWnd::Print(const std::vector<std::string>& markup)
{
    const Docoutput::TJobResult result = Docoutput::PrintDocument(markup, true);
    ShowFailure(result);
    return result.Done();
}

bool TObjectBaseWnd::Preview(std::vector<std::string>& markup)
{
    const Docoutput::TPreviewResult result =
        Docoutput::PreviewDocument(markup, true, FPreviewWnd, FPrecisePreview);
    ShowFailure(result.Job);
    return result.ModalResult == QDialog::Accepted;
}

std::optional<std::string> TObjectBaseWnd::WritePdf(const std::vector<std::string>& markup, bool asGraphics)
{
    Docoutput::TPDFParams params;
    Docoutput::InitPDFParamsFromPrinter(params);
    params.AsGraphics = asGraphics;
    params.AskForPath = true;
    const Docoutput::TJobResult result =
        Docoutput::SaveDocumentToPDF(markup, ToQString(FPdfFileName), params, true);
    ShowFailure(result);
    if (!result.Done() || params.UsersPath.empty()) {
        return std::nullopt;
    }
    return params.UsersPath;
}

void TObjectBaseWnd::OpenWrittenPdf(const std::string& path)
{
    if (OpenPdfAfterSave && !QDesktopServices::openUrl(QUrl::fromLocalFile(ToQString(path)))) {
        // Without a viewer the user would not know where the file went.
        NotifyMsg("Zapisano plik PDF: " + path);
    }
}

std::optional<TSignatureRequest> TObjectBaseWnd::AskSignature()
{
    if (!FDigitalSignatureWnd) {
        FDigitalSignatureWnd = std::make_unique<TDigitalSignatureWndEx>(FStore.Connection());
    }
    TDigitalSignatureWndEx& window = *FDigitalSignatureWnd;
    if (!window.Execute(this)) {
        return std::nullopt;
    }
    return TSignatureRequest{window.GetCertificateFile(), window.GetSignatureReason(), window.GetSignatureLocation(),
                             window.GetSignatureContact()};
}

std::optional<std::string> TObjectBaseWnd::AskCertificatePassword()
{
    if (!FCertificatePasswordWnd) {
        FCertificatePasswordWnd = std::make_unique<TCertificatePasswordWnd>();
    }
    return FCertificatePasswordWnd->Ask(this);
}

bool TObjectBaseWnd::SignPdf(const std::string& path, const TSignatureRequest& request, const std::string& password)
{
    const Docoutput::TSignPdfResult result = Docoutput::SignPDF(Docoutput::InPlaceSignature(
        path, request.CertificateFile, password, request.Reason, request.Location, request.ContactInfo));
    if (!result.Ok()) {
        ErrorMsg(result.Message);
    }
    return result.Ok();
}

TSendEmailWnd& TObjectBaseWnd::SendEmailWindow()
{
    if (!FSendEmailWnd) {
        FSendEmailWnd = std::make_unique<TSendEmailWnd>();
    }
    return *FSendEmailWnd;
}

void TObjectBaseWnd::PrepareEmail()
{
    const Gxdataspace::TBasicDocument* document = OutputDocument();
    const Companysettings::TMySettings* settings = OutputSettings();
    if (document == nullptr || settings == nullptr)
        return;
    TSendEmailWnd& window = SendEmailWindow();
    const Gxdataspace::TCustomer* recipient = document->GetRecipient();
    const std::string address = recipient != nullptr ? recipient->Prop<"email">().GetValue() : std::string();
    const std::string documents = ToStdString(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    window.Prepare(Clientcommons::ProposeEmail(*settings, document->Header<"serial_no">().GetValue(), address,
                                               Clientcommons::DocumentFileName(*document), window.GetAttachmentPath(),
                                               documents, window.Priority()));
    window.SetTemplates(settings->EmailTemplates());
    window.SetSignAllowed(true);
    window.SetAccountConfigured(settings->ConfigureSMTP);
}

void TObjectBaseWnd::StoreEmailRecipient(const std::string& address)
{
    if (Gxdataspace::TBasicDocument* document = OutputDocument()) {
        if (Gxdataspace::TCustomer* recipient = document->GetRecipient())
            recipient->Prop<"email">().SetValue(Clientcommons::TrimmedText(address));
    }
}

void TObjectBaseWnd::SetupEmail(Clientcommons::TEmailer& emailer)
{
    if (const Companysettings::TMySettings* settings = OutputSettings())
        Clientcommons::SetupEmailer(emailer, *settings, MyApp().Title());
}

std::optional<TEmailRequest> TObjectBaseWnd::AskEmail()
{
    TSendEmailWnd& window = SendEmailWindow();
    if (!window.Execute(this)) {
        return std::nullopt;
    }
    return TEmailRequest{window.GetRecipient(),       window.GetSubject(),        window.GetMessage(),
                         window.GetFontFamily(),      window.GetFontSize(),       window.Priority(),
                         window.ReturnReceipt(),      window.GetStoreAttachment(), window.GetAttachmentPath(),
                         window.GetSign()};
}

std::string TObjectBaseWnd::TemporaryPdfPath()
{
    return GetTempFileNameWithPrefix("", 0);
}

bool TObjectBaseWnd::WritePdfTo(const std::vector<std::string>& markup, bool asGraphics, const std::string& path)
{
    Docoutput::TPDFParams params;
    Docoutput::InitPDFParamsFromPrinter(params);
    params.AsGraphics = asGraphics;
    params.AskForPath = false;
    const Docoutput::TJobResult result = Docoutput::SaveDocumentToPDF(markup, ToQString(path), params, true);
    ShowFailure(result);
    return result.Done();
}

std::optional<std::string> TObjectBaseWnd::AskSmtpPassword()
{
    if (!FSmtpPasswordWnd) {
        FSmtpPasswordWnd = std::make_unique<TSMTPPasswordWnd>();
    }
    return FSmtpPasswordWnd->Ask(this);
}

Clientcommons::TEmailResult TObjectBaseWnd::SendEmail(const Clientcommons::TEmailer& emailer)
{
    // Modal over the window, so nothing else starts while the message goes out.
    TProgressWnd progress(this);
    progress.setObjectName(QStringLiteral("SendEmailProgressWnd"));
    progress.setWindowTitle(ToQString(GTL_LngStr("SENDEMAILPROGRESSWND", "SendEmailProgressWnd")));
    Clientcommons::TEmailResult result;
    progress.Run([&](TProgressTask& task) {
        Mail::TSmtpControl control;
        control.PhaseChanged = [&task](Mail::TSmtpPhase phase) { task.SetStatus(Clientcommons::EmailPhaseText(phase)); };
        control.PercentChanged = [&task](int percent) { task.SetPosition(percent); };
        control.AbortRequested = [&task] { return task.Aborted(); };
        result = emailer.Send(control);
    });
    return result;
}

void TObjectBaseWnd::ShowEmailFailure(const std::string& text)
{
    ErrorMsg(text);
}

void TObjectBaseWnd::ShowEmailSent(const std::string& address)
{
    SayDone(GTL_LngStr("SENDEMAILWND", "EmailSent", address));
}

void TObjectBaseWnd::SayDone(const std::string& text)
{
    NotifyMsg(text);
}

void TObjectBaseWnd::DiscardPdf(const std::string& path)
{
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

bool TObjectBaseWnd::HasPrinter() const
{
    return Docoutput::HasPrinter();
}

bool TObjectBaseWnd::OfferPdfInstead()
{
    return ConfirmMsg("Nie skonfigurowano żadnej drukarki. Czy zapisać dokument jako plik PDF?");
}

} // namespace Velmocommons
