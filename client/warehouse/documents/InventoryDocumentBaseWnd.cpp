/*
 * Runs the editing of a goods note that is common to both kinds: it binds the header, follows
 * changes of kind, links rows to stock items and accepts the note. A window's constructor must
 * call BindNoteHeader and BindAccept before a note is shown, because the methods here use the
 * bound widgets without testing them. Data goes through the header bindings, one function showing
 * the note and one taking it back, while the states of controls are worked out anew from
 * ControlFacts by UpdateControls. That has to follow each change of kind or acceptance. User
 * commands enter through guarded handlers and leave early when there is no note yet.
 */
#include "client/warehouse/documents/InventoryDocumentBaseWnd.h"

#include "client/warehouse/documents/InventoryDocumentAdvancedWnd.h"
#include "client/warehouse/frames/InventoryCorrectedDocumentFrame.h"
#include "client/warehouse/frames/InventoryDocumentsPickWnd.h"

#include "client/commons/datainteraction/DictionaryCopy.h"
#include "client/commons/kinds/ClientKindTable.h"
#include "client/commons/requests/InventoryRequests.h"
#include "client/commons/requests/RelatedOrderInfo.h"
#include "client/commons/seller/PartyCountryRule.h"
#include "client/dictionaries/customers/CustomerFrame.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/forms/QtText.h"
#include "client/framework/windows/WaitCursor.h"
#include "client/numbering/SerialNoFrame.h"
#include "client/warehouse/documents/NotePrintout.h"
#include "shared/datamodel/dictionaries/PublicCaches.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/stockrecords/StockManagingRecordsListBase.h"
#include "shared/datamodel/warehouse/InventoryDocument.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace Clientwarehouse {

using Velmocommons::ToQString;
using Velmocommons::ToStdString;

namespace {

// True for an empty text as well as for one of spaces, tabs and line breaks only: in both no other
// character is found.
bool Blank(std::string_view text)
{
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

} // namespace

TInventoryDocumentBaseWnd::TInventoryDocumentBaseWnd(std::string section, TNoteKinds kinds,
                                                     Clientcommons::TServerConnection& connection,
                                                     Companysettings::TMySettings& settings, QWidget* parent)
    : TDocumentEditorBase(
          {.section = std::move(section),
           .paper = Clientcommons::KindPaper(static_cast<Protocol::TDocumentKind>(kinds.note))},
          connection, settings, parent),
      FKinds(kinds)
{
}

Gxdataspace::TInventoryDocument* TInventoryDocumentBaseWnd::InventoryNote() const
{
    return DocumentAs<Gxdataspace::TInventoryDocument>();
}

// Without a note the markup is left as it came. The header choice comes from the advanced dialog,
// so what the user last set there counts even if it was never applied to the note.
void TInventoryDocumentBaseWnd::BuildPrintout(std::vector<std::string>& markup)
{
    if (const Gxdataspace::TInventoryDocument* note = InventoryNote())
        WriteNotePrintout(*note, FAdvanced->Headers(), Settings(), markup);
}

Clientcommons::TFactoryContext
TInventoryDocumentBaseWnd::FactoryContext(Clientcommons::TDocumentEditor& editor)
{
    return {Settings(), editor, Store(), Clientcommons::CompanyCountryRule(), &Gxdataspace::Currencies(), 0};
}

void TInventoryDocumentBaseWnd::OnShellLoaded()
{
    TDocumentEditorBase::OnShellLoaded();
    if (FKind != nullptr) {
        // The index is saved because clear() drops the selection. Setting it again does not emit
        // activated, so a change of texts is never taken for a change of kind.
        const int index = FKind->currentIndex();
        FKind->clear();
        // One text holds all names, separated by semicolons: "A;B" gives index 0 and 1. The order
        // must agree with NoteKindIndex and NoteKindAt, and an empty part is dropped, so "A;;B"
        // also gives two entries and B moves up to 1.
        FKind->addItems(ToQString(Text("CBType")).split(QLatin1Char(';'), Qt::SkipEmptyParts));
        FKind->setCurrentIndex(index);
    }
}

void TInventoryDocumentBaseWnd::BindKind(QComboBox& kind)
{
    FKind = &kind;
    // The first function shows the note's kind in the combo, the second writes the combo's kind
    // back.
    HeaderBindings().Bind(
        [this](const Gxdataspace::TBasicDocument& note) {
            FKind->setCurrentIndex(NoteKindIndex(FKinds, note.Header<"document_type">().GetValue()));
        },
        [this](Gxdataspace::TBasicDocument& note) {
            note.Header<"document_type">().SetValue(NoteKindAt(FKinds, FKind->currentIndex()));
        });
    // The activated signal comes only from the user's choice, so showing a note in the combo does
    // not run KindSelected.
    connect(&kind, &QComboBox::activated, this,
            [this](int index) { Velmocommons::RunGuarded([this, index] { KindSelected(index); }); });
}

void TInventoryDocumentBaseWnd::BindNoteLinks(QLabel& correctedLabel, TInventoryCorrectedDocumentFrame& corrected,
                                              QLabel& order)
{
    FCorrectedLabel = &correctedLabel;
    FCorrected = &corrected;
    FOrder = &order;
    // Both functions pass over their argument and use InventoryNote(), because the corrected
    // note's number lies in the inventory data, which the basic document type does not offer here.
    HeaderBindings().Bind(
        [this](const Gxdataspace::TBasicDocument&) {
            FCorrected->SetText(
                ToQString(InventoryNote()->GetInventoryDocumentData()->Prop<"referential_document">().GetValue()));
        },
        [this](Gxdataspace::TBasicDocument&) {
            InventoryNote()->GetInventoryDocumentData()->Prop<"referential_document">().SetValue(
                ToStdString(FCorrected->GetText()));
        });
    corrected.OnPicked = [this](std::uint32_t id) { CorrectedNotePicked(id); };
}

void TInventoryDocumentBaseWnd::BindAdvanced(QPushButton& advanced, Clientdictionaries::TCurrencySelectWnd* currencies)
{
    // The dialog is made once, here, with this window as its parent; BuildPrintout and
    // ShowDocument rely on it being there.
    FAdvanced = new TInventoryDocumentAdvancedWnd(currencies, this);
    connect(&advanced, &QPushButton::clicked, this, [this] { Velmocommons::RunGuarded([this] { ShowAdvanced(); }); });
}

void TInventoryDocumentBaseWnd::BindAccept(QPushButton& accept, bool stockIn)
{
    FAccept = &accept;
    // The direction is captured by value, since the button is pressed long after this call has
    // returned.
    connect(&accept, &QPushButton::clicked, this,
            [this, stockIn] { Velmocommons::RunGuarded([this, stockIn] { AcceptDocument(stockIn); }); });
}

bool TInventoryDocumentBaseWnd::ShowAdvanced()
{
    Gxdataspace::TInventoryDocument* note = InventoryNote();
    if (note == nullptr)
        return false;
    // Loaded before each showing, so currency, mode or language left behind by a cancelled dialog
    // do not come back as if chosen.
    FAdvanced->LoadFromNote(*note);
    if (FAdvanced->exec() != QDialog::Accepted)
        return false;
    FAdvanced->ApplyToNote(*note);
    return true;
}

void TInventoryDocumentBaseWnd::ShowDocument(bool firstTime)
{
    const Gxdataspace::TInventoryDocument& note = *InventoryNote();
    if (firstTime) {
        // NoteKindChange later compares against this first kind, so it is taken only on the first
        // showing and not when the note is shown again after a change.
        FInitialKind = note.Header<"document_type">().GetValue();
        FAdvanced->ResetHeaders(DefaultPrintHeaders());
        LinkRowsToStock();
    }
    // The order is looked up through the store on each showing, and its answer serves both the
    // label and OrderRelated.
    const Clientcommons::TRelatedOrderInfo order = Clientcommons::RelatedOrderInfoText(
        Store(), note.GetInventoryDocumentData()->Prop<"order_id">().GetValue(), 0);
    FOrderRelated = order.orderExists;
    FOrder->setText(ToQString(order.caption));
    // Set here and not in the constructor, because CorrectedNotesPick is a public member that the
    // caller fills after the window is made.
    FCorrected->SetPick(CorrectedNotesPick, FKinds.note);
}

bool TInventoryDocumentBaseWnd::TakeDocument(bool /*validate*/)
{
    Gxdataspace::TInventoryDocument& note = *InventoryNote();
    // Otherwise the values typed before the recipient was marked undefined would be stored with
    // the note.
    if (note.Header<"undefined_recipient">().GetValue() && note.GetRecipient() != nullptr)
        note.GetRecipient()->ClearValues();
    return true;
}

// Dereferences the note, so a caller must know there is one; Caption and UpdateControls test it
// first.
TNoteControlFacts TInventoryDocumentBaseWnd::ControlFacts() const
{
    const Gxdataspace::TInventoryDocument& note = *InventoryNote();
    TNoteControlFacts facts;
    facts.kinds = FKinds;
    facts.kind = note.Header<"document_type">().GetValue();
    facts.accepted = note.GetInventoryDocumentData()->Prop<"accepted">().GetValue();
    facts.undefinedRecipient = note.Header<"undefined_recipient">().GetValue();
    return facts;
}

std::string TInventoryDocumentBaseWnd::Caption() const
{
    // Before the first note there are no facts to choose a caption by, so the plain key is used.
    return Text(InventoryNote() != nullptr ? NoteControlsOf(ControlFacts()).captionKey : "Caption");
}

void TInventoryDocumentBaseWnd::UpdateControls()
{
    if (InventoryNote() == nullptr)
        return;
    // The states depend on the facts alone and not on what the controls showed before, so calling
    // this again does no harm.
    const TNoteControls controls = NoteControlsOf(ControlFacts());
    UpdateCaption();
    FParty->setEnabled(controls.recipientEnabled);
    // Accepting, changing the kind and searching for a corrected note are enabled and disabled
    // together by one flag.
    FAccept->setEnabled(controls.stockCommandsEnabled);
    FKind->setEnabled(controls.stockCommandsEnabled);
    FCorrectedLabel->setVisible(controls.correctedDocumentShown);
    FCorrected->setVisible(controls.correctedDocumentShown);
    FCorrected->SetSearchEnabled(controls.stockCommandsEnabled);
    ShowControls(controls);
}

void TInventoryDocumentBaseWnd::KindSelected(int index)
{
    Gxdataspace::TInventoryDocument* note = InventoryNote();
    if (note == nullptr)
        return;
    // Worked out before the new kind is written, as the rule needs the kind the note had until
    // now.
    const TNoteKindChange change = NoteKindChange(FKinds, note->Header<"document_type">().GetValue(), index, FInitialKind);
    note->Header<"document_type">().SetValue(change.kind);
    // The number frame gets the note after its kind has changed, so it numbers for the new one,
    // and is told which kind the number came from.
    NumberFrame().SetDocument(note, change.numberPreviousKind);
    // Only the field is cleared; the note follows when the header bindings next take the controls.
    if (!change.keepCorrectedDocument)
        FCorrected->SetText(QString());
    KindChanged();
    UpdateControls();
}

void TInventoryDocumentBaseWnd::CorrectedNotePicked(std::uint32_t id)
{
    // When FillCorrection refuses the picked note, the rows are not linked and the controls are
    // not filled again.
    if (InventoryNote() == nullptr || !FillCorrection(id))
        return;
    // The rows are linked before the controls are filled, so the filled list already has their
    // stock information.
    LinkRowsToStock();
    ObjectToControls(false);
}

void TInventoryDocumentBaseWnd::LinkRowsToStock()
{
    Gxdataspace::TStockManagingRecordsListBase* rows = InventoryNote()->StockRows();
    // Deleted rows do not count: a list of two rows, both deleted, gives 0 and sends no request.
    if (rows != nullptr && rows->CountNotDeleted() > 0)
        rows->RefreshStockInfo(Store().Sender(), false);
}

void TInventoryDocumentBaseWnd::AfterInsert(bool closing)
{
    TDocumentEditorBase::AfterInsert(closing);
    SaveDictionaryCopies();
}

void TInventoryDocumentBaseWnd::SaveDictionaryCopies()
{
    const Gxdataspace::TInventoryDocument& note = *InventoryNote();
    const Gxdataspace::TCustomer* recipient = note.GetRecipient();
    // A copy is made only when the setting asks for it and the recipient is defined and has a
    // name; a blank entry would be of no use in the dictionary.
    if (Settings().CustomersAutoSave && !note.Header<"undefined_recipient">().GetValue() && recipient != nullptr &&
        !Blank(recipient->Prop<"name">().GetValue())) {
        using Gxdataspace::TCustomer;
        constexpr unsigned partyColumns[] = {TCustomer::ColumnId<"name">(), TCustomer::ColumnId<"address">(),
                                             TCustomer::ColumnId<"nip">(), TCustomer::ColumnId<"email">()};
        Clientcommons::SaveDictionaryCopy(Store(), *recipient, partyColumns);
    }
    // Tested only after the recipient has been dealt with, as the two settings are independent. A
    // window that does not override DictionaryProducts adds no products even when this one is on.
    if (!Settings().ProductsAutoSave)
        return;
    for (const Gxdataspace::TProduct* product : DictionaryProducts())
        if (!Blank(product->Prop<"name">().GetValue()))
            Clientcommons::SaveDictionaryCopy(Store(), *product);
}

void TInventoryDocumentBaseWnd::AcceptDocument(bool stockIn)
{
    Gxdataspace::TInventoryDocument* note = InventoryNote();
    // The order counts: CanAccept is asked only about a note that has already passed validation.
    if (note == nullptr || !ValidatedForCommand() || !CanAccept())
        return;
    const auto yes = [this](const char* key) {
        return Velmocommons::MsgBox(Text(key), Velmocommons::MB_YESNO | Velmocommons::MB_ICONQUESTION) ==
               Velmocommons::IDYES;
    };
    // An id of 0 marks a note not saved yet. Such a note gets two questions, the saving and the
    // accepting, while a stored one gets only the second; a no to either leaves it unsaved and
    // unaccepted.
    if (note->GetId() == 0 && !yes("SaveOnAcceptPrompt"))
        return;
    if (!yes("AcceptPrompt"))
        return;
    // Started after the questions, so it does not cover the message boxes, and ended by its scope
    // on every way out.
    Velmocommons::TWaitCursor wait;
    // A stored note is saved too: the stock moves by the goods the database holds, never by rows
    // edited in the window only.
    if (!SavedForCommand())
        return;
    // If this request throws, nothing below runs: the rows are not refreshed and the controls keep
    // the state of an unaccepted note, though the save before it has already been done.
    Clientcommons::SendInventoryOperation(Connection(), *note, {.stockIn = stockIn});
    // The server's reply names no stock items.
    if (Gxdataspace::TStockManagingRecordsListBase* rows = note->StockRows())
        rows->RefreshStockInfo(Store().Sender(), false);
    // Comes after the stock refresh, so the window redraws rows that are linked again; the
    // header's controls follow with UpdateControls.
    AfterAccepted();
    UpdateControls();
    StoredByCommand();
}

} // namespace Clientwarehouse
