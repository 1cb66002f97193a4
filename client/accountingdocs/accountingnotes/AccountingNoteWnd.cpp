/*
 * Fills the document editor base's hooks for an accounting note: showing it, taking the input
 * back, checking it, acting once the checks pass and reading it back after an insert. The frames
 * and dialogs work directly on the note object, so most edits are in it at once; the payment terms
 * are copied over only in TakeDocument. FPaymentsChanged links the payments window to the
 * automatic payment and is cleared when a note is first shown. The advanced, remarks and payments
 * dialogs are built once and given the current note's data at each opening.
 */
#include "client/accountingdocs/accountingnotes/AccountingNoteWnd.h"

#include "client/accountingdocs/accountingnotes/AccountingNoteAdvancedWnd.h"
#include "client/accountingdocs/accountingnotes/AccountingNoteHeadersFrame.h"
#include "client/accountingdocs/accountingnotes/AccountingNotePrintout.h"
#include "client/accountingdocs/accountingnotes/AccountingNoteRecordsFrame.h"
#include "client/accountingdocs/accountingnotes/AccountingNoteRemarksWnd.h"
#include "client/accountingdocs/paymentdocs/NotePaymentsWnd.h"
#include "client/accountingdocs/rules/AccountingNoteRules.h"
#include "client/accountingdocs/rules/NoteSaveChecks.h"
#include "client/commons/kinds/ClientKindTable.h"
#include "client/commons/paymentdocs/SaleFollowUps.h"
#include "client/dictionaries/customers/CustomerFrame.h"
#include "client/documents/frames/IssuerFrame.h"
#include "client/documents/frames/PaymentTermsFrame.h"
#include "client/framework/forms/ActionButton.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/framework/frames/DateFrame.h"
#include "client/numbering/SerialNoFrame.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/accounting/AccountingNote.h"

#include "ui_AccountingNoteWnd.h" // made by uic from AccountingNoteWnd.ui

#include <QHBoxLayout>
#include <QPushButton>

namespace Clientaccountingdocs {

TAccountingNoteWnd::TAccountingNoteWnd(Clientcommons::TServerConnection& connection,
                                       Companysettings::TMySettings& settings,
                                       Clientdictionaries::TCurrencySelectWnd& currencies,
                                       Clientsales::TPaymentDialog& paymentDialog,
                                       Clientdictionaries::TCustomersPickWnd* customersPick, QWidget* parent)
    : TDocumentEditorBase({.section = "AccountingNoteWnd",
                           .paper = Clientcommons::KindPaper(Protocol::TDocumentKind::AccountingNote)},
                          connection, settings, parent),
      FUi(std::make_unique<Ui::TAccountingNoteWnd>())
{
    FObjectType = Gxdataspace::TAccountingNote::TypeId;
    // The form has to be set up first: the frames bound below are created by it. The number frame
    // is the exception, added in code to a layout of the form.
    FUi->setupUi(&AddFormBody());
    Clientnumbering::TSerialNoFrame& number = AddNumberFrame(*FUi->SerialNoLayout, *FUi->GBNote);
    number.SetShowSearch(false);
    FUi->LSerialNo->setBuddy(&number.Field());
    BindIssueDate(*FUi->IssueDateFrame);
    BindIssuer(*FUi->IssuerFrame);
    BindParty(*FUi->RecipientFrame, customersPick);
    // The three dialogs have this window as parent, so Qt deletes them with it and the raw
    // pointers need no cleanup.
    FAdvancedWnd = new TAccountingNoteAdvancedWnd(currencies, this);
    FRemarksWnd = new TAccountingNoteRemarksWnd(Store().Connection(), this);
    FPaymentsWnd = new TNotePaymentsWnd("AccountingNotePaymentsWnd", paymentDialog, this);
    // The rows' frame has the remarks command but not the dialog or its dictionary, so it calls
    // back here.
    FUi->AccountingNoteRecordsFrame->OnEditRemarks = [this] { EditRemarks(); };
    connect(FUi->BAdvanced, &QPushButton::clicked, this,
            [this] { Velmocommons::RunGuarded([this] { ShowAdvanced(); }); });
    QPushButton* payments = Velmocommons::PushButton(&ActionPanel(), "BPayments");
    CommandButtons().addWidget(payments);
    connect(payments, &QPushButton::clicked, this,
            [this] { Velmocommons::RunGuarded([this] { ShowPayments(); }); });

    // The note's fields, the issuer, the recipient, the terms, then the rows and the buttons.
    setTabOrder(&number.Field(), FUi->IssueDateFrame);
    setTabOrder(FUi->IssueDateFrame, FUi->BAdvanced);
    setTabOrder(FUi->BAdvanced, FUi->IssuerFrame);
    setTabOrder(FUi->IssuerFrame, FUi->RecipientFrame);
    setTabOrder(FUi->RecipientFrame, FUi->PaymentTermsFrame);
    setTabOrder(FUi->PaymentTermsFrame, FUi->AccountingNoteRecordsFrame);
    // Texts are applied after the last control is made, so that the payments button, which is not
    // part of the form, is there to get its text too.
    Velmocommons::GTL_UpdateMe(*this);
    resize(980, 720);
}

// Defaulted here and not in the header, because the unique_ptr can delete the form class only
// where its full definition is known.
TAccountingNoteWnd::~TAccountingNoteWnd() = default;

Gxdataspace::TAccountingNote* TAccountingNoteWnd::Note() const
{
    return DocumentAs<Gxdataspace::TAccountingNote>();
}

TAccountingNoteRecordsFrame& TAccountingNoteWnd::RecordsFrame() const
{
    return *FUi->AccountingNoteRecordsFrame;
}

void TAccountingNoteWnd::OnShellLoaded()
{
    // The base goes first; the terms and rows frames then load their own texts, which come from
    // sections of their own.
    TDocumentEditorBase::OnShellLoaded();
    FUi->PaymentTermsFrame->ApplyTexts();
    FUi->AccountingNoteRecordsFrame->ApplyTexts();
}

// Hands over the note's keep-payments property and its payment list themselves, so the dialog
// edits the note in place. The flag is only ever raised here: a second visit without changes does
// not undo the mark left by the first.
void TAccountingNoteWnd::ShowPayments()
{
    Gxdataspace::TAccountingNote* note = Note();
    if (note != nullptr &&
        FPaymentsWnd->ShowPayments(note->GetAccountingNoteData()->Prop<"store_payment_information">(),
                                   *note->GetPayments())) {
        FPaymentsChanged = true;
    }
}

void TAccountingNoteWnd::BuildPrintout(std::vector<std::string>& markup)
{
    // The headers are a choice of the dialog, not a field of the note, so they are read at output
    // time. Without a note the markup is left as it came.
    if (const Gxdataspace::TAccountingNote* note = Note())
        WriteAccountingNotePrintout(*note, FAdvancedWnd->HeadersFrame().GetHeaders(), Settings(), markup);
}

// Rebinds the frames to the note's terms and rows on each call, since the window is reused for one
// note after another. Requires a note: the pointer is dereferenced unchecked.
void TAccountingNoteWnd::ShowDocument(bool firstTime)
{
    Gxdataspace::TAccountingNote& note = *Note();
    // The terms are set before they are shown, as TermsToControls takes no argument and works on
    // the terms the frame was last given.
    FUi->PaymentTermsFrame->SetTerms(note.GetPaymentTerms());
    FUi->PaymentTermsFrame->TermsToControls();
    TAccountingNoteRecordsFrame& records = *FUi->AccountingNoteRecordsFrame;
    records.SetObjectList(note.GetRecords());
    records.RefreshItems();
    if (firstTime) {
        // The saved remarks are loaded at the first showing that finds them missing and then kept
        // for later notes.
        if (!FRemarksWnd->DictionaryLoaded())
            FRemarksWnd->LoadDictionary();
        // Cleared only at a first showing, so refreshing the same note does not forget that its
        // payments were edited.
        FPaymentsChanged = false;
    }
}

bool TAccountingNoteWnd::TakeDocument(bool validate)
{
    // The terms are written to the note before the rows are validated, so they are taken even when
    // the rows are refused. The result depends on the rows alone.
    FUi->PaymentTermsFrame->ControlsToTerms();
    return FUi->AccountingNoteRecordsFrame->ValidateItems(validate);
}

std::vector<Clientcommons::TDocumentCheck> TAccountingNoteWnd::DocumentChecks() const
{
    // A note keeps at least one row, so the rows are not counted.
    return FailingNoteSaveChecks(NoteSaveFactsOf(*Note(), std::nullopt));
}

void TAccountingNoteWnd::ChecksPassed()
{
    Gxdataspace::TAccountingNote& note = *Note();
    // An id of 0 marks a note not saved yet. With id 0 and untouched payments the automatic
    // payment is registered; with id 25, or after a change in the payments window, it is not. It
    // is added to the note object before the insert, so it is saved with the note.
    if (RunsAutomaticPayment(note.GetId() != 0, FPaymentsChanged))
        Clientcommons::AutoRegisterAccountingNotePayment(note, Settings());
}

void TAccountingNoteWnd::AfterInsert(bool closing)
{
    // A closing window needs neither the number nor the edit lock, so the extra request to the
    // server is spared.
    if (closing)
        return;
    // Read back what the server gave the note (its number), for editing: the lock is now held.
    Store().Load(*FObject, Clientcommons::TLoadMode::Edit);
    // The load refills the object only; the controls show the new number after this call. Passing
    // false marks it as a refresh of the note already shown.
    ObjectToControls(false);
}

void TAccountingNoteWnd::ShowAdvanced()
{
    Gxdataspace::TAccountingNote* note = Note();
    if (note == nullptr)
        return;
    // FNote comes before LoadFromNote, which reads the note through it. Changes reach the note
    // only through SaveToNote after an accepted dialog; cancelling leaves it as it was.
    FAdvancedWnd->FNote = note;
    FAdvancedWnd->LoadFromNote();
    if (FAdvancedWnd->exec() == QDialog::Accepted) {
        FAdvancedWnd->SaveToNote();
        // The base currency may have changed.
        FUi->AccountingNoteRecordsFrame->UpdateSummary();
    }
}

void TAccountingNoteWnd::EditRemarks()
{
    Gxdataspace::TAccountingNote* note = Note();
    if (note == nullptr)
        return;
    // The dialog is filled from the note each time, because it is kept and may still hold the
    // remarks of another note.
    FRemarksWnd->SetRemarks(note->Header<"remarks">().GetValue());
    if (FRemarksWnd->exec() == QDialog::Accepted) {
        note->Header<"remarks">().SetValue(FRemarksWnd->GetRemarks());
        // The dictionary of ready texts is saved only after an accepted dialog, and separately
        // from the note: the remarks themselves wait in the note for its own save.
        FRemarksWnd->SaveDictionary();
    }
}

bool TAccountingNoteWnd::EscapeStaysInWindow() const
{
    // Esc in the rows' grid ends its cell edit there; it does not close the window.
    return FUi->AccountingNoteRecordsFrame->IsListFocused();
}

} // namespace Clientaccountingdocs
