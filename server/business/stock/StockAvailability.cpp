#include "server/business/stock/StockAvailability.h"

#include "server/business/bounds/CatalogNames.h"
#include "server/business/server/GxServerThread.h"
#include "server/business/stock/AvailabilityOptions.h"
#include "server/business/stock/ProductLinks.h"
#include "server/business/stock/ProductNameList.h"
#include "server/framework/db/SQLiteSelectQuery.h"
#include "foundation/values/DbValueUtils.h"
#include "protocol/Errors.h"

#include <cstdint>

namespace Gxserver {

namespace {

constexpr std::uint32_t ProductsTable = 17;
constexpr std::uint32_t ProductIdField = 461;
constexpr std::uint32_t ProductNameField = 462;
constexpr std::uint32_t ProductUnitField = 464;
constexpr std::uint32_t ProductDirectoryTable = 19;
constexpr std::uint32_t ProductDirectoryObjectField = 2272;
constexpr std::uint32_t StockItemsTable = 74;
constexpr std::uint32_t StockItemIdField = 1511;
constexpr std::uint32_t StockItemProductField = 1512;
constexpr std::uint32_t StockItemPurchasePriceField = 1515;
constexpr std::uint32_t StockItemPriceResolutionField = 1516;

struct TStockLine
{
    std::int64_t StockItemId = 0;
    double Availability = 0;
    std::string Unit;
    double PurchasePrice = 0;
    std::int64_t PriceResolution = 0;
};

std::string ReplyLineOf(const TStockLine& line)
{
    return std::to_string(line.StockItemId) + ";" + Velmocommons::FloatToFormatText(line.Availability, -1) + ";" +
           line.Unit + ";" + Velmocommons::FloatToFormatText(line.PurchasePrice, -1) + ";" +
           std::to_string(line.PriceResolution);
}

std::string StockSql(const std::string& availability)
{
    return "SELECT " + Field(StockItemIdField) + ", " + availability + ", " + Field(ProductUnitField) + ", " +
           Field(StockItemPurchasePriceField) + ", " + Field(StockItemPriceResolutionField) + " FROM " +
           TableName(StockItemsTable) + ", " + TableName(ProductsTable) + " WHERE LOWER(" + Field(ProductNameField) +
           ") == ?1 AND " + Field(StockItemProductField) + " = " + Field(ProductIdField) + " AND EXISTS (SELECT * FROM " +
           TableName(ProductDirectoryTable) + " WHERE " + Field(ProductIdField) + " = " +
           Field(ProductDirectoryObjectField) + ") LIMIT 0, 1";
}

} // namespace

void GetStockAvailability(TGxServerThread& request, int)
{
    if (!request.Fields().HasField("productnames")) {
        request.ReplyError(Protocol::ERROR_INVALID_REQUEST);
        return;
    }
    const std::optional<std::vector<std::string>> names = DecodeProductNames(request.Fields().GetRaw("productnames"));
    if (!names) {
        request.ReplyError(Protocol::ERROR_INVALID_REQUEST);
        return;
    }
    const TAvailabilityOptions options = ReadAvailabilityOptions(request.Fields());
    if (NeedsProductLinks(options) && !RebuildProductLinks(request)) {
        return;
    }
    const std::string sql = StockSql(AvailabilityExpression(options));
    std::vector<std::string> lines;
    for (const std::string& name : *names) {
        TStockLine line;
        if (!name.empty()) {
            Velmoserver::TSQLiteSelectQuery query(&request);
            query.SetSql(sql);
            query.SetParams({name});
            if (!query.Execute(Velmoserver::TOnFailure::ReplyError)) {
                return;
            }
            if (query.GetRowCount() > 0) {
                const Velmoserver::TSQLiteSelectRow& row = query.GetRow(0);
                line = {row.GetInt64(0), row.GetFloat(1), row.GetString(2), row.GetFloat(3), row.GetInt64(4)};
            }
        }
        lines.push_back(ReplyLineOf(line));
    }
    ReplyNameLines(request, std::move(lines));
}

} // namespace Gxserver
