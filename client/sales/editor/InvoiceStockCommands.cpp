/*
 * Runs the goods grid's stock commands for the invoice in the window: drawing a dispatched or
 * received note, accepting the stocks directly, and checking availability. RunStockCommand leads
 * each through the rules, the validation, the goods check and the save, and only then does
 * DrawNote or AcceptOwnStocks move anything. The rules work on facts read from the document and
 * the settings, and they are read afresh at each decision. A drawn note is tied back to the
 * invoice by LinkNote, which is how later commands know that it has a stock movement.
 */
#include "client/sales/editor/InvoiceBaseWnd.h"

#include "client/commons/numbering/DocumentDateCheck.h"
#include "client/commons/numbering/NumberingRequests.h"
#include "client/commons/requests/InventoryRequests.h"
#include "client/framework/forms/GuardedHandler.h"
#include "client/framework/forms/MessageBoxes.h"
#include "client/framework/windows/WaitCursor.h"
#include "client/documents/itemsgrid/ProductsGridFrame.h"
#include "client/sales/rules/InvoiceStockRules.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/orders/Order.h"
#include "shared/datamodel/rrinvoices/RRInvoice.h"
#include "shared/datamodel/sales/SaleDocument.h"
#include "shared/datamodel/stockrecords/StockManagingRecordsListBase.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNote.h"
#include "shared/datamodel/warehouse/GoodsReceivedNote.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/foundation/translation/GuiTransl.h"

#include <memory>

namespace Clientsales {

namespace {

using TStockCmd = TInvoiceStockCommand;

bool Confirmed(const std::string& text)
{
    return Velmocommons::MsgBox(text, Velmocommons::MB_YESNO | Velmocommons::MB_ICONQUESTION) == Velmocommons::IDYES;
}

} // namespace

// Connects the grid's four events to RunStockCommand. The handlers keep a pointer to this window,
// so the grid must not raise them after the window is gone.
void TInvoiceBaseWnd::BindStockCommands(Clientdocuments::TProductsGridFrame& grid)
{
    const auto bind = [this](std::function<void(Clientdocuments::TProductsGridFrame&)>& event, TStockCmd command) {
        event = [this, command](Clientdocuments::TProductsGridFrame&) {
            Velmocommons::RunGuarded([this, command] { RunStockCommand(command); });
        };
    };
    bind(grid.OnDrawGDN, TStockCmd::DrawGdn);
    bind(grid.OnDrawGRN, TStockCmd::DrawGrn);
    bind(grid.OnAcceptStocks, TStockCmd::AcceptStocks);
    bind(grid.OnVerifyAvailability, TStockCmd::CheckAvailability);
}

// Takes a snapshot of the document, the settings and the window for the rules. It needs a loaded
// document, which RunStockCommand checks first.
TInvoiceStockFacts TInvoiceBaseWnd::StockFacts() const
{
    const Gxdataspace::TBasicInvoice& document = *GetDocument();
    TInvoiceStockFacts facts;
    const std::uint32_t orderId = document.InvoiceData<"order_id">().GetValue();
    // An order id alone does not tie the invoice: the order must also exist in the store. The
    // store is not asked when the id is 0. The cast is there because this method is const and
    // Store() is not.
    facts.orderTied = orderId != 0 && const_cast<TInvoiceBaseWnd*>(this)->Store().Exists(Gxdataspace::TOrder::TypeId, orderId);
    facts.saleDocument = dynamic_cast<const Gxdataspace::TSaleDocument*>(&document) != nullptr;
    facts.vatRr = document.Header<"document_type">().GetValue() == Gxdataspace::TRRInvoice::Kind;
    facts.printedBy = document.Header<"printed_by">().GetValue();
    facts.linked = document.InvoiceData<"inventory_parent_id">().GetValue() != 0;
    facts.stocksUpdated = document.InvoiceData<"stocks_updated">().GetValue();
    facts.autoNumbering = Settings().SeqNoMode == 2;
    // True when the program has given a window for editing a drawn dispatched note.
    facts.throughWindow = static_cast<bool>(EditDrawnGdn);
    facts.undefinedRecipient = document.Header<"undefined_recipient">().GetValue();
    return facts;
}

// Only Go lets the command continue. Refused shows its message first, and any other outcome ends
// the command silently.
bool TInvoiceBaseWnd::StockCommandGoesOn(const TStockCommandStart& start)
{
    if (start.outcome == TStockCommandStart::Refused)
        Velmocommons::ErrorMsg(Velmocommons::GTL_LngStr(start.section, start.key));
    return start.outcome == TStockCommandStart::Go;
}

// Refreshes the rows' stock figures, checks the goods against them and tells the user the outcome.
// True means that the goods fit; a list that keeps no stock data gives false without a message.
bool TInvoiceBaseWnd::GoodsFitStockCommand(TInvoiceStockCommand command)
{
    auto* rows = dynamic_cast<Gxdataspace::TStockManagingRecordsListBase*>(GetDocument()->GetRecords());
    if (rows == nullptr)
        return false;
    const bool vatRr = StockFacts().vatRr;
    // Goods come in with a received note, and also when the stocks of a VAT RR invoice are
    // accepted. For example, AcceptStocks on a sale invoice is not receiving, so RefreshStockInfo
    // gets true.
    const bool receiving = command == TStockCmd::DrawGrn || (command == TStockCmd::AcceptStocks && vatRr);
    rows->RefreshStockInfo(Store().Sender(), !receiving);
    const TGoodsOutcome outcome = CheckGoodsForStockCommand(command, vatRr, *rows);
    // The check works on the document's own rows, so the grid is redrawn to show what they hold
    // now.
    if (outcome == TGoodsOutcome::NonPositive || outcome == TGoodsOutcome::Lowered || command == TStockCmd::CheckAvailability)
        FItemsGrid->UpdateAllItems();
    const std::string message = Velmocommons::GTL_LngStr(ShellSection(), GoodsMessageKey(command, outcome));
    // For this command the message is the result itself, so it is shown for a good outcome too;
    // the other commands speak only when the goods do not fit.
    if (command == TStockCmd::CheckAvailability) {
        if (outcome == TGoodsOutcome::Lowered)
            Velmocommons::WarnMsg(message);
        else
            Velmocommons::NotifyMsg(message);
        return outcome == TGoodsOutcome::Fit;
    }
    if (outcome != TGoodsOutcome::Fit)
        Velmocommons::ErrorMsg(message);
    return outcome == TGoodsOutcome::Fit;
}

// A stored document passes without a question. One with id 0 needs the user's consent, because the
// command is going to save it.
bool TInvoiceBaseWnd::NewDocumentMaySave()
{
    return FObject->GetId() != 0 || Confirmed(Text("SaveOnAcceptPrompt"));
}

void TInvoiceBaseWnd::RunStockCommand(TInvoiceStockCommand command)
{
    if (GetDocument() == nullptr || FItemsGrid == nullptr)
        return;
    if (!StockCommandGoesOn(StockCommandStart(command, StockFacts())))
        return;
    // The check goes on whatever the validation returns, since no save or stock movement follows
    // it here.
    if (command == TStockCmd::CheckAvailability) {
        ValidateInput(false);
        GoodsFitStockCommand(command);
        return;
    }
    if (!ValidatedForCommand())
        return;
    // Asked a second time with fresh facts, because the document may have changed during the
    // validation.
    if (!StockCommandGoesOn(StockCommandAfterValidation(command, StockFacts())))
        return;
    if (command == TStockCmd::AcceptStocks) {
        AcceptOwnStocks();
        return;
    }
    // The goods come first, so the user is not asked about saving when the command cannot go on
    // anyway.
    if (!GoodsFitStockCommand(command) || !NewDocumentMaySave())
        return;
    Velmocommons::TWaitCursor wait;
    // A stored document is saved too: the stock moves by the goods the database holds, never by
    // rows edited in the window only.
    if (!SavedForCommand())
        return;
    DrawNote(command == TStockCmd::DrawGdn ? Gxdataspace::TGoodsDispatchedNote::Kind : Gxdataspace::TGoodsReceivedNote::Kind);
}

// Moves the stock by the invoice itself, without a note. The goods check and both questions come
// before the save, and the operation is sent only after the save succeeded.
void TInvoiceBaseWnd::AcceptOwnStocks()
{
    Velmocommons::TWaitCursor wait;
    if (!GoodsFitStockCommand(TStockCmd::AcceptStocks) || !NewDocumentMaySave() || !Confirmed(Text("AcceptPrompt")))
        return;
    if (!SavedForCommand())
        return;
    // The direction follows the document: a VAT RR invoice brings goods in, any other takes them
    // out.
    Clientcommons::SendInventoryOperation(Store().Connection(), *GetDocument(), {.stockIn = StockFacts().vatRr});
    UpdateActionStates();
    // The document now names its stock movement: the grid reads it again and offers no more.
    FItemsGrid->RefreshItems();
    Velmocommons::NotifyMsg(Text("StocksAcceptedSuccessfully"));
}

// Makes the note from the invoice, either in the program's own window or here: fill, number, check
// the date, insert, link. It expects the invoice to be saved already.
void TInvoiceBaseWnd::DrawNote(std::uint32_t noteKind)
{
    const bool dispatched = noteKind == Gxdataspace::TGoodsDispatchedNote::Kind;
    Gxdataspace::TBasicInvoice& document = *GetDocument();
    if (dispatched && EditDrawnGdn) {
        // The user fills the note in its window: no question before, no notice after.
        const std::uint32_t noteId = EditDrawnGdn(dynamic_cast<const Gxdataspace::TSaleDocument&>(document), *this);
        // An id of 0 means that no note came out of the window, so the invoice stays unlinked.
        if (noteId != 0)
            LinkNote(noteKind, noteId);
        return;
    }
    if (!Confirmed(Text(dispatched ? "DrawGDNPrompt" : "DrawGRNPrompt")))
        return;
    std::unique_ptr<Gxdataspace::TInventoryDocument> note;
    if (dispatched) {
        auto made = std::make_unique<Gxdataspace::TGoodsDispatchedNote>();
        made->Header<"document_type">().SetValue(noteKind);
        dynamic_cast<Gxdataspace::TSaleDocument&>(document).FillDerivedDocument(*made);
        note = std::move(made);
    } else {
        auto made = std::make_unique<Gxdataspace::TGoodsReceivedNote>();
        made->Header<"document_type">().SetValue(noteKind);
        dynamic_cast<Gxdataspace::TRRInvoice&>(document).FillGoodsReceivedNote(*made);
        note = std::move(made);
    }
    const auto kind = static_cast<Gxdataspace::TDocumentType>(noteKind);
    // The note is numbered by the settings' template, its date asked of the server, then inserted.
    const Companysettings::TSeqNoTemplate* numbering = Settings().SeqNoTemplates().FindByType(noteKind);
    note->Header<"serial_no">().SetValue(Clientcommons::RequestSequentialNumber(
        Store().Connection(), kind, Velmocommons::Now(), numbering ? numbering->Prefix : "",
        numbering ? numbering->Suffix : "", numbering ? static_cast<std::int32_t>(numbering->Padding) : 0));
    // Checked before the insert, so a refused date leaves no note in the store and the invoice
    // unlinked.
    if (const std::optional<std::string> refusal =
            Clientcommons::DocumentDateRefusal(Store().Connection(), kind, note->Header<"date_of_issue">().GetValue())) {
        Velmocommons::ErrorMsg(*refusal);
        return;
    }
    // The note needs its id before the link, as the invoice refers to it by that number.
    note->SetId(Store().Insert(*note));
    LinkNote(noteKind, note->GetId());
    if (note->GetId() != 0)
        Velmocommons::NotifyMsg(Text(dispatched ? "GDNIssuedSuccessfully" : "GRNIssuedSuccessfully"));
}

// Writes the note's kind and id into the invoice and saves it. A nonzero id is what StockFacts
// later reports as linked.
void TInvoiceBaseWnd::LinkNote(std::uint32_t noteKind, std::uint32_t noteId)
{
    Gxdataspace::TBasicInvoice& document = *GetDocument();
    document.InvoiceData<"inventory_parent_type">().SetValue(noteKind);
    document.InvoiceData<"inventory_parent_id">().SetValue(noteId);
    SaveObject(false);
    // The document now names its stock movement: the grid reads it again and offers no more.
    FItemsGrid->RefreshItems();
    UpdateActionStates();
}

} // namespace Clientsales
