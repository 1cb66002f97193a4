#include "server/business/bounds/RecordLookups.h"

#include "server/business/bounds/BoundsReplies.h"
#include "server/business/bounds/CatalogNames.h"
#include "server/business/request/GxRequest.h"
#include "server/framework/db/SQLiteSelectQuery.h"
#include "shared/protocol/Errors.h"

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace Gxserver {

namespace {

constexpr std::uint32_t StockItemEventsTable = 76;
constexpr std::uint32_t StockEventItemField = 1552;
constexpr std::uint32_t StockEventTimeField = 1553;
constexpr std::uint32_t FiscalReceiptsTable = 85;
constexpr std::uint32_t FiscalReceiptIdField = 1751;
constexpr std::uint32_t FiscalReceiptDocumentField = 1753;
constexpr std::uint32_t FiscalReceiptDocumentTypeField = 1754;

// False, with error 7 replied, when one of the fields is missing.
bool HasFields(TGxRequest& request, std::initializer_list<std::string_view> names)
{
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
    query.SetSql("SELECT " + Field(StockItemIdField) + " FROM " + TableName(StockItemsTable) + " WHERE " +
                 Field(StockItemProductField) + " = ?1 LIMIT 0, 1");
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
    ReplyDateRange(request, Field(StockEventTimeField), TableName(StockItemEventsTable),
                   Field(StockEventItemField) + " = ?1", {IntegerField(request, "id")});
}

void FiscalReceiptExists(TGxRequest& request, int)
{
    if (!HasFields(request, {"id", "objecttype"})) {
        return;
    }
    Velmoserver::TSQLiteSelectQuery query(&request.Database());
    query.SetSql("SELECT " + Field(FiscalReceiptIdField) + " FROM " + TableName(FiscalReceiptsTable) + " WHERE " +
                 Field(FiscalReceiptDocumentTypeField) + " = ?1 AND " + Field(FiscalReceiptDocumentField) +
                 " = ?2 LIMIT 0, 1");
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
    request.ReplyOk();
}

} // namespace Gxserver
