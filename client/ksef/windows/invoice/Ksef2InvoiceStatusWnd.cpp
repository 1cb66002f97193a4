/*
 * Shows the KSeF data of one invoice in a modal window and lets the user correct its number,
 * refresh its online status or reset its offline state. Show stores a pointer to the caller's
 * invoice, and LoadInvoice copies its values into the controls. UpdateControlStates then gathers
 * facts from the invoice and the number edit, and the shared rules decide which controls are
 * usable. The commands check permission, ask for confirmation, change the invoice and bring the
 * window up to date again. FUpdating keeps the change signals quiet while the controls are being
 * filled.
 */
#include "client/ksef/windows/invoice/Ksef2InvoiceStatusWnd.h"

#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/framework/windows/QrCodePreviewWnd.h"
#include "client/framework/windows/WaitCursor.h"
#include "client/ksef/operations/KsefLocalEdits.h"
#include "client/ksef/operations/KsefStateTexts.h"
#include "client/ksef/operations/KsefTexts.h"
#include "client/ksef/rules/KsefEntryRules.h"
#include "client/ksef/rules/KsefValueTexts.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/foundation/translation/GuiTransl.h"
#include "ui_Ksef2InvoiceStatusWnd.h" // made by uic from Ksef2InvoiceStatusWnd.ui

#include <QApplication>
#include <QClipboard>

namespace Ksefwindows {

namespace {

using Ksefrules::TKsefInvoiceCommand;
using Velmocommons::ToQString;

constexpr const char* StatusSection = "Ksef2InvoiceStatusWnd";

// Any answer other than Yes counts as a refusal.
bool Confirmed(const char* key)
{
    return Velmocommons::MsgBox(Velmocommons::GTL_LngStr(StatusSection, key),
                                Velmocommons::MB_YESNO | Velmocommons::MB_ICONWARNING) == Velmocommons::IDYES;
}

void CopyText(const std::string& text)
{
    QApplication::clipboard()->setText(ToQString(text));
}

// Grey edits show what the user cannot change; the number edit turns white while edited.
void SetEditLook(QLineEdit& edit, bool editable)
{
    QPalette palette = edit.palette();
    // The colour is taken from the application's palette, not from the edit, so switching back and
    // forth restores the normal look however often it happens.
    palette.setColor(QPalette::Base, QApplication::palette().color(editable ? QPalette::Base : QPalette::Button));
    edit.setPalette(palette);
}

} // namespace

TKsef2InvoiceStatusWnd::TKsef2InvoiceStatusWnd(Ksef2operations::TKsefInvoiceStore& store, TUpdateStatus updateStatus,
                                               QWidget* parent)
    : TBaseForm(StatusSection, parent)
    , FUi(std::make_unique<Ui::TKsef2InvoiceStatusWnd>())
    , FStore(store)
    , FUpdateStatus(std::move(updateStatus))
{
    FUi->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    FDynamicPopup = true;
    resize(626, 601);
    // Font and palette are copies, so each has to be set on the edit again after the change.
    QFont navy = FUi->EKsefNo->font();
    navy.setBold(true);
    FUi->EKsefNo->setFont(navy);
    QPalette number = FUi->EKsefNo->palette();
    number.setColor(QPalette::Text, QColor(0, 0, 128));
    FUi->EKsefNo->setPalette(number);
    for (QLineEdit* link : {FUi->ELinkOnline, FUi->ELinkOffline1, FUi->ELinkOffline2}) {
        SetEditLook(*link, false);
    }
    // Wraps a member handler in RunGuarded, since an exception must not leave a Qt slot. The
    // returned lambda holds its own copies of this and handler, so it stays valid after the
    // constructor ends.
    const auto guarded = [this](void (TKsef2InvoiceStatusWnd::*handler)()) {
        return [this, handler] { Velmocommons::RunGuarded([this, handler] { (this->*handler)(); }); };
    };
    // Typing changes whether a number is shown, which the rules take into account. While
    // LoadInvoice fills the edit this is skipped, because the states are worked out once at its
    // end.
    connect(FUi->EKsefNo, &QLineEdit::textChanged, this, [this] {
        if (!FUpdating) {
            UpdateControlStates();
        }
    });
    connect(FUi->BKsefNoEdit, &QPushButton::clicked, this, guarded(&TKsef2InvoiceStatusWnd::EditNumber));
    connect(FUi->BKsefNoSave, &QPushButton::clicked, this, guarded(&TKsef2InvoiceStatusWnd::SaveNumber));
    connect(FUi->BCopyKsefNo, &QPushButton::clicked, this,
            [this] { CopyText(FInvoice->InvoiceData<"ksef_no">().GetValue()); });
    connect(FUi->BCopyOnline, &QPushButton::clicked, this, [this] { CopyText(FInvoice->GetKsefInvoiceQrLink()); });
    connect(FUi->BCopyOffline1, &QPushButton::clicked, this, [this] { CopyText(FInvoice->GetKsefOfflineQrLink()); });
    connect(FUi->BCopyOffline2, &QPushButton::clicked, this,
            [this] { CopyText(FInvoice->GetKsefCertificateQrLink()); });
    connect(FUi->BQrOnline, &QPushButton::clicked, this, [this] {
        Velmocommons::RunGuarded([this] { ShowQrCode(FInvoice->GetKsefInvoiceQrLink(), "ONLINE"); });
    });
    connect(FUi->BQrOffline1, &QPushButton::clicked, this, [this] {
        Velmocommons::RunGuarded([this] { ShowQrCode(FInvoice->GetKsefOfflineQrLink(), "OFFLINE"); });
    });
    connect(FUi->BQrOffline2, &QPushButton::clicked, this, [this] {
        Velmocommons::RunGuarded([this] { ShowQrCode(FInvoice->GetKsefCertificateQrLink(), "CERTYFIKAT"); });
    });
    connect(FUi->CBRenderQrCodes, &QCheckBox::toggled, this, [this](bool checked) {
        // Only the invoice in memory: the invoice window's next save stores it.
        if (!FUpdating) {
            FInvoice->InvoiceData<"ksef_render_qrs">().SetValue(checked);
        }
    });
    connect(FUi->BUpdateOnlineStatus, &QPushButton::clicked, this,
            guarded(&TKsef2InvoiceStatusWnd::UpdateOnlineStatus));
    connect(FUi->BResetOfflineStatus, &QPushButton::clicked, this,
            guarded(&TKsef2InvoiceStatusWnd::ResetOfflineStatus));
    connect(FUi->BOK, &QPushButton::clicked, this, &QDialog::accept);
    Velmocommons::GTL_UpdateMe(*this);
}

TKsef2InvoiceStatusWnd::~TKsef2InvoiceStatusWnd() = default;

// The invoice is not owned and the button handlers use it through FInvoice, so it must stay alive
// until exec returns. The scope object undoes the popup setup even when loading throws.
void TKsef2InvoiceStatusWnd::Show(QWidget* parent, Gxdataspace::TBasicInvoice& invoice)
{
    struct TPopupScope
    {
        TKsef2InvoiceStatusWnd& Window;
        ~TPopupScope() { Window.UninitializeDynamicPopup(); }
    } scope{*this};
    InitializeDynamicPopup(parent);
    FInvoice = &invoice;
    LoadInvoice();
    FUi->BOK->setFocus();
    exec();
}

// Fills every control from the invoice, so it can be called again after any command that changed
// it. Number editing ends as well: a typed but unsaved number is replaced by the invoice's own.
void TKsef2InvoiceStatusWnd::LoadInvoice()
{
    struct TUpdatingScope
    {
        TKsef2InvoiceStatusWnd& Window;
        // The order matters. Edit mode is cleared first because UpdateControlStates reads it, and
        // FUpdating is released last so that no signal is taken for a user's change before the
        // window is consistent.
        ~TUpdatingScope()
        {
            Window.FKsefNoEditMode = false;
            Window.UpdateControlStates();
            Window.FUpdating = false;
        }
    } scope{*this};
    FUpdating = true;
    const Gxdataspace::TBasicInvoice& invoice = *FInvoice;
    const auto show = [](QLabel* label, const std::string& text) { label->setText(ToQString(text)); };
    const int code = static_cast<int>(invoice.InvoiceData<"ksef_status_code">().GetValue());
    show(FUi->LKsefStatusValue, Ksef2operations::KsefStatusToText(invoice.KsefStatus()));
    // Upper-cased as a QString, which handles Polish letters that a bytewise conversion of UTF-8
    // would miss.
    FUi->LKsefStatusValue->setText(FUi->LKsefStatusValue->text().toUpper());
    show(FUi->LKsefStatusCreationTimeValue,
         Ksefrules::KsefDateTimeText(invoice.InvoiceData<"ksef_status_creation_time">().GetValue()));
    show(FUi->LKsefStatusUpdateTimeValue,
         Ksefrules::KsefDateTimeText(invoice.InvoiceData<"ksef_status_update_time">().GetValue()));
    // A code of 0 is shown as an empty field; 200, for example, appears as "200".
    show(FUi->LKsefStatusCodeValue, code != 0 ? std::to_string(code) : std::string());
    show(FUi->LKsefStatusDescriptionValue, Ksef2operations::KsefStatusCodeToText(code));
    show(FUi->LRefNoValue, invoice.InvoiceData<"ksef_ref_no">().GetValue());
    show(FUi->LSessionRefNoValue, invoice.InvoiceData<"ksef_session_ref_no">().GetValue());
    show(FUi->LKsefModeValue, Ksef2operations::KsefModeToText(invoice.KsefMode()));
    show(FUi->LContextValue,
         Ksef2operations::KsefContextTypeToText(static_cast<int>(invoice.InvoiceData<"ksef_context_type">().GetValue())) +
             " " + invoice.InvoiceData<"ksef_context_id">().GetValue());
    show(FUi->LSellerNipValue, invoice.InvoiceData<"ksef_seller_nip">().GetValue());
    show(FUi->LInvoiceDateOfIssueValue,
         Ksefrules::KsefDateText(invoice.InvoiceData<"ksef_date_of_issue">().GetValue()));
    FUi->EKsefNo->setText(ToQString(invoice.InvoiceData<"ksef_no">().GetValue()));
    // Setting the text leaves the cursor at its end, so a long value would show its tail; moving
    // it to 0 shows the beginning. The links below get the same treatment.
    FUi->EKsefNo->setCursorPosition(0);
    const auto showLink = [](QLineEdit* edit, const std::string& link) {
        edit->setText(ToQString(link));
        edit->setCursorPosition(0);
    };
    showLink(FUi->ELinkOnline, invoice.GetKsefInvoiceQrLink());
    showLink(FUi->ELinkOffline1, invoice.GetKsefOfflineQrLink());
    showLink(FUi->ELinkOffline2, invoice.GetKsefCertificateQrLink());
    // With FUpdating set, the toggled handler does not write this value back to the invoice.
    FUi->CBRenderQrCodes->setChecked(invoice.InvoiceData<"ksef_render_qrs">().GetValue());
}

// Needs FInvoice to be set. The window only collects the facts and applies the answer, so a change
// in what is allowed belongs in KsefStatusControls.
void TKsef2InvoiceStatusWnd::UpdateControlStates()
{
    const Gxdataspace::TBasicInvoice& invoice = *FInvoice;
    Ksefrules::TKsefStatusFacts facts;
    facts.ksefStatus = invoice.KsefStatus();
    facts.readOnly = invoice.IsReadOnly();
    facts.duplicate = invoice.Header<"duplicate">().GetValue();
    facts.editingNumber = FKsefNoEditMode;
    // This fact alone comes from the edit and so follows the typing; a text of spaces only counts
    // as no number.
    facts.numberShown = !FUi->EKsefNo->text().trimmed().isEmpty();
    // The links come from the invoice, never from what was typed into their edits.
    facts.onlineLink = !invoice.GetKsefInvoiceQrLink().empty();
    facts.offlineLink = !invoice.GetKsefOfflineQrLink().empty();
    facts.certificateLink = !invoice.GetKsefCertificateQrLink().empty();
    const Ksefrules::TKsefStatusControls controls = Ksefrules::KsefStatusControls(facts);
    FUi->BUpdateOnlineStatus->setEnabled(controls.updateOnline);
    FUi->BResetOfflineStatus->setEnabled(controls.resetOffline);
    FUi->EKsefNo->setReadOnly(controls.numberReadOnly);
    // Uses the same flag as setReadOnly, so the colour cannot disagree with what the edit accepts.
    SetEditLook(*FUi->EKsefNo, !controls.numberReadOnly);
    FUi->BKsefNoEdit->setVisible(controls.editVisible);
    FUi->BKsefNoEdit->setEnabled(controls.editEnabled);
    FUi->BKsefNoSave->setVisible(controls.saveVisible);
    FUi->BCopyKsefNo->setEnabled(controls.copyNumber);
    FUi->BCopyOnline->setEnabled(controls.onlineLink);
    FUi->BQrOnline->setEnabled(controls.onlineLink);
    FUi->BCopyOffline1->setEnabled(controls.offlineLink);
    FUi->BQrOffline1->setEnabled(controls.offlineLink);
    FUi->BCopyOffline2->setEnabled(controls.certificateLink);
    FUi->BQrOffline2->setEnabled(controls.certificateLink);
    FUi->CBRenderQrCodes->setEnabled(controls.renderQrs);
}

// A link of which TakenIdentifier leaves nothing opens no window. The preview is made on the first
// code shown and then reused.
void TKsef2InvoiceStatusWnd::ShowQrCode(const std::string& link, const char* label)
{
    const std::string trimmed = Ksefrules::TakenIdentifier(link);
    if (trimmed.empty()) {
        return;
    }
    if (FQrCode == nullptr) {
        FQrCode = std::make_unique<Velmocommons::TQrCodePreviewWnd>();
    }
    // Text and title are replaced before ShowCode, since the kept window still holds those of the
    // previous code.
    FQrCode->FText = trimmed;
    FQrCode->FTitle = label;
    FQrCode->ShowCode();
    FQrCode->ShowModal(this);
}

// Tells the user the reason itself when the command is refused, so callers just return on false.
// The check is made at the click as well as through the button states.
bool TKsef2InvoiceStatusWnd::Allowed(TKsefInvoiceCommand command)
{
    const std::string_view refusal = Ksefrules::KsefCommandRefusal(command, FInvoice->IsReadOnly(),
                                                                   FInvoice->Header<"duplicate">().GetValue());
    if (!refusal.empty()) {
        // The view is copied into a string because c_str needs a terminating zero, which a
        // string_view does not promise.
        Velmocommons::ErrorMsg(Ksef2operations::KsefCommonsText(std::string(refusal).c_str()));
    }
    return refusal.empty();
}

void TKsef2InvoiceStatusWnd::EditNumber()
{
    // The tests run from left to right: no message when editing is already on, and no question
    // about a command that would be refused.
    if (FKsefNoEditMode || !Allowed(TKsefInvoiceCommand::EditNumber) || !Confirmed("KsefNoEditPrompt")) {
        return;
    }
    FKsefNoEditMode = true;
    UpdateControlStates();
    FUi->EKsefNo->setFocus();
}

void TKsef2InvoiceStatusWnd::SaveNumber()
{
    // Edit mode is entered only through EditNumber, which has already checked the command, so the
    // check is not repeated here.
    if (!FKsefNoEditMode || !Confirmed("KsefNoSavePrompt")) {
        return;
    }
    const Velmocommons::TWaitCursor wait;
    const std::string number = Ksefrules::TakenIdentifier(Velmocommons::ToStdString(FUi->EKsefNo->text()));
    // On false the window stays in edit mode with the typed text in place, so the user can correct
    // it and save again.
    if (!Ksef2operations::SaveKsefNumber(FStore, *FInvoice, number)) {
        Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr(StatusSection, "ErrorKsefNoPattern"));
        FUi->EKsefNo->setFocus();
        return;
    }
    FKsefNoEditMode = false;
    UpdateControlStates();
}

void TKsef2InvoiceStatusWnd::UpdateOnlineStatus()
{
    if (!Allowed(TKsefInvoiceCommand::UpdateStatus) || !Confirmed("OnlineUpdatePrompt")) {
        return;
    }
    // The caller's function does the work, with this window passed along. The full reload
    // afterwards picks up whatever it changed in the invoice.
    FUpdateStatus(*FInvoice, *this);
    LoadInvoice();
}

void TKsef2InvoiceStatusWnd::ResetOfflineStatus()
{
    if (!Allowed(TKsefInvoiceCommand::ResetOffline) || !Confirmed("OfflineResetPrompt")) {
        return;
    }
    {
        // The inner block ends the wait cursor before the controls are filled again.
        const Velmocommons::TWaitCursor wait;
        Ksef2operations::ResetKsefOffline(FStore, *FInvoice);
    }
    LoadInvoice();
}

} // namespace Ksefwindows
