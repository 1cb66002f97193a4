/*
 * Looks for a second fiscal product of the dictionary with the same fiscal name and replies yes or
 * no. CheckFiscalName validates and converts the two fields, then binds them to the parameters of
 * OtherProductSql in the order name, id.
 */
#include "server/business/lookups/FiscalNameCheck.h"

#include "server/business/request/GxRequest.h"
#include "server/business/sqlnames/SqlNames.h"
#include "server/framework/db/SQLiteSelectQuery.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/products/ProductsDirItem.h"
#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/protocol/Errors.h"

namespace Gxserver {

using Gxdataspace::TProduct;
using Gxdataspace::TProductsDirItem;

namespace {

std::string OtherProductSql()
{
    // LOWER is applied to the column only, so ?1 must arrive in lower case already. The fiscal
    // column stands alone as a condition: 0 or NULL excludes the product.
    return "SELECT " + Column<TProduct, "id">() + " FROM " + Table<TProduct>() + " WHERE LOWER(" +
           Column<TProduct, "fiscal_name">() + ") == ?1 AND EXISTS (SELECT * FROM " + Table<TProductsDirItem>() +
           " WHERE " + Column<TProductsDirItem, "object">() + " == " + Column<TProduct, "id">() + ") AND " +
           Column<TProduct, "fiscal">() + " AND " + Column<TProduct, "id">() + " != ?2";
}

} // namespace

void CheckFiscalName(TGxRequest& request, int)
{
    const auto& fields = request.Fields();
    if (!fields.HasField("referentialproductid") || !fields.HasField("fiscalname")) {
        request.ReplyError(Protocol::ERROR_INVALID_REQUEST);
        return;
    }
    // Ids are unsigned: the 32 bits read are one.
    const auto productId = static_cast<std::uint32_t>(fields.GetInteger("referentialproductid"));
    Velmoserver::TSQLiteSelectQuery query(&request.Database());
    query.SetSql(OtherProductSql());
    // The id is widened from unsigned: 3000000000, read as -1294967296, is bound as 3000000000
    // again and can equal the stored id.
    query.SetParams({Velmocommons::AnsiLowerText(fields.GetText("fiscalname")), static_cast<std::int64_t>(productId)});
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
