/*
 * Answers requests for the earliest and latest date, or the number of values, in a table column by
 * running one aggregate query and sending the result as a reply line. When the query fails,
 * Execute is told to reply with the error and nothing further is sent here.
 */
#include "server/business/bounds/BoundsReplies.h"

#include "server/business/request/GxRequest.h"
#include "server/framework/db/DbValueConversions.h"
#include "server/framework/db/SQLiteSelectQuery.h"
#include "shared/foundation/values/DbValueUtils.h"

namespace Gxserver {

namespace {

// An empty condition drops the keyword too, while "a = ?" becomes " WHERE a = ?".
std::string WhereClause(const std::string& where)
{
    return where.empty() ? std::string() : " WHERE " + where;
}

} // namespace

std::string UnixDateText(std::int64_t seconds)
{
    return Velmocommons::DateToSqlText(Velmoserver::UnixSecondsToDateTime(seconds));
}

void ReplyDateRange(TGxRequest& request, const std::string& column, const std::string& table,
                    const std::string& where, const Velmoserver::TSqlParams& params)
{
    Velmoserver::TSQLiteSelectQuery query(&request.Database());
    query.SetSql("SELECT MIN(" + column + "), MAX(" + column + ") FROM " + table + WhereClause(where));
    query.SetParams(params);
    if (!query.Execute(Velmoserver::TOnFailure::ReplyError)) {
        return;
    }
    const std::int64_t first = query.GetRow(0).GetInt64(0);
    const std::int64_t last = query.GetRow(0).GetInt64(1);
    const std::string noDate = Velmocommons::DateToSqlText(0);
    // Zero stands for no date, and one missing bound voids both: 0 and 86400 give the date-0 text
    // twice.
    if (first != 0 && last != 0) {
        request.ReplyLine(UnixDateText(first) + "\r\n" + UnixDateText(last));
    } else {
        request.ReplyLine(noDate + "\r\n" + noDate);
    }
}

// COUNT over a column skips its NULLs.
void ReplyCount(TGxRequest& request, const std::string& column, const std::string& table,
                const std::string& where)
{
    Velmoserver::TSQLiteSelectQuery query(&request.Database());
    query.SetSql("SELECT COUNT(" + column + ") FROM " + table + WhereClause(where));
    if (query.Execute(Velmoserver::TOnFailure::ReplyError)) {
        request.ReplyLine(std::to_string(query.GetRow(0).GetInt64(0)));
    }
}

} // namespace Gxserver
