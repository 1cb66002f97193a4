/*
 * Applies a dispatch or return to the order's items, then sends the matching stock note if the
 * operation asks for one. The items change first and the server is asked second, so each way out
 * without a completed request has to undo the items' changes. The returned key tells the caller
 * whether the server took anything.
 */
#include "client/warehouse/orders/OrderStockMoves.h"

#include "client/commons/requests/InventoryRequests.h"
#include "client/warehouse/moves/StockOperationNotes.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/datamodel/orders/Order.h"
#include "shared/datamodel/orders/OrderItemsList.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNote.h"
#include "shared/datamodel/warehouse/GoodsReceivedNote.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"

namespace Clientwarehouse {

namespace {

using Protocol::TDocumentKind;

} // namespace

std::string_view MoveOrderItems(Clientcommons::TServerConnection& connection, Companysettings::TMySettings& settings,
                                Gxdataspace::TOrder& order, TMoveMode mode, TStockOperation operation)
{
    Gxdataspace::TOrderItemsList& items = *order.GetItems();
    const bool dispatch = mode == TMoveMode::Dispatch;
    if (dispatch)
        items.DispatchOperationQuantities(settings.OrderItemDispatchedStatus);
    else
        items.ReturnOperationQuantities(static_cast<unsigned>(settings.OrderItemReturnedStatus));
    // Leaving here keeps the quantities and statuses just applied. The selection runs last, only
    // when stocks are to move and some item has stock records.
    if (operation == TStockOperation::Skip || items.CountStockRecords() == 0 || !SelectMovingStockRecords(items))
        return {};
    const bool numbered = operation == TStockOperation::MoveAndDocument;
    // Must mirror the branch taken above, as dispatch and return are undone by different calls.
    const auto undo = [&items, dispatch] {
        if (dispatch)
            items.UndoDispatchOperationQuantities();
        else
            items.UndoReturnOperationQuantities();
    };
    bool sent = false;
    try {
        // A return brings goods into stock, so stockIn is the opposite of dispatch.
        const Clientcommons::TInventoryOperation stored{.stockIn = !dispatch, .storeDocument = numbered, .order = &order};
        sent = dispatch ? SendStockOperationNote<Gxdataspace::TGoodsDispatchedNote>(
                              connection, settings, order, TDocumentKind::GoodsDispatchedNote,
                              [&order](Gxdataspace::TGoodsDispatchedNote& note) { order.FillDispatchNote(note); }, stored)
                        : SendStockOperationNote<Gxdataspace::TGoodsReceivedNote>(
                              connection, settings, order, TDocumentKind::GoodsReceivedNote,
                              [&order](Gxdataspace::TGoodsReceivedNote& note) { order.FillReceivedNote(note); }, stored);
    } catch (...) {
        undo();
        // Rethrows the original exception once the items are restored, so the caller can refresh
        // its view and let it pass.
        throw;
    }
    // A refused date sent nothing: the items keep no move the stock did not make.
    if (!sent) {
        undo();
        return {};
    }
    if (numbered)
        return dispatch ? "GDNIssuedSuccessfully" : "GRNIssuedSuccessfully";
    return dispatch ? "DispatchAcceptedSuccessfully" : "ReturnAcceptedSuccessfully";
}

} // namespace Clientwarehouse
