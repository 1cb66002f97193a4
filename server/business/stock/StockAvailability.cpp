#include "server/business/stock/StockAvailability.h"

#include "server/business/bounds/CatalogNames.h"
#include "server/business/request/GxRequest.h"
#include "server/business/stock/AvailabilityOptions.h"
#include "server/business/stock/ProductLinks.h"
#include "server/business/stock/ProductNameList.h"
#include "server/framework/db/SQLiteSelectQuery.h"
#include "shared/foundation/values/DbValueUtils.h"

#include <cstdint>

namespace Gxserver {

namespace {

constexpr std::uint32_t ProductUnitField = 464;
constexpr std::uint32_t StockItemPurchasePriceField = 1515;
constexpr std::uint32_t StockItemPriceResolutionField = 1516;

// "stock item;availability;unit;purchase price;resolution" of the stock item found, zeros without one.
std::string StockLine(const Velmoserver::TSQLiteSelectRow* row)
{
    if (row == nullptr) {
        const std::string zero = Velmocommons::FloatToFormatText(0, -1);
        return "0;" + zero + ";;" + zero + ";0";
    }
    return std::to_string(row->GetInt64(0)) + ";" + Velmocommons::FloatToFormatText(row->GetFloat(1), -1) + ";" +
           row->GetString(2) + ";" + Velmocommons::FloatToFormatText(row->GetFloat(3), -1) + ";" +
           std::to_string(row->GetInt64(4));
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

void GetStockAvailability(TGxRequest& request, int)
{
    const std::optional<std::vector<std::string>> names = RequestedProductNames(request);
    if (!names) {
        return;
    }
    const TAvailabilityOptions options = ReadAvailabilityOptions(request.Fields());
    if (NeedsProductLinks(options) && !RebuildProductLinks(request.Database())) {
        return;
    }
    ReplyNameLookup(request, *names, StockSql(AvailabilityExpression(options)), &StockLine);
}

} // namespace Gxserver
