#include "server/business/links/DocumentLinks.h"

#include "server/business/request/GxRequest.h"
#include "server/framework/db/SQLiteSelectQuery.h"
#include "server/framework/schema/FieldsArray.h"
#include "server/framework/schema/SchemaCatalogs.h"
#include "server/framework/schema/TablesArray.h"
#include "shared/protocol/Errors.h"

#include <array>
#include <optional>
#include <string>

namespace Gxserver {

namespace {

struct TInvoiceTable
{
    std::uint32_t TableId;
    std::uint32_t IdField;
};

// In the order the owner is looked for.
constexpr std::array<TInvoiceTable, 5> InvoiceTables{{{28, 271}, {45, 731}, {35, 541}, {32, 501}, {58, 1161}}};
constexpr std::uint32_t BasicInvoiceLinkField = 2702;
constexpr std::uint32_t BasicInvoiceDataTable = 22;
constexpr std::uint32_t InventoryParentIdField = 1862;
constexpr std::uint32_t InventoryParentTypeField = 1863;

// A request field as the unsigned number the statement compares with; none (replied) when missing.
std::optional<std::int64_t> RequiredNumber(TGxRequest& request, std::string_view name)
{
    if (!request.Fields().HasField(name)) {
        request.ReplyError(Protocol::ERROR_INVALID_REQUEST);
        return std::nullopt;
    }
    return static_cast<std::int64_t>(static_cast<std::uint32_t>(request.Fields().GetInteger(name)));
}

// SELECT (CASE WHEN EXISTS(...) THEN (SELECT 'n;'||T.id ...) ... ELSE (SELECT '0;0') END), the
// invoice-data id bound to ?1.
std::string OwnerSql()
{
    const Velmoserver::TTablesArray& tables = Velmoserver::GetTablesArray();
    const Velmoserver::TFieldsArray& fields = Velmoserver::GetFieldsArray();
    const std::string link = fields.GetField(BasicInvoiceLinkField);
    std::string sql = "SELECT (CASE";
    for (const TInvoiceTable& invoice : InvoiceTables) {
        const std::string& table = tables.GetTableName(invoice.TableId);
        const std::string where = " FROM " + table + " WHERE " + table + "." + link + " = ?1";
        sql += " WHEN EXISTS(SELECT *" + where + ") THEN (SELECT '" + std::to_string(invoice.TableId) + ";'||" +
               fields.GetField(invoice.IdField) + where + " LIMIT 0, 1)";
    }
    return sql + " ELSE (SELECT '0;0') END) ";
}

} // namespace

void GetDocumentLinks(TGxRequest& request, int)
{
    const std::optional<std::int64_t> id = RequiredNumber(request, "id");
    if (!id) {
        return;
    }
    Velmoserver::TSQLiteSelectQuery query(&request.Database());
    query.SetSql(OwnerSql());
    query.SetParams({*id});
    if (!query.Execute(Velmoserver::TOnFailure::ReplyError)) {
        return;
    }
    request.ReplyLine(query.GetRowCount() > 0 ? query.GetRow(0).GetString(0) : "0;0");
}

void IsInventoryDocumentInvoiced(TGxRequest& request, int)
{
    const std::optional<std::int64_t> id = RequiredNumber(request, "id");
    if (!id) {
        return;
    }
    const std::optional<std::int64_t> type = RequiredNumber(request, "documenttype");
    if (!type) {
        return;
    }
    const Velmoserver::TFieldsArray& fields = Velmoserver::GetFieldsArray();
    Velmoserver::TSQLiteSelectQuery query(&request.Database());
    query.SetSql("SELECT * FROM " + Velmoserver::GetTablesArray().GetTableName(BasicInvoiceDataTable) + " WHERE " +
                 fields.GetField(InventoryParentIdField) + " = ?1 AND " + fields.GetField(InventoryParentTypeField) +
                 " = ?2");
    query.SetParams({*id, *type});
    if (!query.Execute(Velmoserver::TOnFailure::ReplyError)) {
        return;
    }
    if (query.GetRowCount() > 0) {
        request.ReplyYes();
    } else {
        request.ReplyNo();
    }
}

} // namespace Gxserver
