/*
 * Shows an interest note for editing in a window put together from frames, each handling one part
 * of the note. ObjectToControls hands the note to the frames, and ApplyControls writes their
 * contents back, then asks the save checks and may register a payment. A new issue date goes into
 * the note at once and refreshes the serial number, the rows and the total. Two flags link these
 * steps: FShowing mutes the date handler while the controls are filled, and FPaymentsEdited
 * carries a change made in the payments window to the next save.
 */
#include "client/accountingdocs/vindication/InterestNoteWnd.h"

#include "client/accountingdocs/paymentdocs/NotePaymentsWnd.h"
#include "client/accountingdocs/rules/AccountingNoteRules.h"
#include "client/accountingdocs/vindicationframes/InterestNoteRecordsFrame.h"
#include "client/accountingdocs/vindicationframes/OverdueInvoicesPickWnd.h"
#include "client/accountingdocs/vindicationlists/VindicationPrintouts.h"
#include "client/commons/paymentdocs/SaleFollowUps.h"
#include "client/dictionaries/customers/CustomerFrame.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/framework/frames/DateFrame.h"
#include "client/numbering/SerialNoFrame.h"
#include "client/sales/frames/PaymentTermsFrame.h"
#include "client/sales/frames/documents/IssuerFrame.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/helpers/AmountTexts.h"
#include "shared/datamodel/interestnotes/InterestNote.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/foundation/translation/GuiTransl.h"

#include "ui_InterestNoteWnd.h" // made by uic from InterestNoteWnd.ui

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace Clientaccountingdocs {

namespace {

using Velmocommons::ToQString;

} // namespace

TInterestNoteWnd::TInterestNoteWnd(Clientcommons::TServerConnection& connection,
                                   Clientsettings::TMySettings& settings,
                                   TOverdueInvoicesPickWnd& overduePick,
                                   Clientsales::TPaymentDialog& paymentDialog,
                                   Clientdictionaries::TCustomersPickWnd* customersPick, QWidget* parent)
    : TVindicationDocumentBaseWnd("InterestNoteWnd", connection, parent),
      FUi(std::make_unique<Ui::TInterestNoteWnd>()), FSettings(settings)
{
    setObjectName(QStringLiteral("InterestNoteWnd"));
    FObjectType = Gxdataspace::TInterestNote::TypeId;
    auto* body = new QWidget(this);
    FUi->setupUi(body);
    Body().addWidget(body, 1);
    FSerialNoFrame = new Companysettingspages::TSerialNoFrame(connection, settings, FUi->GBNote);
    FSerialNoFrame->setObjectName(QStringLiteral("SerialNoFrame"));
    FSerialNoFrame->SetShowSearch(false);
    FUi->SerialNoLayout->addWidget(FSerialNoFrame);
    // The buddy is set here because the serial number frame is created in code, after setupUi has
    // run, so the form itself cannot refer to its field.
    FUi->LSerialNo->setBuddy(FSerialNoFrame->ESerialNo);
    FRecordsFrame = new TInterestNoteRecordsFrame(overduePick, FUi->GBRecords);
    FUi->RecordsLayout->addWidget(FRecordsFrame);
    BindRecordsFrame(*FRecordsFrame, *FUi->RecipientFrame, overduePick);
    FPaymentsWnd = new TNotePaymentsWnd("InterestNotePaymentsWnd", paymentDialog, this);
    FUi->IssueDateFrame->SetEditable(true);
    FUi->IssuerFrame->BEdit->setVisible(false);
    FUi->IssuerFrame->BDefault->setVisible(false);
    FUi->RecipientFrame->SetKind(Clientdictionaries::DocumentPartyKind);
    FUi->RecipientFrame->FPickWnd = customersPick;
    // Without a customers window there is nothing to pick from, so the buttons are offered only
    // when one was passed.
    FUi->RecipientFrame->SetShowPickButtons(customersPick != nullptr);
    // The slot holds its own copy of the work, so it stays valid after the constructor's locals
    // are gone.
    const auto guarded = [](auto work) { return [work] { Velmocommons::RunGuarded(work); }; };
    connect(FUi->BTexts, &QPushButton::clicked, this,
            guarded([this] { EditTexts("InterestNoteTextEditorWnd"); }));
    connect(FUi->BPayments, &QPushButton::clicked, this, guarded([this] { ShowPayments(); }));
    connect(FUi->BAdvanced, &QPushButton::clicked, this, guarded([this] { ShowAdvancedOptions(); }));
    // The note's fields, the issuer, the recipient, the terms, then the rows and their buttons.
    setTabOrder(FSerialNoFrame->ESerialNo, FUi->IssueDateFrame);
    // Each call starts from the widget the previous one ended with. A widget added to the form
    // needs both neighbouring calls changed, or the chain breaks there.
    setTabOrder(FUi->IssueDateFrame, FUi->BAdvanced);
    setTabOrder(FUi->BAdvanced, FUi->IssuerFrame);
    setTabOrder(FUi->IssuerFrame, FUi->RecipientFrame);
    setTabOrder(FUi->RecipientFrame, FUi->PaymentTermsFrame);
    setTabOrder(FUi->PaymentTermsFrame, FRecordsFrame);
    setTabOrder(FRecordsFrame, FUi->BTexts);
    setTabOrder(FUi->BTexts, FUi->BPayments);
    FUi->IssueDateFrame->OnChange = [this](Velmocommons::TTDateFrame&) {
        Velmocommons::RunGuarded([this] { IssueDateChanged(); });
    };
    Velmocommons::GTL_UpdateMe(*this);
    resize(1000, 760);
}

// Defined here because std::unique_ptr needs the complete Ui::TInterestNoteWnd to delete it, and
// the header made by uic is included in this source.
TInterestNoteWnd::~TInterestNoteWnd() = default;

void TInterestNoteWnd::OnShellLoaded()
{
    TVindicationDocumentBaseWnd::OnShellLoaded();
    FCaption = ToQString(Text("InterestNoteWnd"));
    setWindowTitle(FCaption);
    FUi->IssuerFrame->ApplyTexts();
    FUi->PaymentTermsFrame->ApplyTexts();
    FRecordsFrame->ApplyTexts();
    // The summary's wording comes from the shell's section, so it is written again once the shell
    // is loaded. With no note yet the label is just cleared.
    UpdateSummary();
}

void TInterestNoteWnd::ObjectToControls(bool firstTime)
{
    // The cast gives null when the object is missing or of another type. The base class is told of
    // the null as well, before the frames are left untouched.
    FNote = dynamic_cast<Gxdataspace::TInterestNote*>(FObject);
    SetDocument(FNote);
    if (FNote == nullptr)
        return;
    // Were the date handler to run during filling, it would take in and update the rows frame
    // while that still holds the earlier note's list.
    FShowing = true;
    FSerialNoFrame->SetDocument(FNote, 0);
    FUi->IssueDateFrame->SetDate(FNote->Header<"date_of_issue">().GetValue());
    FUi->IssuerFrame->SetDocument(FNote);
    FUi->IssuerFrame->ReloadIssuer();
    FUi->RecipientFrame->FCustomer = FNote->GetRecipient();
    FUi->RecipientFrame->FDocument = FNote;
    FUi->RecipientFrame->ObjectToControls();
    FUi->PaymentTermsFrame->SetTerms(FNote->GetPaymentTerms());
    FUi->PaymentTermsFrame->TermsToControls();
    FRecordsFrame->SetObjectList(FNote->GetRecords());
    FRecordsFrame->RefreshItems();
    // A later refill of the same note keeps the mark, so payments edited before it still count
    // when the note is saved.
    if (firstTime)
        FPaymentsEdited = false;
    FShowing = false;
    UpdateSummary();
}

// Writes the controls into the note before anything is checked, so the checks see what was typed,
// and a refusal leaves those values in the note. Without validate it stops after the rows, asking
// no questions and registering no payment.
bool TInterestNoteWnd::ApplyControls(bool validate)
{
    if (FNote == nullptr)
        return false;
    FNote->Header<"date_of_issue">().SetValue(FUi->IssueDateFrame->GetDate());
    FNote->Header<"serial_no">().SetValue(FSerialNoFrame->GetSerialNo());
    FUi->IssuerFrame->CommitIssuer();
    FUi->RecipientFrame->ControlsToObject();
    FUi->PaymentTermsFrame->ControlsToTerms();
    if (!FRecordsFrame->ValidateItems(validate))
        return false;
    if (!validate)
        return true;
    if (!ConfirmSaveChecks())
        return false;
    // Comes last, so a save refused by the rows or by the checks registers no payment. The
    // decision rests on whether the note already has an id and whether its payments were edited by
    // hand.
    if (RunsAutomaticPayment(FNote->GetId() != 0, FPaymentsEdited))
        Clientcommons::AutoRegisterInterestNotePayment(*FNote, FSettings);
    return true;
}

void TInterestNoteWnd::IssueDateChanged()
{
    if (FNote == nullptr || FShowing)
        return;
    // The note gets the date before the frames are refreshed, as they work on the note and not on
    // the date control. Rows still being typed are then taken in ahead of the update and the new
    // total.
    FNote->Header<"date_of_issue">().SetValue(FUi->IssueDateFrame->GetDate());
    FSerialNoFrame->SetDocument(FNote, 0);
    FRecordsFrame->ValidateItems(false);
    FRecordsFrame->UpdateAllItems();
    UpdateSummary();
}

// Reads the total from the records, not from the cells, so typed rows must be taken in before the
// call.
void TInterestNoteWnd::UpdateSummary()
{
    if (FNote == nullptr || FNote->GetRecords() == nullptr) {
        FUi->LSummary->clear();
        return;
    }
    const std::string total = Gxdataspace::FormatCurrencyAmount(
        FNote->GetRecords()->GetInterestTotal(), FNote->Header<"base_currency">().GetValue(), false, 2);
    FUi->LSummary->setText(ToQString(Velmocommons::GTL_LngStr(ShellSection(), "LSummary", total)));
}

void TInterestNoteWnd::ShowPayments()
{
    if (FNote == nullptr)
        return;
    // The remaining amount follows the rows as typed.
    FRecordsFrame->ValidateItems(false);
    // The mark is only ever set here, never cleared: closing the payments window without a change
    // on a second visit does not undo an earlier edit.
    if (FPaymentsWnd->ShowPayments(FNote->GetInterestNoteData()->Prop<"store_payment_information">(),
                                   *FNote->GetPayments()))
        FPaymentsEdited = true;
}

void TInterestNoteWnd::BuildPrintout(std::vector<std::string>& markup)
{
    if (FNote != nullptr)
        WriteInterestNotePrintout(*FNote, FSettings, markup);
}

const Docoutput::TDocumentTemplate& TInterestNoteWnd::TextsTemplate() const
{
    return FSettings.InterestNoteTemplate();
}

// Needs a note with its record list, as neither is tested. The walk ends at the first index
// without a visible item, and each visible record gets the same rate. Neither the rows frame nor
// the summary is refreshed here.
void TInterestNoteWnd::SetRecordsRate(double rate)
{
    for (int index = 0; Gxdataspace::TInterestNoteRecord* record = FNote->GetRecords()->GetVisibleItem(index);
         ++index)
        record->Prop<"interest_rate">().SetValue(rate);
}

void TInterestNoteWnd::showEvent(QShowEvent* event)
{
    TVindicationDocumentBaseWnd::showEvent(event);
    // Set after the base class has handled the event, so that typing starts in the serial number
    // each time the window is shown.
    FSerialNoFrame->ESerialNo->setFocus();
}

} // namespace Clientaccountingdocs
