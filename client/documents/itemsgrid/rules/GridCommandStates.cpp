/*
 * Works out the state of the grid's commands in one pass over a single input. The output starts
 * with every flag false and the helpers fill in their own groups, so a group that is skipped stays
 * hidden and disabled. Stock and row commands need a document, and most document options do too.
 * Whether a command is shown and whether it is enabled are separate decisions, so a flag for one
 * says nothing about the other.
 */
#include "client/documents/itemsgrid/rules/GridCommandStates.h"

#include "client/commons/kinds/ClientKindTable.h"
#include "shared/datamodel/documents/DocumentTypePredicates.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKindTable.h"
#include "shared/protocol/DocumentKinds.h"

namespace Clientdocuments {

using M = TProductsGridMode;

namespace {

using Protocol::Code;
using Protocol::TDocumentKind;

// A kind counts as a sale when its row in the client kind table says that it draws a dispatched
// note. A kind without a row is no sale.
bool IsSaleKind(std::uint32_t kind)
{
    const Clientcommons::TClientKindRow* row = Clientcommons::ClientKindRowOf(kind);
    return row != nullptr && row->DrawsDispatchedNote == Clientcommons::TKindFlag::Yes;
}

void StockCommands(const TGridCommandInput& in, TGridCommandStates& out)
{
    const TDocumentFacts& f = in.facts;
    const bool sale = IsSaleKind(f.kind);
    // Leaves out corrections, orders and order specifications. The mode affects only whether the
    // menu is shown, not gdnEnabled.
    const bool gdnMode = in.mode == M::Regular || in.mode == M::Receipt || in.mode == M::Margin ||
                         in.mode == M::FiscalReceipt;
    out.gdnShown = gdnMode && sale && in.stockCommandsAllowed;
    out.gdnEnabled = sale && in.stockCommandsAllowed && in.drawGdnAllowed;
    // The condition shared by the next three commands: updated stocks, an invoiced fiscal receipt
    // or an inventory parent each rule out all of them.
    const bool stockFree = !f.stocksUpdated && !f.fiscalReceiptInvoiced && !f.madeFromInventoryDocument &&
                           in.stockCommandsAllowed;
    // A daily report can accept stocks but cannot draw a dispatched note, hence the extra test on
    // the kind. Checking availability needs no write access to the warehouse.
    out.drawGdnEnabled = stockFree && f.kind != Code(TDocumentKind::DailyReport) && in.warehouseWrite;
    out.acceptStocksEnabled = stockFree && in.warehouseWrite;
    out.verifyAvailabilityEnabled = stockFree;
    out.grnShown = f.kind == Code(TDocumentKind::VatRr);
    // Besides the stock conditions, printedBy must still be 0.
    out.grnMenuEnabled = !f.stocksUpdated && f.kind == Code(TDocumentKind::VatRr) && f.printedBy == 0 &&
                         !f.madeFromInventoryDocument && in.stockCommandsAllowed && in.warehouseWrite;
    out.dispatchAndReturnShown = in.mode == M::Order && f.kind == Code(TDocumentKind::Order);
    out.dispatchAndReturnEnabled = in.mode == M::Order && in.hasActiveItems && in.warehouseWrite;
}

void RowCommands(const TGridCommandInput& in, TGridCommandStates& out)
{
    // An order specification keeps its rows open even when the document's stocks are updated.
    const bool locked = in.facts.stocksUpdated && in.mode != M::OrderSpecification;
    const bool selected = in.selectedRow >= 0;
    out.deleteEnabled = selected && !locked && !in.facts.fiscalReceiptPrinted && in.enabled;
    // A correction's rows come in pairs, which sort and move together.
    const int step = in.mode == M::Correction ? 2 : 1;
    out.sortEnabled = in.rowCount > step && in.enabled;
    // With six rows in a correction, step is 2: rows 2 to 5 can move up and rows 0 to 3 can move
    // down, so the first pair never goes above the top nor the last below the end. Sorting needs
    // more than one pair, thus more than 2 rows.
    out.upEnabled = selected && in.selectedRow > step - 1 && in.enabled;
    out.downEnabled = selected && in.selectedRow < in.rowCount - step && in.enabled;
}

void DocumentOptionCommands(const TGridCommandInput& in, TGridCommandStates& out)
{
    // The prices menu is settled before the test for a document, so it is available without one;
    // the remarks, descriptions and funds below are not.
    out.pricesShown = in.mode != M::OrderSpecification;
    out.pricesMenuEnabled = in.enabled && !in.facts.fiscalReceiptPrinted;
    if (!in.facts.hasDocument)
        return;
    out.remarksShown = in.mode != M::FiscalReceipt && in.mode != M::Order && in.mode != M::OrderSpecification;
    out.remarksEnabled = in.enabled;
    // Must be set before the caption flag, which reads both remarksShown and remarksMenu. With the
    // modes excluded by these two, only a receipt can get the filled caption.
    out.remarksMenu = in.mode == M::Regular || in.mode == M::Correction || in.mode == M::Margin;
    // The menu's caption stays plain: the menu names what it edits.
    out.remarksCaptionFilled = out.remarksShown && !in.facts.remarksEmpty && !out.remarksMenu;
    out.ksefDescriptionsShown = in.facts.basicInvoice;
    out.fundsShown = in.facts.kind == Code(TDocumentKind::VatRr);
    out.fundsEnabled = in.enabled;
}

} // namespace

TGridCommandStates CommandStatesOf(const TGridCommandInput& in)
{
    TGridCommandStates out;
    out.zeroRateBoxShown = in.mode == M::Margin;
    out.changeStripShown = in.mode == M::Order;
    if (in.facts.hasDocument)
        StockCommands(in, out);
    out.addFiscalShown = in.mode == M::FiscalReceipt;
    out.addFiscalEnabled = !in.facts.fiscalReceiptPrinted && in.enabled;
    // An inventory document offers its own add command in place of the empty row, so the two are
    // never shown together; a fiscal receipt has its own as well.
    out.addEmptyShown = !in.facts.inventoryDocument && in.mode != M::FiscalReceipt;
    out.inventoryShown = in.facts.inventoryDocument;
    const bool locked = in.facts.stocksUpdated && in.mode != M::OrderSpecification;
    out.addEmptyEnabled = in.enabled && !locked;
    out.inventoryEnabled = in.enabled && !in.facts.stocksUpdated;
    if (in.facts.hasDocument)
        RowCommands(in, out);
    const bool warehouseKind = Gxdataspace::IsInventoryDocumentType(in.facts.kind);
    // Depends on the stock flag, the mode and the kind alone, and is also computed when there is
    // no document.
    out.newRowByKeyboard = !in.facts.stocksUpdated && in.mode != M::FiscalReceipt && !warehouseKind;
    DocumentOptionCommands(in, out);
    return out;
}

} // namespace Clientdocuments
