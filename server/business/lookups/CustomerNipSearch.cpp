#include "server/business/lookups/CustomerNipSearch.h"

#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/protocol/Errors.h"
#include "server/business/bounds/CatalogNames.h"
#include "server/business/request/GxRequest.h"
#include "server/framework/db/SQLiteSelectQuery.h"

namespace Gxserver {

namespace {

constexpr std::uint32_t CustomersTable = 16;
constexpr std::uint32_t CustomerIdField = 421;
constexpr std::uint32_t CustomerNipField = 424;
constexpr std::uint32_t CustomerDirectoryTable = 18;
constexpr std::uint32_t CustomerDirectoryObjectField = 52;

std::string CountSql()
{
    const std::string& customers = TableName(CustomersTable);
    const std::string& directory = TableName(CustomerDirectoryTable);
    return "SELECT COUNT(" + Field(CustomerIdField) + ") FROM " + directory + " LEFT JOIN " + customers + " ON " +
           Field(CustomerDirectoryObjectField) + " = " + Field(CustomerIdField) + " WHERE COMPARENIPS(?1, TRIM(" +
           Field(CustomerNipField) + ")) == 1 AND EXISTS (SELECT * FROM " + customers + " WHERE " +
           Field(CustomerIdField) + " = " + Field(CustomerDirectoryObjectField) + ")";
}

} // namespace

void FindCustomersByNip(TGxRequest& request, int)
{
    if (!request.Fields().HasField("nip")) {
        request.ReplyError(Protocol::ERROR_INVALID_REQUEST);
        return;
    }
    Velmoserver::TSQLiteSelectQuery query(&request.Database());
    query.SetSql(CountSql());
    query.SetParams({Velmocommons::AnsiTrimText(request.Fields().GetRaw("nip"))});
    if (!query.Execute(Velmoserver::TOnFailure::ReplyError)) {
        return;
    }
    if (query.GetRowCount() > 0 && query.GetRow(0).GetInt64(0) >= 1) {
        request.ReplyYes();
    } else {
        request.ReplyNo();
    }
}

} // namespace Gxserver
