/*
 * Turns a kind filter into a WHERE condition on the document header table and answers with a date
 * range or a count. The three public Reply functions leave the statement and the reply to
 * ReplyDateRange and ReplyCount. The invoice range runs its own query, because it decides by the
 * number of documents and not by the dates.
 */
#include "server/business/bounds/DocumentBounds.h"

#include "server/business/bounds/BoundsReplies.h"
#include "server/business/request/GxRequest.h"
#include "server/business/sqlnames/SqlNames.h"
#include "server/framework/db/SQLiteSelectQuery.h"
#include "shared/datamodel/documents/BasicDocumentData.h"
#include "shared/foundation/values/DbValueUtils.h"
#include "shared/protocol/Codes.h"

#include <string>

namespace Gxserver {

using Gxdataspace::TBasicDocumentData;

namespace {

std::string KindCondition(TDocumentKindFilter kinds)
{
    // A non-zero GroupField wins over Kind. The group's catalog text is a complete condition by
    // itself, so nothing is compared with it.
    if (kinds.GroupField != 0) {
        return FieldById(kinds.GroupField);
    }
    return Column<TBasicDocumentData, "document_type">() + " = " + std::to_string(Protocol::Code(kinds.Kind));
}

std::string NumberedCondition(TDocumentKindFilter kinds)
{
    // TRIM makes a number of spaces count as blank; a NULL number fails the comparison too.
    return "TRIM(" + Column<TBasicDocumentData, "serial_no">() + ") != '' AND " + KindCondition(kinds);
}

void ReplyDocumentsCountedDateRange(TGxRequest& request, TDocumentKindFilter kinds)
{
    const std::string& date = Column<TBasicDocumentData, "date_of_issue">();
    Velmoserver::TSQLiteSelectQuery query(&request.Database());
    // Aggregates without GROUP BY give one row even when no document matches, so row 0 exists
    // after a successful run.
    query.SetSql("SELECT COUNT(" + Column<TBasicDocumentData, "id">() + "), MIN(" + date + "), MAX(" + date + ") FROM " +
                 Table<TBasicDocumentData>() + " WHERE " + KindCondition(kinds));
    if (!query.Execute(Velmoserver::TOnFailure::ReplyError)) {
        return;
    }
    const Velmoserver::TSQLiteSelectRow& row = query.GetRow(0);
    if (row.GetInt64(0) > 0) {
        request.ReplyLine(UnixDateText(row.GetInt64(1)) + "\r\n" + UnixDateText(row.GetInt64(2)));
    } else {
        // This 0 is a day number and gives 1899-12-30; UnixDateText(0) would give 1970-01-01.
        const std::string noDate = Velmocommons::DateToSqlText(0);
        request.ReplyLine(noDate + "\r\n" + noDate);
    }
}

} // namespace

void ReplyDocumentsDateRange(TGxRequest& request, TDocumentKindFilter kinds)
{
    ReplyDateRange(request, Column<TBasicDocumentData, "date_of_issue">(), Table<TBasicDocumentData>(), KindCondition(kinds));
}

void ReplyDocumentsCount(TGxRequest& request, TDocumentKindFilter kinds)
{
    ReplyCount(request, Column<TBasicDocumentData, "id">(), Table<TBasicDocumentData>(), KindCondition(kinds));
}

void ReplyNumberedDocumentsCount(TGxRequest& request, TDocumentKindFilter kinds)
{
    ReplyCount(request, Column<TBasicDocumentData, "id">(), Table<TBasicDocumentData>(), NumberedCondition(kinds));
}

void GetInvoicesDateRange(TGxRequest& request, int)
{
    ReplyDocumentsCountedDateRange(request, InvoiceKinds);
}

} // namespace Gxserver
