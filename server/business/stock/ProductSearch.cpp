/*
 * Answers a list of product names with the id and fiscal data of each product found. The names
 * come from RequestedProductNames, and ReplyNameLookup runs SearchSql for each and passes the row
 * to FiscalLine.
 */
#include "server/business/stock/ProductSearch.h"

#include "server/business/request/GxRequest.h"
#include "server/business/sqlnames/SqlNames.h"
#include "server/business/stock/ProductNameList.h"
#include "server/framework/db/SQLiteSelectQuery.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/products/ProductsDirItem.h"
#include "shared/foundation/values/DbValueUtils.h"

#include <cstdint>

namespace Gxserver {

using Gxdataspace::TProduct;
using Gxdataspace::TProductsDirItem;

namespace {

// "id;fiscal;tax rate;fiscal name" of the product found, zeros without one.
std::string FiscalLine(const Velmoserver::TSQLiteSelectRow* row)
{
    if (row == nullptr) {
        return "0;0;" + Velmocommons::FloatToFormatText(0, -1) + ";";
    }
    // The indexes follow the column order of SearchSql, where the fiscal name is 2 and the tax
    // rate 3, while the line puts the rate first.
    return std::to_string(row->GetInt64(0)) + ";" + (row->GetBool(1) ? "1" : "0") + ";" +
           Velmocommons::FloatToFormatText(row->GetFloat(3), -1) + ";" + row->GetString(2);
}

// The condition on the product's name also drops directory items without a product, as their
// joined name is NULL.
std::string SearchSql()
{
    return "SELECT " + Column<TProduct, "id">() + ", " + Column<TProduct, "fiscal">() + ", " + Column<TProduct, "fiscal_name">() +
           ", " + Column<TProduct, "tax_rate">() + " FROM " + Table<TProductsDirItem>() + " LEFT JOIN " +
           Table<TProduct>() + " ON " + Column<TProductsDirItem, "object">() + " = " + Column<TProduct, "id">() +
           " WHERE LOWER(" + Column<TProduct, "name">() + ") == ?1";
}

} // namespace

void FindProductsByName(TGxRequest& request, int)
{
    // Without names the error has already been replied, so nothing more may be sent.
    if (const std::optional<std::vector<std::string>> names = RequestedProductNames(request)) {
        ReplyNameLookup(request, *names, SearchSql(), &FiscalLine);
    }
}

} // namespace Gxserver
