/*
 * Answers questions about single records from the fields of the request. The handlers that need
 * fields check their presence with HasFields, then bind their integer values as parameters, so the
 * field text does not become part of the SQL. When a check or statement fails, the error reply has
 * already gone out and the handler only returns.
 */
#include "server/business/bounds/RecordLookups.h"

#include "server/business/bounds/BoundsReplies.h"
#include "server/business/request/GxRequest.h"
#include "server/business/sqlnames/SqlNames.h"
#include "server/framework/db/SQLiteSelectQuery.h"
#include "shared/datamodel/fiscalreceipts/FiscalReceiptData.h"
#include "shared/datamodel/warehouse/StockItem.h"
#include "shared/datamodel/warehouse/StockItemEvent.h"
#include "shared/protocol/Errors.h"

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace Gxserver {

using Gxdataspace::TFiscalReceiptData;
using Gxdataspace::TStockItem;
using Gxdataspace::TStockItemEvent;

namespace {

// False, with error 7 replied, when one of the fields is missing.
bool HasFields(TGxRequest& request, std::initializer_list<std::string_view> names)
{
    // Stops at the first missing field, so a single error is replied however many are absent. Only
    // presence is tested, not whether the value is a number.
    for (const std::string_view name : names) {
        if (!request.Fields().HasField(name)) {
            request.ReplyError(Protocol::ERROR_INVALID_REQUEST);
            return false;
        }
    }
    return true;
}

std::int64_t IntegerField(const TGxRequest& request, std::string_view name)
{
    return request.Fields().GetInteger(name);
}

} // namespace

void GetStockItemIdOfProduct(TGxRequest& request, int)
{
    if (!HasFields(request, {"id"})) {
        return;
    }
    Velmoserver::TSQLiteSelectQuery query(&request.Database());
    // LIMIT 0, 1 skips nothing and takes one row, so a product with several stock items still gets
    // a single id.
    query.SetSql("SELECT " + Column<TStockItem, "id">() + " FROM " + Table<TStockItem>() + " WHERE " +
                 Column<TStockItem, "product_id">() + " = ?1 LIMIT 0, 1");
    query.SetParams({IntegerField(request, "id")});
    if (query.Execute(Velmoserver::TOnFailure::ReplyError)) {
        request.ReplyLine(query.GetRowCount() > 0 ? query.GetRow(0).GetString(0) : std::string("0"));
    }
}

void GetStockItemEventsDateRange(TGxRequest& request, int)
{
    if (!HasFields(request, {"id"})) {
        return;
    }
    // The condition and its parameter travel together: ?1 is the stock item's id. An item without
    // events gets 1899-12-30 twice.
    ReplyDateRange(request, Column<TStockItemEvent, "time">(), Table<TStockItemEvent>(),
                   Column<TStockItemEvent, "stock_item">() + " = ?1", {IntegerField(request, "id")});
}

void FiscalReceiptExists(TGxRequest& request, int)
{
    if (!HasFields(request, {"id", "objecttype"})) {
        return;
    }
    Velmoserver::TSQLiteSelectQuery query(&request.Database());
    query.SetSql("SELECT " + Column<TFiscalReceiptData, "id">() + " FROM " + Table<TFiscalReceiptData>() + " WHERE " +
                 Column<TFiscalReceiptData, "invoice_object_type">() + " = ?1 AND " + Column<TFiscalReceiptData, "invoice_id">() +
                 " = ?2 LIMIT 0, 1");
    // The order must match the placeholders: the object type is ?1 and the id ?2. Both are needed,
    // because the same id can occur under different object types.
    query.SetParams({IntegerField(request, "objecttype"), IntegerField(request, "id")});
    if (!query.Execute(Velmoserver::TOnFailure::ReplyError)) {
        return;
    }
    if (query.GetRowCount() > 0) {
        request.ReplyYes();
    } else {
        request.ReplyNo();
    }
}

void AcknowledgeOnly(TGxRequest& request, int)
{
    // Reads neither fields nor database, so it needs no check beforehand.
    request.ReplyOk();
}

} // namespace Gxserver
