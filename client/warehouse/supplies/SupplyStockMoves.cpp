#include "client/warehouse/supplies/SupplyStockMoves.h"

#include "client/warehouse/moves/StockOperationNotes.h"
#include "shared/datamodel/supplies/Supply.h"
#include "shared/datamodel/supplies/SupplyItemsList.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNote.h"
#include "shared/datamodel/warehouse/GoodsReceivedNote.h"

namespace Clientwarehouse {

std::string_view MoveSupplyItems(Clientcommons::TServerConnection& connection, Clientsettings::TMySettings& settings,
                                 Gxdataspace::TSupply& supply, TMoveMode mode, TStockOperation operation)
{
    Gxdataspace::TSupplyItemsList& items = *supply.GetItems();
    const bool receipt = mode == TMoveMode::Acceptance;
    if (receipt)
        items.AcceptOperationQuantities();
    else
        items.ReturnOperationQuantities();
    if (operation == TStockOperation::Skip || items.CountStockRecords() == 0 || !SelectMovingStockRecords(items))
        return {};
    const bool numbered = operation == TStockOperation::MoveAndDocument;
    try {
        const Clientcommons::TInventoryOperation stored{.stockIn = receipt, .storeDocument = numbered, .supply = &supply};
        if (receipt)
            SendStockOperationNote<Gxdataspace::TGoodsReceivedNote>(
                connection, settings, supply, Protocol::TDocumentKind::GoodsReceivedNote,
                [&supply](Gxdataspace::TGoodsReceivedNote& note) { supply.FillReceivedNote(note); }, stored);
        else
            SendStockOperationNote<Gxdataspace::TGoodsDispatchedNote>(
                connection, settings, supply, Protocol::TDocumentKind::GoodsDispatchedNote,
                [&supply](Gxdataspace::TGoodsDispatchedNote& note) { supply.FillReturnNote(note); }, stored);
    } catch (...) {
        if (receipt)
            items.UndoAcceptOperationQuantities();
        else
            items.UndoReturnOperationQuantities();
        throw;
    }
    if (numbered)
        return receipt ? "GRNIssuedSuccessfully" : "GDNIssuedSuccessfully";
    return receipt ? "AcceptanceProcessedSuccessfully" : "ReturnProcessedSuccessfully";
}

} // namespace Clientwarehouse
