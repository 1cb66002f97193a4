/*
 * Works out from one input record which grid commands are shown, enabled or marked, without
 * touching widgets or keeping anything between calls. CommandStatesOf starts from a default
 * result, and each helper fills fields of its own. Without a document the stock and row commands
 * keep their defaults, and DocumentOptionCommands stops after the price fields. Shown and enabled
 * are separate answers, so a command may be enabled while it is hidden.
 */
#include "client/sales/itemsgrid/rules/GridCommandStates.h"

namespace Clientsales {

using M = TProductsGridMode;

namespace {

// A kind not listed here, 0 included, is no sale; a new kind has to be added before the gdn
// command can be shown or enabled for it.
bool IsSaleKind(std::uint32_t kind)
{
    switch (kind) {
    case 1:
    case 2:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
    case 22:
        return true;
    default:
        return false;
    }
}

void StockCommands(const TGridCommandInput& in, TGridCommandStates& out)
{
    const TDocumentFacts& f = in.facts;
    const bool sale = IsSaleKind(f.kind);
    const bool gdnMode = in.mode == M::Regular || in.mode == M::Receipt || in.mode == M::Margin ||
                         in.mode == M::FiscalReceipt;
    out.gdnShown = gdnMode && sale && in.stockCommandsAllowed;
    out.gdnEnabled = sale && in.stockCommandsAllowed && in.drawGdnAllowed;
    // Any one of the three marks turns off all three commands that build on stockFree. Kind 10
    // counts as a sale above but cannot draw a gdn.
    const bool stockFree = !f.stocksUpdated && !f.fiscalReceiptInvoiced && !f.madeFromInventoryDocument &&
                           in.stockCommandsAllowed;
    out.drawGdnEnabled = stockFree && f.kind != 10 && in.warehouseWrite;
    out.acceptStocksEnabled = stockFree && in.warehouseWrite;
    out.verifyAvailabilityEnabled = stockFree;
    out.grnShown = f.kind == 3;
    out.grnMenuEnabled = !f.stocksUpdated && f.kind == 3 && f.printedBy == 0 && !f.madeFromInventoryDocument &&
                         in.stockCommandsAllowed && in.warehouseWrite;
    out.dispatchAndReturnShown = in.mode == M::Order && f.kind == 23;
    out.dispatchAndReturnEnabled = in.mode == M::Order && in.hasActiveItems && in.warehouseWrite;
}

void RowCommands(const TGridCommandInput& in, TGridCommandStates& out)
{
    // An order specification can still lose rows after the stocks were updated; in the other modes
    // that update locks them.
    const bool locked = in.facts.stocksUpdated && in.mode != M::OrderSpecification;
    const bool selected = in.selectedRow >= 0;
    out.deleteEnabled = selected && !locked && !in.facts.fiscalReceiptPrinted && in.enabled;
    // A correction's rows come in pairs, which sort and move together.
    const int step = in.mode == M::Correction ? 2 : 1;
    // In a correction two rows are a single pair with nothing to sort against, so sorting starts
    // at three rows there and at two elsewhere.
    out.sortEnabled = in.rowCount > step && in.enabled;
    // With step 2 and 6 rows, rows 0 and 1 cannot go up while row 2 can (2 > 1), and rows 0 to 3
    // can go down (3 < 4). With no row selected both stay off.
    out.upEnabled = selected && in.selectedRow > step - 1 && in.enabled;
    out.downEnabled = selected && in.selectedRow < in.rowCount - step && in.enabled;
}

void DocumentOptionCommands(const TGridCommandInput& in, TGridCommandStates& out)
{
    out.pricesShown = in.mode != M::OrderSpecification;
    out.pricesMenuEnabled = in.enabled && !in.facts.fiscalReceiptPrinted;
    if (!in.facts.hasDocument)
        return;
    out.remarksShown = in.mode != M::FiscalReceipt && in.mode != M::Order && in.mode != M::OrderSpecification;
    out.remarksEnabled = in.enabled;
    out.remarksMenu = in.mode == M::Regular || in.mode == M::Correction || in.mode == M::Margin;
    // The menu's caption stays plain: the menu names what it edits.
    out.remarksCaptionFilled = out.remarksShown && !in.facts.remarksEmpty && !out.remarksMenu;
    out.ksefDescriptionsShown = in.facts.basicInvoice;
    out.fundsShown = in.facts.kind == 3;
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
    out.addEmptyShown = !in.facts.inventoryDocument && in.mode != M::FiscalReceipt;
    out.inventoryShown = in.facts.inventoryDocument;
    const bool locked = in.facts.stocksUpdated && in.mode != M::OrderSpecification;
    out.addEmptyEnabled = in.enabled && !locked;
    // The order specification's exception covers empty rows only; here updated stocks block the
    // command in every mode.
    out.inventoryEnabled = in.enabled && !in.facts.stocksUpdated;
    if (in.facts.hasDocument)
        RowCommands(in, out);
    const bool warehouseKind = in.facts.kind >= 18 && in.facts.kind <= 21;
    out.newRowByKeyboard = !in.facts.stocksUpdated && in.mode != M::FiscalReceipt && !warehouseKind;
    DocumentOptionCommands(in, out);
    return out;
}

} // namespace Clientsales
