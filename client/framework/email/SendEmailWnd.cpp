/*
 * Collects and checks what is needed to send one document by e-mail; the sending itself is left to
 * the caller. The caller fills the window through Prepare and the setters, runs Execute, and reads
 * the getters once it returns true. Texts live in the widgets and the compose frame, while
 * priority, receipt, sign permission and account state are members. Send reads through the same
 * getters as the caller, so the values checked are the values handed over.
 */
#include "client/framework/email/SendEmailWnd.h"

#include "client/commons/email/SignatureWindowRules.h"
#include "client/framework/email/ComposeEmailFrame.h"
#include "client/framework/email/EmailSettingsEditor.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/framework/frames/ValueDialogRules.h"
#include "shared/companysettings/MySettings.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "ui_SendEmailWnd.h" // made by uic from SendEmailWnd.ui

#include <QFileDialog>
#include <algorithm>
#include <QTimer>

namespace Velmocommons {

namespace {

constexpr const char* EmailSection = "SENDEMAILWND";
// Pairs of label and pattern split by a bar. Qt's file dialog expects another form, so the text
// goes through FileDialogFilter before use.
constexpr const char* PdfFilter = "Pliki PDF (*.pdf)|*.pdf|Wszystkie pliki (*.*)|*.*";

// Shared by all send windows and not owned here, so whoever sets it must set null before
// destroying the editor.
TEmailSettingsEditor* SettingsEditor = nullptr;

} // namespace

TSendEmailWnd::TSendEmailWnd(QWidget* parent)
    : TBaseForm("SendEmailWnd", parent)
    , FUi(std::make_unique<Ui::TSendEmailWnd>())
{
    FUi->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    FDynamicPopup = true;
    connect(FUi->BSettings, &QPushButton::clicked, this, &TSendEmailWnd::EditSettings);
    connect(FUi->CBStoreAttachment, &QCheckBox::toggled, this, &TSendEmailWnd::UpdateControls);
    connect(FUi->SBAttachmentPath, &QToolButton::clicked, this, &TSendEmailWnd::ChooseAttachmentPath);
    connect(FUi->BSend, &QPushButton::clicked, this, &TSendEmailWnd::Send);
    connect(FUi->BCancel, &QPushButton::clicked, this, &QDialog::reject);
    GTL_UpdateMe(*this);
    UpdateControls();
}

TSendEmailWnd::~TSendEmailWnd() = default;

void TSendEmailWnd::SetSettingsEditor(TEmailSettingsEditor* editor)
{
    SettingsEditor = editor;
}

// Overwrites the address, subject, body, path and font of an earlier showing. The signature and
// store boxes, the templates and the account state are left as they were.
void TSendEmailWnd::Prepare(const Clientcommons::TSendEmailProposal& proposal)
{
    FUi->EAddress->setText(ToQString(proposal.Address));
    FUi->ComposeFrame->SetTitle(proposal.Subject);
    FUi->ComposeFrame->SetMessage(proposal.Body);
    FUi->EAttachmentPath->setText(ToQString(proposal.AttachmentPath));
    // Puts the caret at the end without selecting, so a path longer than the field shows its file
    // name.
    FUi->EAttachmentPath->end(false);
    FUi->ComposeFrame->FontFamily = proposal.FontFamily;
    FUi->ComposeFrame->FontSize = static_cast<int>(proposal.FontSize);
    FPriority = proposal.Priority;
    FReturnReceipt = proposal.ReturnReceipt;
}

void TSendEmailWnd::SetTemplates(const Companysettings::TMessageTemplates& templates)
{
    // The frame receives a pointer to this member, not to the caller's object, so the caller may
    // drop its templates after the call.
    FTemplates.Copy(templates);
    FUi->ComposeFrame->SetTemplates(&FTemplates);
    FUi->ComposeFrame->MarkTemplate(FTemplates.GetDefault());
}

void TSendEmailWnd::SetSignAllowed(bool allowed)
{
    FSignAllowed = allowed;
    if (!allowed) {
        // Unticked as well as disabled, so allowing the signature again later does not bring back
        // an old tick.
        FUi->CBSign->setChecked(false);
    }
    UpdateControls();
}

void TSendEmailWnd::SetAccountConfigured(bool configured)
{
    FAccountConfigured = configured;
}

bool TSendEmailWnd::Execute(QWidget* parent)
{
    struct TPopupScope
    {
        TSendEmailWnd& Window;
        ~TPopupScope() { Window.UninitializeDynamicPopup(); }
    } scope{*this};
    InitializeDynamicPopup(parent);
    // Looked up at every showing, because the editor can be set or removed after the window was
    // made.
    FUi->BSettings->setVisible(SettingsEditor != nullptr);
    UpdateControls();
    FUi->EAddress->setFocus();
    return exec() == Accepted;
}

std::string TSendEmailWnd::GetRecipient() const
{
    return Clientcommons::TrimmedText(ToStdString(FUi->EAddress->text()));
}

std::string TSendEmailWnd::GetSubject() const
{
    return FUi->ComposeFrame->GetTitle();
}

std::string TSendEmailWnd::GetMessage() const
{
    return FUi->ComposeFrame->GetMessage();
}

const std::string& TSendEmailWnd::GetFontFamily() const
{
    return FUi->ComposeFrame->FontFamily;
}

unsigned TSendEmailWnd::GetFontSize() const
{
    // Raised to at least 1 before the conversion: a size of 0 gives 1, and -3 also gives 1 instead
    // of wrapping round to a huge unsigned number.
    return static_cast<unsigned>(std::max(FUi->ComposeFrame->FontSize, 1));
}

bool TSendEmailWnd::GetStoreAttachment() const
{
    return FUi->CBStoreAttachment->isChecked();
}

std::string TSendEmailWnd::GetAttachmentPath() const
{
    return Clientcommons::TrimmedText(ToStdString(FUi->EAttachmentPath->text()));
}

bool TSendEmailWnd::GetSign() const
{
    return FSignAllowed && FUi->CBSign->isChecked();
}

void TSendEmailWnd::showEvent(QShowEvent* event)
{
    TBaseForm::showEvent(event);
    // The timer has this window as its context, so the call is dropped if the window is destroyed
    // before the event loop reaches it.
    if (!FAccountConfigured) {
        // Once the window stands, so the warning comes over it.
        QTimer::singleShot(0, this, [] { WarnMsg(GTL_LngStr(EmailSection, "ConfigurePrompt")); });
    }
}

void TSendEmailWnd::UpdateControls()
{
    const Clientcommons::TSendEmailControls controls =
        Clientcommons::SendEmailControls(FSignAllowed, FUi->CBStoreAttachment->isChecked());
    FUi->CBSign->setEnabled(controls.SignEnabled);
    FUi->EAttachmentPath->setEnabled(controls.AttachmentPathEnabled);
    FUi->SBAttachmentPath->setEnabled(controls.AttachmentPathEnabled);
}

void TSendEmailWnd::ChooseAttachmentPath()
{
    QFileDialog dialog(this, windowTitle(), FUi->EAttachmentPath->text(), ToQString(FileDialogFilter(PdfFilter)));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    if (!FUi->EAttachmentPath->text().isEmpty()) {
        dialog.selectFile(FUi->EAttachmentPath->text());
    }
    // Cancelling the dialog leaves the path as it was.
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        FUi->EAttachmentPath->setText(dialog.selectedFiles().front());
        FUi->EAttachmentPath->end(false);
        UpdateControls();
    }
}

void TSendEmailWnd::EditSettings()
{
    if (SettingsEditor == nullptr) {
        return;
    }
    // The callback holds this window by pointer, so the window must outlive it. Setting the
    // account state here lets Send pass without the window being reopened.
    SettingsEditor->EditEmailSettings(*this, [this](const Companysettings::TMySettings& edited) {
        SetTemplates(edited.EmailTemplates());
        SetAccountConfigured(edited.ConfigureSMTP);
    });
}

void TSendEmailWnd::Send()
{
    if (!FAccountConfigured) {
        ErrorMsg(GTL_LngStr(EmailSection, "ConfigurePrompt"));
        return;
    }
    const Clientcommons::TSendEmailRefusal refusal = Clientcommons::CheckSendEmail(
        {GetRecipient(), GetSubject(), GetStoreAttachment(), GetAttachmentPath()});
    if (refusal.Field == Clientcommons::TSendEmailField::None) {
        accept();
        return;
    }
    ErrorMsg(GTL_LngStr(EmailSection, refusal.MessageKey));
    // The cast gives the branches the common type QWidget*. A refusal for neither the address nor
    // the subject leads to the path field.
    QWidget* field = refusal.Field == Clientcommons::TSendEmailField::Address   ? static_cast<QWidget*>(FUi->EAddress)
                     : refusal.Field == Clientcommons::TSendEmailField::Subject ? &FUi->ComposeFrame->TitleEdit()
                                                                                : FUi->EAttachmentPath;
    // A disabled widget cannot take the focus, so it is left where it is.
    if (field->isEnabled()) {
        field->setFocus();
    }
}

} // namespace Velmocommons
