#include "server/business/stock/StockAvailability.h"

#include "server/business/request/GxRequest.h"
#include "server/business/sqlnames/SqlNames.h"
#include "server/business/stock/AvailabilityOptions.h"
#include "server/business/stock/ProductLinks.h"
#include "server/business/stock/ProductNameList.h"
#include "server/framework/db/SQLiteSelectQuery.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/products/ProductsDirItem.h"
#include "shared/datamodel/warehouse/StockItem.h"
#include "shared/foundation/values/DbValueUtils.h"

#include <cstdint>

namespace Gxserver {

using Gxdataspace::TProduct;
using Gxdataspace::TProductsDirItem;
using Gxdataspace::TStockItem;

namespace {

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
    return "SELECT " + Column<TStockItem, "id">() + ", " + availability + ", " + Column<TProduct, "unit_type">() + ", " +
           Column<TStockItem, "purchase_price">() + ", " + Column<TStockItem, "purchase_price_resolution">() + " FROM " +
           Table<TStockItem>() + ", " + Table<TProduct>() + " WHERE LOWER(" + Column<TProduct, "name">() +
           ") == ?1 AND " + Column<TStockItem, "product_id">() + " = " + Column<TProduct, "id">() + " AND EXISTS (SELECT * FROM " +
           Table<TProductsDirItem>() + " WHERE " + Column<TProduct, "id">() + " = " +
           Column<TProductsDirItem, "object">() + ") LIMIT 0, 1";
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
