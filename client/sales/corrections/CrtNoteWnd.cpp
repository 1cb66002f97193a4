#include "client/sales/corrections/CrtNoteWnd.h"

#include "client/commons/clones/CorrectionNoteFill.h"
#include "client/dictionaries/customers/CustomerFrame.h"
#include "client/dictionaries/customers/CustomerFrameRules.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/forms/WindowTexts.h"
#include "client/framework/frames/DateFrame.h"
#include "client/numbering/SerialNoFrame.h"
#include "client/sales/corrections/CrtFrame.h"
#include "client/sales/editor/AdvancedInvoiceWnd.h"
#include "client/documents/frames/IssuerFrame.h"
#include "client/sales/rules/CrtNoteChecks.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/corrections/CrtNote.h"
#include "shared/datamodel/documents/DocumentKinds.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/sales/SaleDocument.h"

#include "ui_CrtNoteWnd.h" // made by uic from CrtNoteWnd.ui

namespace Clientsales {

namespace {

using Velmocommons::ToQString;
using Velmocommons::ToStdString;

std::string TrimmedLine(const QLineEdit& edit)
{
    return ToStdString(edit.text().trimmed());
}

std::string TrimmedText(const QPlainTextEdit& edit)
{
    return ToStdString(edit.toPlainText().trimmed());
}

// The typed fields of one party of the corrected invoice.
struct TNotePartyEdits
{
    QLineEdit* name;
    QPlainTextEdit* address;
    QLineEdit* nip;
};

void ShowPartyIn(const Gxdataspace::TCustomer* party, const TNotePartyEdits& edits)
{
    edits.name->setText(party != nullptr ? ToQString(party->Prop<"name">().GetValue()) : QString());
    edits.address->setPlainText(party != nullptr ? ToQString(party->Prop<"address">().GetValue())
                                                 : QString());
    edits.nip->setText(party != nullptr ? ToQString(party->Prop<"nip">().GetValue()) : QString());
}

void StorePartyFrom(const TNotePartyEdits& edits, Gxdataspace::TCustomer* party)
{
    if (party == nullptr)
        return;
    party->Prop<"name">().SetValue(TrimmedLine(*edits.name));
    party->Prop<"address">().SetValue(TrimmedText(*edits.address));
    party->Prop<"nip">().SetValue(TrimmedLine(*edits.nip));
}

} // namespace

TCrtNoteWnd::TCrtNoteWnd(Clientcommons::TServerConnection& connection, Companysettings::TMySettings& settings,
                         Clientdictionaries::TCustomersPickWnd* customersPick, QWidget* parent)
    : TInvoiceBaseWnd("CrtNoteWnd", Protocol::TDocumentKind::CorrectingNote, connection, settings, parent),
      FConnection(connection), FUi(std::make_unique<Ui::TCrtNoteWnd>())
{
    FObjectType = Gxdataspace::TCrtNote::TypeId;
    BuildControls();
    ConnectControls(customersPick);
    Velmocommons::GTL_UpdateMe(*this);
    resize(1020, 760);
}

TCrtNoteWnd::~TCrtNoteWnd() = default;

TCrtFrame& TCrtNoteWnd::CorrectedInvoiceFrame() const
{
    return *FUi->CrtFrame;
}

void TCrtNoteWnd::BuildControls()
{
    FUi->setupUi(&AddFormBody());
    FSerialNoFrame = &AddNumberFrame(*FUi->SerialNoLayout, *FUi->GBNote);
    FIssuerFrame = FUi->IssuerFrame;
    BindIssueDate(*FUi->IssueDateFrame);
    FUi->DuplicateFrame->SetEditable(true);
    // The note's fields, the addressee, the invoice it refers to and its parties, then the contents.
    QWidget::setTabOrder(FSerialNoFrame, FUi->IssueDateFrame);
    QWidget::setTabOrder(FUi->ECIPurchaserNIP, FUi->MIncorrect);
    QWidget::setTabOrder(FUi->MIncorrect, FUi->MCorrected);
}

void TCrtNoteWnd::ConnectControls(Clientdictionaries::TCustomersPickWnd* customersPick)
{
    Clientdictionaries::TCustomerFrame& recipient = *FUi->RecipientFrame;
    recipient.FPickWnd = customersPick;
    recipient.SetKind(Clientdictionaries::DocumentPartyKind);
    recipient.SetShowPickButtons(customersPick != nullptr);
    recipient.SetShowNipType(false);
    recipient.SetShowCountry(false);
    recipient.FOnCustomerChanged = [this](Clientdictionaries::TCustomerFrame&) { RecipientPicked(); };
    OfferSellerDialog(*FUi->IssuerFrame);
    FUi->CrtFrame->PickInvoice =
        [this](std::uint32_t kindFilter) -> std::optional<Clientsales::TStoredDocument> {
        return PickStoredDocument ? PickStoredDocument(kindFilter) : std::nullopt;
    };
    FUi->CrtFrame->OnCorrectedInvoicePicked = [this](const Clientsales::TStoredDocument& picked) {
        CorrectedInvoicePicked(picked.kind, picked.id);
    };
    connect(FUi->BAdvanced, &QPushButton::clicked, this, [this] {
        if (ShowAdvancedOptions())
            UpdateControls();
    });
}

void TCrtNoteWnd::OnShellLoaded()
{
    TInvoiceBaseWnd::OnShellLoaded();
    FUi->IssuerFrame->ApplyTexts();
    FUi->CrtFrame->ApplyTexts();
    UpdateControls();
}

void TCrtNoteWnd::DocumentOpened()
{
    FDocument = DocumentAs<Gxdataspace::TCrtNote>();
}

void TCrtNoteWnd::ShowDocument(bool /*firstTime*/)
{
    if (FDocument == nullptr)
        return;
    Gxdataspace::TCrtNote& note = *FDocument;
    FSerialNoFrame->SetShowSearch(note.Header<"duplicate">().GetValue());
    FUi->DuplicateFrame->SetDate(note.Header<"duplicate_date">().GetValue());
    ShowRelatedOrder(*FUi->LOrder);
    FUi->IssuerFrame->SetDocument(&note);
    FUi->IssuerFrame->ReloadIssuer();
    Clientdictionaries::TCustomerFrame& recipient = *FUi->RecipientFrame;
    recipient.FCustomer = note.GetRecipient();
    recipient.FDocument = &note;
    recipient.ObjectToControls();
    FUi->CrtFrame->SetDocument(&note);
    FUi->CrtFrame->DocumentToControls();
    CorrectedPartiesToControls();
    FUi->MIncorrect->setPlainText(ToQString(note.GetIncorrectDataProperty()->GetValue()));
    FUi->MCorrected->setPlainText(ToQString(note.GetCorrectedDataProperty()->GetValue()));
}

void TCrtNoteWnd::CorrectedPartiesToControls()
{
    ShowPartyIn(FDocument->GetCorrectedSeller(),
                {FUi->ECISellerName, FUi->MCISellerAddress, FUi->ECISellerNIP});
    ShowPartyIn(FDocument->GetCorrectedPurchaser(),
                {FUi->ECIPurchaserName, FUi->MCIPurchaserAddress, FUi->ECIPurchaserNIP});
}

void TCrtNoteWnd::UpdateControls()
{
    UpdateActionStates();
    const bool duplicate = FDocument != nullptr && FDocument->Header<"duplicate">().GetValue();
    FUi->LDuplicate->setVisible(duplicate);
    FUi->DuplicateFrame->setVisible(duplicate);
}

void TCrtNoteWnd::RecipientPicked()
{
    if (FDocument == nullptr)
        return;
    FUi->RecipientFrame->ControlsToObject();
    ShowPartyIn(FDocument->GetRecipient(), {FUi->ECISellerName, FUi->MCISellerAddress, FUi->ECISellerNIP});
}

void TCrtNoteWnd::CorrectedInvoicePicked(std::uint32_t kind, std::uint32_t id)
{
    if (FDocument == nullptr)
        return;
    const std::unique_ptr<Gxdataspace::TBasicInvoice> loaded = LoadStoredInvoice(kind, id);
    auto* invoice = dynamic_cast<Gxdataspace::TSaleDocument*>(loaded.get());
    if (invoice == nullptr)
        return;
    Clientcommons::FillCorrectionNote(*invoice, *FDocument);
    ObjectToControls(false);
}

bool TCrtNoteWnd::TakeDocument(bool /*validate*/)
{
    if (FDocument == nullptr)
        return false;
    Gxdataspace::TCrtNote& note = *FDocument;
    note.Header<"duplicate_date">().SetValue(FUi->DuplicateFrame->GetDate());
    FUi->IssuerFrame->CommitIssuer();
    FUi->RecipientFrame->ControlsToObject();
    FUi->CrtFrame->ControlsToDocument();
    StorePartyFrom({FUi->ECISellerName, FUi->MCISellerAddress, FUi->ECISellerNIP}, note.GetCorrectedSeller());
    StorePartyFrom({FUi->ECIPurchaserName, FUi->MCIPurchaserAddress, FUi->ECIPurchaserNIP},
                   note.GetCorrectedPurchaser());
    note.GetIncorrectDataProperty()->SetValue(TrimmedText(*FUi->MIncorrect));
    note.GetCorrectedDataProperty()->SetValue(TrimmedText(*FUi->MCorrected));
    return true;
}

std::vector<Clientcommons::TDocumentCheck> TCrtNoteWnd::DocumentChecks() const
{
    return FailingCrtNoteChecks(CrtNoteCheckFactsOf(*FDocument));
}

} // namespace Clientsales
