#include "server/business/stocktaking/StockTakingAcceptance.h"

#include "server/business/checks/StoredObjects.h"
#include "server/business/request/GxRequest.h"

#include "shared/datamodel/warehouse/StockItemEvent.h"
#include "shared/datamodel/warehouse/StockTaking.h"
#include "shared/datamodel/warehouse/StockTakingItem.h"
#include "shared/foundation/dates/DateUtils.h"
#include "shared/foundation/text/StrConv.h"
#include "shared/protocol/Errors.h"
#include "shared/protocol/RequestFields.h"

#include <algorithm>
#include <optional>
#include <string>

namespace Gxserver {

using Gxdataspace::TProductQuantity;
using Gxdataspace::TStockItem;
using Gxdataspace::TStockTaking;
using Gxdataspace::TStockTakingItem;

namespace {

constexpr std::uint32_t QuantityValue = TProductQuantity::ColumnId<"value">();
constexpr std::uint32_t QuantityResolution = TProductQuantity::ColumnId<"resolution">();
constexpr std::uint32_t Accepted = Gxdataspace::TStockTakingData::ColumnId<"accepted">();
constexpr std::uint32_t AcceptationTime = Gxdataspace::TStockTakingData::ColumnId<"acceptation_time">();

Datacore::TSmartColsRange ColumnsRange(std::initializer_list<std::uint32_t> columns)
{
    Datacore::TSmartColsRange range;
    for (const std::uint32_t column : columns) {
        range.Include(column);
    }
    return range;
}

void CopyQuantity(const TProductQuantity& from, TProductQuantity& to)
{
    to.Prop<"value">().SetValue(from.Prop<"value">().GetValue());
    to.Prop<"resolution">().SetValue(from.Prop<"resolution">().GetValue());
}

// The movement that brings the stock item from its stored level to the counted one.
bool WriteStockEvent(TGxRequest& request, const TStockTaking& stockTaking, const TStockItem& item,
                     double difference, int resolution, int& code)
{
    Gxdataspace::TStockItemEvent event;
    event.Prop<"stock_item">().SetValue(item.GetId());
    event.Prop<"description">().SetValue(stockTaking.Header<"serial_no">().GetValue());
    event.Prop<"document_type">().SetValue(stockTaking.Header<"document_type">().GetValue());
    event.Prop<"document_id">().SetValue(stockTaking.GetId());
    event.GetQuantityChange()->Prop<"value">().SetValue(difference);
    event.GetQuantityChange()->Prop<"resolution">().SetValue(resolution);
    CopyQuantity(*item.GetQuantity(), *event.GetUpdatedQuantity());
    event.Prop<"purchase_price">().SetValue(item.Prop<"purchase_price">().GetValue());
    event.Prop<"purchase_price_resolution">().SetValue(item.Prop<"purchase_price_resolution">().GetValue());
    return request.SaveObjectRecords(event, code, true) != 0;
}

// One counted row; false once the request must end with code.
bool AcceptRow(TGxRequest& request, const TStockTaking& stockTaking, TStockTakingItem& row, int& code)
{
    TStockItem item;
    item.SetId(row.Prop<"stock_item">().GetValue());
    switch (LoadStoredTree(request, item, code)) {
    case TStoredLoad::Loaded:
        break;
    case TStoredLoad::Missing:
        // Nothing to count against: the row keeps what it was sent with.
        if (row.GetStockItem() != nullptr) {
            CopyQuantity(*row.GetStockItem()->GetQuantity(), *row.GetAcceptedInventoryQuantity());
        }
        return true;
    case TStoredLoad::Unreadable:
    case TStoredLoad::ValuesFailed:
        return false;
    }
    const TProductQuantity& stored = *item.GetQuantity();
    const TProductQuantity& counted = *row.GetActualQuantity();
    CopyQuantity(stored, *row.GetAcceptedInventoryQuantity());
    row.SetModified(true);
    const double difference = counted.Prop<"value">().GetValue() - stored.Prop<"value">().GetValue();
    if (difference == 0.0) {
        return true;
    }
    if (!request.IsTreeNotLockedByOther(item)) {
        code = Protocol::ERROR_OBJECT_IN_USE;
        return false;
    }
    const int resolution = std::max(counted.Prop<"resolution">().GetValue(), stored.Prop<"resolution">().GetValue());
    CopyQuantity(counted, *item.GetQuantity());
    item.GetQuantity()->SetSaveColumns(ColumnsRange({QuantityValue, QuantityResolution}));
    return request.UpdateObjectRecord(*item.GetQuantity(), code, true) &&
           WriteStockEvent(request, stockTaking, item, difference, resolution, code);
}

std::string ObjectXml(const Datacore::TBasicDataObject& object)
{
    std::string xml;
    object.WriteXml(xml, true, false);
    if (xml.ends_with("\r\n")) {
        xml.resize(xml.size() - 2);
    }
    return xml;
}

} // namespace

void AcceptStockTaking(TGxRequest& request, int)
{
    if (!request.Fields().HasField(Protocol::RequestFields::ObjectXml)) {
        request.ReplyError(Protocol::ERROR_INVALID_REQUEST);
        return;
    }
    std::optional<Velmoserver::TTransaction> transaction = request.Database().BeginTransaction(Velmoserver::TOnFailure::ReplyError);
    if (!transaction) {
        return;
    }
    TStockTaking stockTaking;
    if (!stockTaking.UpdateFromXmlText(
            Velmocommons::StrConv_Base64Decode(request.Fields().GetRaw(Protocol::RequestFields::ObjectXml)), false) ||
        stockTaking.GetItems() == nullptr || stockTaking.GetBasicDocumentData() == nullptr) {
        request.ReplyError(Protocol::ERROR_INVALID_REQUEST_PARAM);
        return;
    }
    int code = 0;
    Gxdataspace::TStockTakingItemsList& rows = *stockTaking.GetItems();
    for (int i = 0; i < rows.GetItemCount(); ++i) {
        TStockTakingItem* row = rows.GetItem(i);
        if (row == nullptr || row->IsDeleted() || row->GetActualQuantity() == nullptr) {
            continue;
        }
        if (!AcceptRow(request, stockTaking, *row, code)) {
            request.ReplyError(code);
            return;
        }
    }
    Gxdataspace::TStockTakingData& data = *stockTaking.GetStockTakingData();
    data.Prop<"accepted">().SetValue(true);
    data.Prop<"acceptation_time">().SetValue(Velmocommons::Now());
    stockTaking.SetSaveColumns(ColumnsRange({Accepted, AcceptationTime, QuantityValue, QuantityResolution}));
    if (!request.UpdateObjectRecord(stockTaking, code, false)) {
        request.ReplyError(code);
        return;
    }
    request.RecordObjectModified(stockTaking.GetTypeId(), stockTaking.GetId());
    if (!request.Database().CommitTransaction(*transaction, Velmoserver::TOnFailure::ReplyError)) {
        return;
    }
    request.SendReply({ObjectXml(stockTaking)});
}

} // namespace Gxserver
