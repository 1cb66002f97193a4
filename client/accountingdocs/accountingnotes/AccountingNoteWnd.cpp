#include "client/accountingdocs/accountingnotes/AccountingNoteWnd.h"

#include "client/accountingdocs/accountingnotes/AccountingNoteAdvancedWnd.h"
#include "client/accountingdocs/accountingnotes/AccountingNoteHeadersFrame.h"
#include "client/accountingdocs/accountingnotes/AccountingNotePrintout.h"
#include "client/accountingdocs/accountingnotes/AccountingNoteRecordsFrame.h"
#include "client/accountingdocs/accountingnotes/AccountingNoteRemarksWnd.h"
#include "client/accountingdocs/paymentdocs/NotePaymentsWnd.h"
#include "client/accountingdocs/rules/AccountingNoteRules.h"
#include "client/commons/numbering/DocumentDateCheck.h"
#include "client/commons/paymentdocs/SaleFollowUps.h"
#include "client/dictionaries/customers/CustomerFrame.h"
#include "client/dictionaries/customers/CustomerFrameRules.h"
#include "client/framework/editwindows/PdfMenuEntries.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/framework/frames/DateFrame.h"
#include "client/framework/windows/WaitCursor.h"
#include "client/numbering/SerialNoFrame.h"
#include "client/printouts/designed/PaperChecks.h"
#include "client/render/sheets/CurrentPrinter.h"
#include "client/sales/frames/PaymentTermsFrame.h"
#include "client/sales/frames/documents/IssuerFrame.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/accounting/AccountingNote.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/foundation/taxids/TaxIdentifiers.h"
#include "shared/foundation/translation/GuiTransl.h"

#include "ui_AccountingNoteWnd.h" // made by uic from AccountingNoteWnd.ui

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

namespace Clientaccountingdocs {

TAccountingNoteWnd::TAccountingNoteWnd(Clientcommons::TServerConnection& connection,
                                       Clientsettings::TMySettings& settings,
                                       Clientdictionaries::TCurrencySelectWnd& currencies,
                                       Clientsales::TPaymentDialog& paymentDialog,
                                       Clientdictionaries::TCustomersPickWnd* customersPick, QWidget* parent)
    : TObjectBaseWndEx("AccountingNoteWnd", connection, parent), FSettings(settings),
      FUi(std::make_unique<Ui::TAccountingNoteWnd>())
{
    setObjectName(QStringLiteral("AccountingNoteWnd"));
    FObjectType = Gxdataspace::TAccountingNote::TypeId;
    auto* body = new QWidget(this);
    FUi->setupUi(body);
    Body().addWidget(body, 1);
    FSerialNoFrame = new Companysettingspages::TSerialNoFrame(connection, settings, FUi->GBNote);
    FSerialNoFrame->setObjectName(QStringLiteral("SerialNoFrame"));
    FSerialNoFrame->SetShowSearch(false);
    FUi->SerialNoLayout->addWidget(FSerialNoFrame);
    FUi->LSerialNo->setBuddy(FSerialNoFrame->ESerialNo);
    FUi->IssueDateFrame->SetEditable(true);
    FAdvancedWnd = new TAccountingNoteAdvancedWnd(currencies, this);
    FRemarksWnd = new TAccountingNoteRemarksWnd(this);
    FPaymentsWnd = new TNotePaymentsWnd("AccountingNotePaymentsWnd", paymentDialog, this);

    Clientdictionaries::TCustomerFrame& recipient = *FUi->RecipientFrame;
    recipient.FPickWnd = customersPick;
    recipient.SetKind(Clientdictionaries::DocumentPartyKind);
    recipient.SetShowPickButtons(customersPick != nullptr);
    FUi->IssuerFrame->SetSellerDialog(nullptr);
    FUi->IssuerFrame->BEdit->setVisible(false);
    FUi->IssuerFrame->BDefault->setVisible(false);
    FUi->IssueDateFrame->OnChange = [this](Velmocommons::TTDateFrame&) { IssueDateChanged(); };
    FUi->AccountingNoteRecordsFrame->OnEditRemarks = [this] { EditRemarks(); };
    connect(FUi->BAdvanced, &QPushButton::clicked, this,
            [this] { Velmocommons::RunGuarded([this] { ShowAdvanced(); }); });

    // The note's fields, the issuer, the recipient, the terms, then the rows and the buttons.
    setTabOrder(FSerialNoFrame->ESerialNo, FUi->IssueDateFrame);
    setTabOrder(FUi->IssueDateFrame, FUi->BAdvanced);
    setTabOrder(FUi->BAdvanced, FUi->IssuerFrame);
    setTabOrder(FUi->IssuerFrame, FUi->RecipientFrame);
    setTabOrder(FUi->RecipientFrame, FUi->PaymentTermsFrame);
    setTabOrder(FUi->PaymentTermsFrame, FUi->AccountingNoteRecordsFrame);
    BuildOutputButtons();
    Velmocommons::GTL_UpdateMe(*this);
    resize(980, 720);
}

TAccountingNoteWnd::~TAccountingNoteWnd() = default;

TAccountingNoteRecordsFrame& TAccountingNoteWnd::RecordsFrame() const
{
    return *FUi->AccountingNoteRecordsFrame;
}

std::string TAccountingNoteWnd::Text(const char* key) const
{
    return Velmocommons::GTL_LngStr(ShellSection(), key);
}

void TAccountingNoteWnd::OnShellLoaded()
{
    TObjectBaseWndEx::OnShellLoaded();
    FCaption = Velmocommons::ToQString(Text("AccountingNoteWnd"));
    BCancel->setText(Velmocommons::ToQString(Text("BCancel")));
    FUi->IssuerFrame->ApplyTexts();
    FUi->PaymentTermsFrame->ApplyTexts();
    FUi->AccountingNoteRecordsFrame->ApplyTexts();
    FPdfEntries->ShowTexts([this](const char* key) { return Text(key); });
    setWindowTitle(FCaption);
}

void TAccountingNoteWnd::BuildOutputButtons()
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
    FPdfEntries = std::make_unique<Velmocommons::TPdfMenuEntries>(*FPdf->menu(), *this);
    buttons->addWidget(FPdf);
    buttons->addStretch(1);
    QPushButton* payments = button("BPayments");
    Body().addWidget(panel);
    setTabOrder(FUi->AccountingNoteRecordsFrame, print);
    setTabOrder(print, preview);
    setTabOrder(preview, printer);
    setTabOrder(printer, FPdf);
    setTabOrder(FPdf, payments);
    setTabOrder(payments, BSave);
    setTabOrder(BSave, BCancel);
    connect(print, &QPushButton::clicked, this,
            [this] { Velmocommons::RunGuarded([this] { PrintDocument(true, false); }); });
    connect(preview, &QPushButton::clicked, this,
            [this] { Velmocommons::RunGuarded([this] { PreviewDocument(true, false); }); });
    connect(printer, &QPushButton::clicked, this, [this] { Velmocommons::RunGuarded([this] { PrinterSetup(); }); });
    connect(FPdf, &QToolButton::clicked, this, [this] { ShowButtonMenu(FPdf, FPdf->menu()); });
    connect(payments, &QPushButton::clicked, this, [this] { Velmocommons::RunGuarded([this] { ShowPayments(); }); });
}

void TAccountingNoteWnd::ShowPayments()
{
    if (FNote != nullptr && FPaymentsWnd->ShowPayments(FNote->GetAccountingNoteData()->Prop<"store_payment_information">(),
                                                       *FNote->GetPayments())) {
        FPaymentsChanged = true;
    }
}

void TAccountingNoteWnd::RunOutputStep(const std::function<void()>& step)
{
    ValidateInput(false);
    const Docoutput::TCurrentPrinterSheetSizeSource sheets;
    if (!Docoutput::CheckAccountingNotePaperSize(sheets,
                                                 [](const std::string& error) { Velmocommons::ErrorMsg(error); })) {
        return;
    }
    FStrictBlanks = true;
    const bool printedBefore = FPrinted;
    step();
    FPrinted = FPrinted || printedBefore;
}

Gxdataspace::TBasicDocument* TAccountingNoteWnd::OutputDocument() const
{
    return FNote;
}

void TAccountingNoteWnd::BuildPrintout(std::vector<std::string>& markup)
{
    if (FNote == nullptr) {
        return;
    }
    WriteAccountingNotePrintout(*FNote, FAdvancedWnd->HeadersFrame().GetHeaders(), FSettings, markup);
}

void TAccountingNoteWnd::SetEditMode(int mode)
{
    FNote = nullptr;
    TObjectBaseWndEx::SetEditMode(mode);
}

void TAccountingNoteWnd::ObjectToControls(bool firstTime)
{
    FNote = dynamic_cast<Gxdataspace::TAccountingNote*>(FObject);
    if (FNote == nullptr) {
        return;
    }
    Gxdataspace::TAccountingNote& note = *FNote;
    struct TLoadingScope
    {
        bool& loading;
        ~TLoadingScope() { loading = false; }
    } const loading{FLoading = true};
    FSerialNoFrame->SetDocument(&note, 0);
    FUi->IssueDateFrame->SetDate(note.Header<"date_of_issue">().GetValue());
    FUi->IssuerFrame->SetDocument(&note);
    FUi->IssuerFrame->ReloadIssuer();
    Clientdictionaries::TCustomerFrame& recipient = *FUi->RecipientFrame;
    recipient.FCustomer = note.GetRecipient();
    recipient.FDocument = &note;
    recipient.ObjectToControls();
    FUi->PaymentTermsFrame->SetTerms(note.GetPaymentTerms());
    FUi->PaymentTermsFrame->TermsToControls();
    TAccountingNoteRecordsFrame& records = *FUi->AccountingNoteRecordsFrame;
    records.SetObjectList(note.GetRecords());
    records.RefreshItems();
    if (firstTime) {
        if (!FRemarksWnd->DictionaryLoaded()) {
            FRemarksWnd->LoadDictionary();
        }
        FPaymentsChanged = false;
        FStrictBlanks = false;
    }
}

void TAccountingNoteWnd::IssueDateChanged()
{
    if (FNote == nullptr || FLoading) {
        return;
    }
    FNote->Header<"date_of_issue">().SetValue(FUi->IssueDateFrame->GetDate());
    // A number proposed for the old date's period is proposed again for the new one.
    FSerialNoFrame->SetDocument(FNote, 0);
}

bool TAccountingNoteWnd::ApplyControls(bool validate)
{
    if (FNote == nullptr) {
        return false;
    }
    Gxdataspace::TAccountingNote& note = *FNote;
    note.Header<"date_of_issue">().SetValue(FUi->IssueDateFrame->GetDate());
    note.Header<"serial_no">().SetValue(FSerialNoFrame->GetSerialNo());
    FUi->IssuerFrame->CommitIssuer();
    FUi->RecipientFrame->ControlsToObject();
    FUi->PaymentTermsFrame->ControlsToTerms();
    if (!FUi->AccountingNoteRecordsFrame->ValidateItems(validate)) {
        return false;
    }
    if (!validate) {
        return true;
    }
    const std::optional<std::string> refusal = Clientcommons::DocumentDateRefusal(
        Store().Connection(), Gxdataspace::TDocumentType(Gxdataspace::KindAccountingNote),
        note.Header<"date_of_issue">().GetValue());
    if (refusal) {
        Velmocommons::ErrorMsg(*refusal);
        return false;
    }
    if (!AskBlankChecks()) {
        return false;
    }
    const Gxdataspace::TCustomer* party = note.GetRecipient();
    if (!ConfirmRecipientNip(party != nullptr ? party->Prop<"nip">().GetValue() : std::string())) {
        return false;
    }
    if (RunsAutomaticPayment(note.GetId() != 0, FPaymentsChanged)) {
        Clientcommons::AutoRegisterAccountingNotePayment(note, FSettings);
    }
    return true;
}

bool TAccountingNoteWnd::AskBlankChecks()
{
    for (const TAccountingNoteBlankCheck& check : FailingNoteBlankChecks(FNote->GetMissingDataFlags())) {
        if (check.alwaysError) {
            Velmocommons::ErrorMsg(Text(check.warningKey));
            return false;
        }
        if (!ConfirmBlanks(true, check.promptKey, check.warningKey)) {
            return false;
        }
    }
    return true;
}

bool TAccountingNoteWnd::ConfirmBlanks(bool validate, const char* promptKey, const char* warningKey)
{
    switch (BlanksAnswer(validate, FStrictBlanks)) {
    case TBlanksAnswer::Pass:
        return true;
    case TBlanksAnswer::Refuse:
        Velmocommons::ErrorMsg(Text(warningKey));
        return false;
    case TBlanksAnswer::Ask:
        break;
    }
    return Velmocommons::MsgBox(Text(promptKey), Velmocommons::MB_YESNO | Velmocommons::MB_ICONWARNING) !=
           Velmocommons::IDNO;
}

bool TAccountingNoteWnd::ConfirmRecipientNip(const std::string& nip)
{
    if (nip.empty() || Velmocommons::IsValidVatEuNumber(nip)) {
        return true;
    }
    return Velmocommons::MsgBox(Text("InvalidNIPPrompt"), Velmocommons::MB_YESNO | Velmocommons::MB_ICONWARNING) ==
           Velmocommons::IDYES;
}

bool TAccountingNoteWnd::SaveObject(bool closing)
{
    const Velmocommons::TWaitCursor wait;
    const bool stored = FObjectId != 0;
    // Only the save that closes the window lets the edit lock go.
    FDismissOnUpdate = closing;
    if (!TObjectBaseWndEx::SaveObject(closing)) {
        return false;
    }
    if (!stored && !closing) {
        // Read back what the server gave the note (its number), for editing: the lock is now held.
        Store().Load(*FObject, Clientcommons::TLoadMode::Edit);
        ObjectToControls(false);
        RememberShownInput();
    }
    return true;
}

void TAccountingNoteWnd::done(int result)
{
    if (result == QDialog::Accepted) {
        FStrictBlanks = false;
    }
    if (result == QDialog::Accepted || !FPrinted) {
        TObjectBaseWndEx::done(result);
        return;
    }
    // A print saved the note first: the caller takes it as saved.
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

void TAccountingNoteWnd::ShowAdvanced()
{
    if (FNote == nullptr) {
        return;
    }
    FAdvancedWnd->FNote = FNote;
    FAdvancedWnd->LoadFromNote();
    if (FAdvancedWnd->exec() == QDialog::Accepted) {
        FAdvancedWnd->SaveToNote();
        // The base currency may have changed.
        FUi->AccountingNoteRecordsFrame->UpdateSummary();
    }
}

void TAccountingNoteWnd::EditRemarks()
{
    if (FNote == nullptr) {
        return;
    }
    FRemarksWnd->SetRemarks(FNote->Header<"remarks">().GetValue());
    if (FRemarksWnd->exec() == QDialog::Accepted) {
        FNote->Header<"remarks">().SetValue(FRemarksWnd->GetRemarks());
        FRemarksWnd->SaveDictionary();
    }
}

void TAccountingNoteWnd::keyPressEvent(QKeyEvent* event)
{
    // Esc in the rows' grid ends its cell edit there; it does not close the window.
    if (event->key() == Qt::Key_Escape && FUi->AccountingNoteRecordsFrame->IsListFocused()) {
        event->accept();
        return;
    }
    TObjectBaseWndEx::keyPressEvent(event);
}

void TAccountingNoteWnd::showEvent(QShowEvent* event)
{
    TObjectBaseWndEx::showEvent(event);
    FSerialNoFrame->ESerialNo->setFocus();
}

} // namespace Clientaccountingdocs
