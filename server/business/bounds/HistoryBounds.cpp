/*
 * Answers the day range and the size of the history and empties it. The range starts from the
 * request's clock and is replaced by stored times only when both ends are non-zero. Clearing
 * deletes the rows and the id counter in one transaction.
 */
#include "server/business/bounds/HistoryBounds.h"

#include "server/business/bounds/BoundsReplies.h"
#include "server/business/request/GxRequest.h"
#include "server/business/sqlnames/SqlNames.h"
#include "server/framework/db/SQLiteSelectQuery.h"
#include "server/framework/schema/CoreSchemaIds.h"

namespace Gxserver {

namespace {

constexpr std::int64_t SecondsPerDay = 86400;
constexpr std::uint32_t HistoryIdField = Kvschema::ColumnId(Kvschema::Core::History, "id");

// The first midnight not before the time.
std::int64_t CeilToDay(std::int64_t seconds)
{
    // Division truncates towards zero, so a negative time is already rounded up and only a
    // positive remainder needs another day: 90000 gives 2 days, 172800, while -90000 gives -1 day,
    // -86400.
    std::int64_t day = seconds / SecondsPerDay;
    if (seconds % SecondsPerDay != 0 && seconds > 0) {
        ++day;
    }
    return day * SecondsPerDay;
}

} // namespace

void GetHistoryDateRange(TGxRequest& request, int)
{
    const std::string& time = FieldById(Velmoserver::CoreSchema::HistoryTime);
    Velmoserver::TSQLiteSelectQuery query(&request.Database());
    query.SetSql("SELECT MIN(" + time + "), MAX(" + time + ") FROM " + TableById(Velmoserver::CoreSchema::HistoryTable));
    if (!query.Execute(Velmoserver::TOnFailure::ReplyError)) {
        return;
    }
    std::int64_t first = request.ClockNow();
    std::int64_t last = first;
    const std::int64_t lowest = query.GetRow(0).GetInt64(0);
    const std::int64_t highest = query.GetRow(0).GetInt64(1);
    // An empty history reads as 0 and keeps today for both ends; today is not rounded up.
    if (lowest != 0 && highest != 0) {
        first = lowest;
        last = CeilToDay(highest);
    }
    request.ReplyLine(UnixDateText(first) + "\r\n" + UnixDateText(last));
}

void ClearHistory(TGxRequest& request, int)
{
    std::optional<Velmoserver::TTransaction> transaction = request.Database().BeginTransaction(Velmoserver::TOnFailure::ReplyError);
    if (!transaction) {
        return;
    }
    const std::string& table = TableById(Velmoserver::CoreSchema::HistoryTable);
    // The sqlite_sequence row holds the last id given out, so without its removal new entries
    // would continue the old numbering. The first failure stops the chain, and returning without a
    // commit leaves the history unchanged.
    if (!request.Database().ExecuteSql("DELETE FROM " + table, Velmoserver::TOnFailure::ReplyError) ||
        !request.Database().ExecuteSql("DELETE FROM sqlite_sequence WHERE name = ?1", {table}, Velmoserver::TOnFailure::ReplyError) ||
        !request.Database().CommitTransaction(*transaction, Velmoserver::TOnFailure::ReplyError)) {
        return;
    }
    request.ReplyOk();
}

void CountHistory(TGxRequest& request, int)
{
    ReplyCount(request, FieldById(HistoryIdField), TableById(Velmoserver::CoreSchema::HistoryTable), {});
}

} // namespace Gxserver
