/*
 * Answers whether a tax number belongs to a customer of the directory, by counting matches in SQL
 * and turning the count into yes or no. FindCustomersByNip checks the field, binds the trimmed
 * number to the one parameter of CountSql and sends exactly one reply on each path it handles
 * itself.
 */
#include "server/business/lookups/CustomerNipSearch.h"

#include "server/business/request/GxRequest.h"
#include "server/business/sqlnames/SqlNames.h"
#include "server/framework/db/SQLiteSelectQuery.h"
#include "shared/datamodel/parties/Customer.h"
#include "shared/datamodel/parties/CustomersDirItem.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/protocol/Errors.h"

namespace Gxserver {

using Gxdataspace::TCustomer;
using Gxdataspace::TCustomersDirItem;

namespace {

std::string CountSql()
{
    const std::string& customers = Table<TCustomer>();
    const std::string& directory = Table<TCustomersDirItem>();
    // The LEFT JOIN keeps directory entries whose customer row does not exist; the EXISTS
    // condition drops them, so they cannot count as a match.
    return "SELECT COUNT(" + Column<TCustomer, "id">() + ") FROM " + directory + " LEFT JOIN " + customers + " ON " +
           Column<TCustomersDirItem, "object">() + " = " + Column<TCustomer, "id">() + " WHERE COMPARENIPS(?1, TRIM(" +
           Column<TCustomer, "nip">() + ")) == 1 AND EXISTS (SELECT * FROM " + customers + " WHERE " +
           Column<TCustomer, "id">() + " = " + Column<TCustomersDirItem, "object">() + ")";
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
    // The query is told to send the error reply itself, so nothing more may be sent here.
    if (!query.Execute(Velmoserver::TOnFailure::ReplyError)) {
        return;
    }
    // COUNT gives one row even when nothing matches, so the value in it decides, not the number of
    // rows.
    if (query.GetRowCount() > 0 && query.GetRow(0).GetInt64(0) >= 1) {
        request.ReplyYes();
    } else {
        request.ReplyNo();
    }
}

} // namespace Gxserver
