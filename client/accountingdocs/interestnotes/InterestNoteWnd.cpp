#include "client/accountingdocs/interestnotes/InterestNoteWnd.h"

#include "client/accountingdocs/interestnotes/InterestNoteRecordsFrame.h"
#include "client/accountingdocs/paymentdocs/NotePaymentsWnd.h"
#include "client/accountingdocs/rules/AccountingNoteRules.h"
#include "client/accountingdocs/vindication/OverdueInvoicesPickWnd.h"
#include "client/accountingdocs/vindication/VindicationPrintouts.h"
#include "client/commons/paymentdocs/SaleFollowUps.h"
#include "client/dictionaries/customers/CustomerFrame.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/framework/frames/DateFrame.h"
#include "client/numbering/SerialNoFrame.h"
#include "client/documents/frames/PaymentTermsFrame.h"
#include "client/documents/frames/IssuerFrame.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/helpers/AmountTexts.h"
#include "shared/datamodel/interestnotes/InterestNote.h"
#include "shared/foundation/translation/GuiTransl.h"

#include "ui_InterestNoteWnd.h" // made by uic from InterestNoteWnd.ui

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace Clientaccountingdocs {

TInterestNoteWnd::TInterestNoteWnd(Clientcommons::TServerConnection& connection,
                                   Companysettings::TMySettings& settings,
                                   TOverdueInvoicesPickWnd& overduePick,
                                   Clientsales::TPaymentDialog& paymentDialog,
                                   Clientdictionaries::TCustomersPickWnd* customersPick, QWidget* parent)
    : TVindicationDocumentBaseWnd("InterestNoteWnd", Protocol::TDocumentKind::InterestNote, connection,
                                  settings, parent),
      FUi(std::make_unique<Ui::TInterestNoteWnd>())
{
    FObjectType = Gxdataspace::TInterestNote::TypeId;
    FUi->setupUi(&AddFormBody());
    Clientnumbering::TSerialNoFrame& number = AddNumberFrame(*FUi->SerialNoLayout, *FUi->GBNote);
    number.SetShowSearch(false);
    FUi->LSerialNo->setBuddy(&number.Field());
    BindIssueDate(*FUi->IssueDateFrame);
    BindIssuer(*FUi->IssuerFrame);
    BindParty(*FUi->RecipientFrame, customersPick);
    FRecordsFrame = new TInterestNoteRecordsFrame(overduePick, FUi->GBRecords);
    FUi->RecordsLayout->addWidget(FRecordsFrame);
    BindRecordsFrame(*FRecordsFrame, *FUi->RecipientFrame, overduePick);
    FPaymentsWnd = new TNotePaymentsWnd("InterestNotePaymentsWnd", paymentDialog, this);
    const auto guarded = [](auto work) { return [work] { Velmocommons::RunGuarded(work); }; };
    connect(FUi->BTexts, &QPushButton::clicked, this,
            guarded([this] { EditTexts("InterestNoteTextEditorWnd"); }));
    connect(FUi->BPayments, &QPushButton::clicked, this, guarded([this] { ShowPayments(); }));
    connect(FUi->BAdvanced, &QPushButton::clicked, this, guarded([this] { ShowAdvancedOptions(); }));
    // The note's fields, the issuer, the recipient, the terms, then the rows and their buttons.
    setTabOrder(&number.Field(), FUi->IssueDateFrame);
    setTabOrder(FUi->IssueDateFrame, FUi->BAdvanced);
    setTabOrder(FUi->BAdvanced, FUi->IssuerFrame);
    setTabOrder(FUi->IssuerFrame, FUi->RecipientFrame);
    setTabOrder(FUi->RecipientFrame, FUi->PaymentTermsFrame);
    setTabOrder(FUi->PaymentTermsFrame, FRecordsFrame);
    setTabOrder(FRecordsFrame, FUi->BTexts);
    setTabOrder(FUi->BTexts, FUi->BPayments);
    Velmocommons::GTL_UpdateMe(*this);
    resize(1000, 760);
}

TInterestNoteWnd::~TInterestNoteWnd() = default;

Gxdataspace::TInterestNote* TInterestNoteWnd::Note() const
{
    return DocumentAs<Gxdataspace::TInterestNote>();
}

void TInterestNoteWnd::OnShellLoaded()
{
    TVindicationDocumentBaseWnd::OnShellLoaded();
    FUi->PaymentTermsFrame->ApplyTexts();
    FRecordsFrame->ApplyTexts();
    UpdateSummary();
}

void TInterestNoteWnd::ShowDocument(bool firstTime)
{
    Gxdataspace::TInterestNote& note = *Note();
    FUi->PaymentTermsFrame->SetTerms(note.GetPaymentTerms());
    FUi->PaymentTermsFrame->TermsToControls();
    FRecordsFrame->SetObjectList(note.GetRecords());
    FRecordsFrame->RefreshItems();
    if (firstTime)
        FPaymentsEdited = false;
}

bool TInterestNoteWnd::TakeDocument(bool validate)
{
    FUi->PaymentTermsFrame->ControlsToTerms();
    const bool taken = FRecordsFrame->ValidateItems(validate);
    if (validate)
        FRecordsFrame->RemoveEmptyRows();
    return taken;
}

void TInterestNoteWnd::ChecksPassed()
{
    Gxdataspace::TInterestNote& note = *Note();
    if (RunsAutomaticPayment(note.GetId() != 0, FPaymentsEdited))
        Clientcommons::AutoRegisterInterestNotePayment(note, Settings());
}

void TInterestNoteWnd::UpdateSummary()
{
    const Gxdataspace::TInterestNote* note = Note();
    if (note == nullptr || note->GetRecords() == nullptr) {
        FUi->LSummary->clear();
        return;
    }
    const std::string total = Gxdataspace::FormatCurrencyAmount(
        note->GetRecords()->GetInterestTotal(), note->Header<"base_currency">().GetValue(), false, 2);
    FUi->LSummary->setText(
        Velmocommons::ToQString(Velmocommons::GTL_LngStr(ShellSection(), "LSummary", total)));
}

void TInterestNoteWnd::ShowPayments()
{
    Gxdataspace::TInterestNote* note = Note();
    if (note == nullptr)
        return;
    // The remaining amount follows the rows as typed.
    FRecordsFrame->ValidateItems(false);
    if (FPaymentsWnd->ShowPayments(note->GetInterestNoteData()->Prop<"store_payment_information">(),
                                   *note->GetPayments()))
        FPaymentsEdited = true;
}

void TInterestNoteWnd::BuildPrintout(std::vector<std::string>& markup)
{
    if (const Gxdataspace::TInterestNote* note = Note())
        WriteInterestNotePrintout(*note, Settings(), markup);
}

const Docoutput::TDocumentTemplate& TInterestNoteWnd::TextsTemplate() const
{
    return Settings().InterestNoteTemplate();
}

void TInterestNoteWnd::SetRecordsRate(double rate)
{
    for (int index = 0;
         Gxdataspace::TInterestNoteRecord* record = Note()->GetRecords()->GetVisibleItem(index); ++index)
        record->Prop<"interest_rate">().SetValue(rate);
}

} // namespace Clientaccountingdocs
