/*
 * Turns a stock event without a document into a new stock level: the stored item is loaded, the
 * change is added, and the sum goes into both the event and the item's quantity row. The event
 * itself is not stored here; it comes back to the caller with its updated quantity filled in.
 */
#include "server/business/checks/ManualStockEvents.h"

#include "server/business/checks/StoredObjects.h"
#include "server/business/request/GxRequest.h"
#include "shared/datamodel/warehouse/StockItem.h"
#include "shared/datamodel/warehouse/StockItemEvent.h"
#include "shared/protocol/Errors.h"

#include <algorithm>

namespace Gxserver {

bool ApplyManualStockEvent(TGxRequest& request, Gxdataspace::TStockItemEvent& event, int& code)
{
    using Gxdataspace::TProductQuantity;
    if (event.Prop<"document_type">().GetValue() != 0)
        return true;
    Gxdataspace::TStockItem item;
    item.SetId(event.Prop<"stock_item">().GetValue());
    switch (LoadStoredTree(request, item, code)) {
    case TStoredLoad::Loaded:
        break;
    case TStoredLoad::Missing:
        code = Protocol::ERROR_OBJECT_DOESNT_EXIST;
        return false;
    case TStoredLoad::Unreadable:
    // Code stays as LoadStoredTree left it.
    case TStoredLoad::ValuesFailed:
        return false;
    }
    if (!request.IsTreeNotLockedByOther(item)) {
        code = Protocol::ERROR_OBJECT_IN_USE;
        return false;
    }
    const TProductQuantity& change = *event.GetQuantityChange();
    TProductQuantity& stock = *item.GetQuantity();
    TProductQuantity& updated = *event.GetUpdatedQuantity();
    // A stored 10 with a change of -3 gives 7. The base is the quantity just loaded, not a level
    // sent with the event.
    updated.Prop<"value">().SetValue(stock.Prop<"value">().GetValue() + change.Prop<"value">().GetValue());
    updated.Prop<"is_decimal">().SetValue(change.Prop<"is_decimal">().GetValue());
    updated.Prop<"resolution">().SetValue(
        std::max(stock.Prop<"resolution">().GetValue(), change.Prop<"resolution">().GetValue()));
    stock.AssignValues(updated, false, false);
    // The update is limited to the three columns computed above, so the quantity row's other
    // columns keep their stored values.
    Datacore::TSmartColsRange columns;
    for (const std::uint32_t column : {TProductQuantity::ColumnId<"value">(), TProductQuantity::ColumnId<"resolution">(),
                                       TProductQuantity::ColumnId<"is_decimal">()})
        columns.Include(column);
    stock.SetSaveColumns(columns);
    return request.UpdateObjectRecord(stock, code, true);
}

} // namespace Gxserver
