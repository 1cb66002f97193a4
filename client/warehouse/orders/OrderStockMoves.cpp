#include "client/warehouse/orders/OrderStockMoves.h"

#include "client/commons/numbering/NumberingRequests.h"
#include "client/commons/requests/InventoryRequests.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/datamodel/orders/Order.h"
#include "shared/datamodel/orders/OrderItemsList.h"
#include "shared/datamodel/warehouse/GoodsDispatchedNote.h"
#include "shared/datamodel/warehouse/GoodsReceivedNote.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/protocol/Codes.h"
#include "shared/protocol/DocumentKinds.h"

#include <type_traits>

namespace Clientwarehouse {

namespace {

using Protocol::TDocumentKind;

// Only the items of a stock item that move now go on the note.
bool SelectMovingStockItems(Gxdataspace::TOrderItemsList& items)
{
    bool any = false;
    for (int index = 0; index < items.GetItemCount(); ++index) {
        Gxdataspace::TOrderItem* item = items.GetOrderItem(index);
        if (item == nullptr)
            continue;
        const bool moving = !item->IsDeleted() && item->stockItemId != 0 && item->GetQuantity() != 0;
        item->SetSelected(moving);
        any = any || moving;
    }
    return any;
}

template <typename TNote>
void SendNote(Clientcommons::TServerConnection& connection, Clientsettings::TMySettings& settings,
              Gxdataspace::TOrder& order, TDocumentKind kind, bool numbered, bool stockIn)
{
    TNote note;
    note.template Header<"document_type">().SetValue(Protocol::Code(kind));
    if constexpr (std::is_same_v<TNote, Gxdataspace::TGoodsDispatchedNote>)
        order.FillDispatchNote(note);
    else
        order.FillReceivedNote(note);
    if (numbered) {
        const Velmocommons::TDateTime now = Velmocommons::Now();
        const Clientsettings::TSeqNoTemplate* numbering =
            settings.SeqNoTemplates().FindByType(Protocol::Code(kind));
        note.template Header<"date_of_issue">().SetValue(now);
        note.template Header<"serial_no">().SetValue(Clientcommons::RequestSequentialNumber(
            connection, Protocol::Code(kind), now, numbering ? numbering->Prefix : "", numbering ? numbering->Suffix : "",
            numbering ? static_cast<std::int32_t>(numbering->Padding) : 0));
    } else {
        note.template Header<"serial_no">().SetValue(order.Header<"serial_no">().GetValue());
    }
    Clientcommons::SendInventoryOperation(connection, note,
                                          {.stockIn = stockIn, .storeDocument = numbered, .order = &order});
    // The server stored the order with the operation.
    order.ClearFlags(Datacore::TBasicDataObject::FlagInserted);
}

} // namespace

std::string_view MoveOrderItems(Clientcommons::TServerConnection& connection, Clientsettings::TMySettings& settings,
                                Gxdataspace::TOrder& order, TMoveMode mode, TStockOperation operation)
{
    Gxdataspace::TOrderItemsList& items = *order.GetItems();
    const bool dispatch = mode == TMoveMode::Dispatch;
    if (dispatch)
        items.DispatchOperationQuantities(settings.OrderItemDispatchedStatus);
    else
        items.ReturnOperationQuantities(static_cast<unsigned>(settings.OrderItemReturnedStatus));
    if (operation == TStockOperation::Skip || items.CountStockRecords() == 0 || !SelectMovingStockItems(items))
        return {};
    const bool numbered = operation == TStockOperation::MoveAndDocument;
    try {
        if (dispatch)
            SendNote<Gxdataspace::TGoodsDispatchedNote>(connection, settings, order, TDocumentKind::GoodsDispatchedNote,
                                                        numbered, false);
        else
            SendNote<Gxdataspace::TGoodsReceivedNote>(connection, settings, order, TDocumentKind::GoodsReceivedNote,
                                                      numbered, true);
    } catch (...) {
        if (dispatch)
            items.UndoDispatchOperationQuantities();
        else
            items.UndoReturnOperationQuantities();
        throw;
    }
    if (numbered)
        return dispatch ? "GDNIssuedSuccessfully" : "GRNIssuedSuccessfully";
    return dispatch ? "DispatchAcceptedSuccessfully" : "ReturnAcceptedSuccessfully";
}

} // namespace Clientwarehouse
