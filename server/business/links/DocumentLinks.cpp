/*
 * Answers two questions about invoices by reading the database, without changing it. Each handler
 * first takes its numbers through RequiredNumber, which replies the error itself, so the handler
 * just returns when it gets none. GetDocumentLinks then runs the single statement that OwnerSql
 * builds from the list of invoice tables, while IsInventoryDocumentInvoiced looks for a matching
 * row in the shared invoice data.
 */
#include "server/business/links/DocumentLinks.h"

#include "server/business/request/GxRequest.h"
#include "server/business/sqlnames/SqlNames.h"
#include "server/framework/db/SQLiteSelectQuery.h"
#include "shared/datamodel/corrections/CrtInvoice.h"
#include "shared/datamodel/documents/BasicInvoice.h"
#include "shared/datamodel/documents/BasicInvoiceData.h"
#include "shared/datamodel/margin/MarginInvoice.h"
#include "shared/datamodel/receipts/Receipt.h"
#include "shared/datamodel/rrinvoices/RRInvoice.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/protocol/Errors.h"

#include <array>
#include <optional>
#include <string>

namespace Gxserver {

using Gxdataspace::TBasicInvoiceData;

namespace {

// Catalog ids of a table and of its id column; OwnerSql turns them into SQL names with TableById
// and FieldById.
struct TInvoiceTable
{
    std::uint32_t TableId;
    std::uint32_t IdField;
};

template <typename Invoice> TInvoiceTable InvoiceTable()
{
    return {Invoice::TypeId, ColumnId<Invoice, "id">()};
}

// In the order the owner is looked for.
std::array<TInvoiceTable, 5> InvoiceTables()
{
    return {InvoiceTable<Gxdataspace::TRegularInvoice>(), InvoiceTable<Gxdataspace::TRRInvoice>(),
            InvoiceTable<Gxdataspace::TMarginInvoice>(), InvoiceTable<Gxdataspace::TReceipt>(),
            InvoiceTable<Gxdataspace::TCrtInvoice>()};
}

// A request field as the unsigned number the statement compares with; none (replied) when missing.
std::optional<std::int64_t> RequiredNumber(TGxRequest& request, std::string_view name)
{
    if (!request.Fields().HasField(name)) {
        request.ReplyError(Protocol::ERROR_INVALID_REQUEST);
        return std::nullopt;
    }
    // The step through 32 bits maps a negative number to its unsigned value, so -1 is compared as
    // 4294967295.
    return static_cast<std::int64_t>(static_cast<std::uint32_t>(request.Fields().GetInteger(name)));
}

// SELECT (CASE WHEN EXISTS(...) THEN (SELECT 'n;'||T.id ...) ... ELSE (SELECT '0;0') END), the
// invoice-data id bound to ?1.
std::string OwnerSql()
{
    // This one column name serves all five tables, so each of them must call its invoice-data
    // reference the same.
    const std::string& link = FieldById(Gxdataspace::TBasicInvoice::ColumnId<"basic_invoice_data">());
    std::string sql = "SELECT (CASE";
    // CASE stops at the first WHEN that holds, so the order of InvoiceTables decides between two
    // owners. If row 17 of table 28 refers to the record, its branch yields '28;17'. Every branch
    // uses the same ?1, so one bound value is enough.
    for (const TInvoiceTable& invoice : InvoiceTables()) {
        const std::string& table = TableById(invoice.TableId);
        const std::string where = " FROM " + table + " WHERE " + table + "." + link + " = ?1";
        sql += " WHEN EXISTS(SELECT *" + where + ") THEN (SELECT '" + std::to_string(invoice.TableId) + ";'||" +
               FieldById(invoice.IdField) + where + " LIMIT 0, 1)";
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
    Velmoserver::TSQLiteSelectQuery query(&request.Database());
    query.SetSql("SELECT * FROM " + Table<TBasicInvoiceData>() + " WHERE " +
                 Column<TBasicInvoiceData, "inventory_parent_id">() + " = ?1 AND " +
                 Column<TBasicInvoiceData, "inventory_parent_type">() +
                 " = ?2");
    query.SetParams({*id, *type});
    if (!query.Execute(Velmoserver::TOnFailure::ReplyError)) {
        return;
    }
    // Zeros are not special: id 0 with type 0 finds records that hold 0 in both columns and
    // answers yes.
    if (query.GetRowCount() > 0) {
        request.ReplyYes();
    } else {
        request.ReplyNo();
    }
}

} // namespace Gxserver
