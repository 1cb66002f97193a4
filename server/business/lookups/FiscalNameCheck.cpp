#include "server/business/lookups/FiscalNameCheck.h"

#include "shared/foundation/numbers/VatRateTexts.h"
#include "shared/protocol/Errors.h"
#include "server/business/bounds/CatalogNames.h"
#include "server/business/request/GxRequest.h"
#include "server/framework/db/SQLiteSelectQuery.h"

namespace Gxserver {

namespace {

constexpr std::uint32_t ProductFiscalField = 471;
constexpr std::uint32_t ProductFiscalNameField = 472;

std::string OtherProductSql()
{
    return "SELECT " + Field(ProductIdField) + " FROM " + TableName(ProductsTable) + " WHERE LOWER(" +
           Field(ProductFiscalNameField) + ") == ?1 AND EXISTS (SELECT * FROM " + TableName(ProductDirectoryTable) +
           " WHERE " + Field(ProductDirectoryObjectField) + " == " + Field(ProductIdField) + ") AND " +
           Field(ProductFiscalField) + " AND " + Field(ProductIdField) + " != ?2";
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
