/*
 * Carries out a receipt or return in two steps: the rows' received quantities change first, in
 * memory, then a note goes to the server to move the stocks. If the note is not sent or the
 * request throws, the first step is undone. An empty result does not mean unchanged rows, since a
 * skipped stock move keeps the new quantities, so the caller has to redraw them either way.
 */
#include "client/warehouse/supplies/SupplyStockMoves.h"

#include "client/warehouse/moves/StockOperationNotes.h"
#include "shared/datamodel/supplies/Supply.h"
#include "shared/datamodel/supplies/SupplyItemsList.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNote.h"
#include "shared/datamodel/warehouse/GoodsReceivedNote.h"

namespace Clientwarehouse {

std::string_view MoveSupplyItems(Clientcommons::TServerConnection& connection, Companysettings::TMySettings& settings,
                                 Gxdataspace::TSupply& supply, TMoveMode mode, TStockOperation operation)
{
    Gxdataspace::TSupplyItemsList& items = *supply.GetItems();
    const bool receipt = mode == TMoveMode::Acceptance;
    if (receipt)
        items.AcceptOperationQuantities();
    else
        items.ReturnOperationQuantities();
    // The quantities changed above stay changed on this return: without stocks to move, the
    // operation is complete and the server has no part in it.
    if (operation == TStockOperation::Skip || items.CountStockRecords() == 0 || !SelectMovingStockRecords(items))
        return {};
    const bool numbered = operation == TStockOperation::MoveAndDocument;
    const auto undo = [&items, receipt] {
        if (receipt)
            items.UndoAcceptOperationQuantities();
        else
            items.UndoReturnOperationQuantities();
    };
    bool sent = false;
    try {
        // MoveOnly takes the same path as MoveAndDocument, just with storeDocument false.
        const Clientcommons::TInventoryOperation stored{.stockIn = receipt, .storeDocument = numbered, .supply = &supply};
        sent = receipt ? SendStockOperationNote<Gxdataspace::TGoodsReceivedNote>(
                             connection, settings, supply, Protocol::TDocumentKind::GoodsReceivedNote,
                             [&supply](Gxdataspace::TGoodsReceivedNote& note) { supply.FillReceivedNote(note); }, stored)
                       : SendStockOperationNote<Gxdataspace::TGoodsDispatchedNote>(
                             connection, settings, supply, Protocol::TDocumentKind::GoodsDispatchedNote,
                             [&supply](Gxdataspace::TGoodsDispatchedNote& note) { supply.FillReturnNote(note); }, stored);
    } catch (...) {
        // Undone before the exception goes on, so a caller that redraws in its own handler already
        // sees the old quantities.
        undo();
        throw;
    }
    // A refused date sent nothing: the rows keep no move the stock did not make.
    if (!sent) {
        undo();
        return {};
    }
    if (numbered)
        return receipt ? "GRNIssuedSuccessfully" : "GDNIssuedSuccessfully";
    return receipt ? "AcceptanceProcessedSuccessfully" : "ReturnProcessedSuccessfully";
}

} // namespace Clientwarehouse
