#include "server/business/stock/ProductSearch.h"

#include "server/business/bounds/CatalogNames.h"
#include "server/business/request/GxRequest.h"
#include "server/business/stock/ProductNameList.h"
#include "server/framework/db/SQLiteSelectQuery.h"
#include "shared/foundation/values/DbValueUtils.h"

#include <cstdint>

namespace Gxserver {

namespace {

constexpr std::uint32_t ProductTaxRateField = 468;
constexpr std::uint32_t ProductFiscalField = 471;
constexpr std::uint32_t ProductFiscalNameField = 472;

// "id;fiscal;tax rate;fiscal name" of the product found, zeros without one.
std::string FiscalLine(const Velmoserver::TSQLiteSelectRow* row)
{
    if (row == nullptr) {
        return "0;0;" + Velmocommons::FloatToFormatText(0, -1) + ";";
    }
    return std::to_string(row->GetInt64(0)) + ";" + (row->GetBool(1) ? "1" : "0") + ";" +
           Velmocommons::FloatToFormatText(row->GetFloat(3), -1) + ";" + row->GetString(2);
}

std::string SearchSql()
{
    return "SELECT " + Field(ProductIdField) + ", " + Field(ProductFiscalField) + ", " + Field(ProductFiscalNameField) +
           ", " + Field(ProductTaxRateField) + " FROM " + TableName(ProductDirectoryTable) + " LEFT JOIN " +
           TableName(ProductsTable) + " ON " + Field(ProductDirectoryObjectField) + " = " + Field(ProductIdField) +
           " WHERE LOWER(" + Field(ProductNameField) + ") == ?1";
}

} // namespace

void FindProductsByName(TGxRequest& request, int)
{
    if (const std::optional<std::vector<std::string>> names = RequestedProductNames(request)) {
        ReplyNameLookup(request, *names, SearchSql(), &FiscalLine);
    }
}

} // namespace Gxserver
