#include "server/business/stock/ProductSearch.h"

#include "server/business/bounds/CatalogNames.h"
#include "server/business/server/GxServerThread.h"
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
constexpr std::uint32_t ProductTaxRateField = 468;
constexpr std::uint32_t ProductFiscalField = 471;
constexpr std::uint32_t ProductFiscalNameField = 472;
constexpr std::uint32_t ProductDirectoryTable = 19;
constexpr std::uint32_t ProductDirectoryObjectField = 2272;

struct TFiscalProduct
{
    std::int64_t Id = 0;
    bool Fiscal = false;
    double TaxRate = 0;
    std::string FiscalName;
};

std::string ReplyLineOf(const TFiscalProduct& product)
{
    return std::to_string(product.Id) + ";" + (product.Fiscal ? "1" : "0") + ";" +
           Velmocommons::FloatToFormatText(product.TaxRate, -1) + ";" + product.FiscalName;
}

std::string SearchSql()
{
    return "SELECT " + Field(ProductIdField) + ", " + Field(ProductFiscalField) + ", " + Field(ProductFiscalNameField) +
           ", " + Field(ProductTaxRateField) + " FROM " + TableName(ProductDirectoryTable) + " LEFT JOIN " +
           TableName(ProductsTable) + " ON " + Field(ProductDirectoryObjectField) + " = " + Field(ProductIdField) +
           " WHERE LOWER(" + Field(ProductNameField) + ") == ?1";
}

} // namespace

void FindProductsByName(TGxServerThread& request, int)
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
    const std::string sql = SearchSql();
    std::vector<std::string> lines;
    for (const std::string& name : *names) {
        TFiscalProduct product;
        if (!name.empty()) {
            Velmoserver::TSQLiteSelectQuery query(&request);
            query.SetSql(sql);
            query.SetParams({name});
            if (!query.Execute(Velmoserver::TOnFailure::ReplyError)) {
                return;
            }
            if (query.GetRowCount() > 0) {
                const Velmoserver::TSQLiteSelectRow& row = query.GetRow(0);
                product = {row.GetInt64(0), row.GetBool(1), row.GetFloat(3), row.GetString(2)};
            }
        }
        lines.push_back(ReplyLineOf(product));
    }
    ReplyNameLines(request, std::move(lines));
}

} // namespace Gxserver
