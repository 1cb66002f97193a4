#include "server/business/bounds/DocumentBounds.h"

#include "server/business/bounds/BoundsReplies.h"
#include "server/business/bounds/CatalogNames.h"
#include "server/business/request/GxRequest.h"
#include "server/framework/db/SQLiteSelectQuery.h"
#include "shared/foundation/values/DbValueUtils.h"

#include <string>

namespace Gxserver {

namespace {

std::string KindCondition(TDocumentKindFilter kinds)
{
    if (kinds >= InvoiceKinds) {
        return Field(kinds);
    }
    return Field(DocumentTypeField) + " = " + std::to_string(static_cast<std::uint32_t>(kinds));
}

std::string NumberedCondition(TDocumentKindFilter kinds)
{
    return "TRIM(" + Field(DocumentSerialNoField) + ") != '' AND " + KindCondition(kinds);
}

void ReplyDocumentsCountedDateRange(TGxRequest& request, TDocumentKindFilter kinds)
{
    const std::string& date = Field(DocumentDateOfIssueField);
    Velmoserver::TSQLiteSelectQuery query(&request.Database());
    query.SetSql("SELECT COUNT(" + Field(DocumentIdField) + "), MIN(" + date + "), MAX(" + date + ") FROM " +
                 TableName(DocumentHeaderTable) + " WHERE " + KindCondition(kinds));
    if (!query.Execute(Velmoserver::TOnFailure::ReplyError)) {
        return;
    }
    const Velmoserver::TSQLiteSelectRow& row = query.GetRow(0);
    if (row.GetInt64(0) > 0) {
        request.ReplyLine(UnixDateText(row.GetInt64(1)) + "\r\n" + UnixDateText(row.GetInt64(2)));
    } else {
        const std::string noDate = Velmocommons::DateToSqlText(0);
        request.ReplyLine(noDate + "\r\n" + noDate);
    }
}

} // namespace

void ReplyDocumentsDateRange(TGxRequest& request, TDocumentKindFilter kinds)
{
    ReplyDateRange(request, Field(DocumentDateOfIssueField), TableName(DocumentHeaderTable), KindCondition(kinds));
}

void ReplyDocumentsCount(TGxRequest& request, TDocumentKindFilter kinds)
{
    ReplyCount(request, Field(DocumentIdField), TableName(DocumentHeaderTable), KindCondition(kinds));
}

void ReplyNumberedDocumentsCount(TGxRequest& request, TDocumentKindFilter kinds)
{
    ReplyCount(request, Field(DocumentIdField), TableName(DocumentHeaderTable), NumberedCondition(kinds));
}

void GetInvoicesDateRange(TGxRequest& request, int)
{
    ReplyDocumentsCountedDateRange(request, InvoiceKinds);
}

} // namespace Gxserver
