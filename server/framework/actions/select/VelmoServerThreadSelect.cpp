// Predefined select queries (ActionSelectQuery): the SQL of a query id from the extensions or the
// business query builder, ordering and row window from the request, the rows as select result XML
// written straight into the reply.
#include "shared/foundation/values/DbValueUtils.h"
#include "shared/protocol/RequestFields.h"
#include "server/framework/actions/select/SelectReplyText.h"
#include "server/framework/dispatch/ReplySizeHints.h"
#include "server/framework/dispatch/VelmoServer.h"
#include "server/framework/dispatch/VelmoServerConst.h"
#include "server/framework/dispatch/VelmoServerThread.h"
#include "server/framework/http/RequestIntegers.h"
#include "server/framework/schema/SchemaCatalogs.h"

#include <charconv>
#include <climits>
#include <optional>

namespace Velmoserver {

namespace Fields = Protocol::RequestFields;

namespace {

// " LIMIT skip, count" of a "skip;count" text; none unless there are exactly two parts, each empty
// (0) or digits.
std::optional<std::string> LimitClause(std::string_view text)
{
    // Exactly one separator is accepted: "20" and "1;2;3" both give none.
    const std::size_t separator = text.find(';');
    if (separator == std::string_view::npos || text.find(';', separator + 1) != std::string_view::npos) {
        return std::nullopt;
    }
    // SQLite reads the two-number form as offset first, then count, so "40;20" becomes " LIMIT 40,
    // 20": 40 rows skipped, at most 20 returned.
    std::string clause = " LIMIT ";
    for (const std::string_view part : {text.substr(0, separator), text.substr(separator + 1)}) {
        const std::optional<std::int64_t> number = part.empty() ? 0 : StrictInteger(part);
        if (!number || *number < 0 || part.front() == '-') {
            return std::nullopt;
        }
        clause += std::to_string(*number);
        clause += ", ";
    }
    // Drops the ", " that the loop leaves after the second number.
    clause.resize(clause.size() - 2);
    return clause;
}

TReplySizeHints& ReplySizeHints()
{
    // One set of hints is shared by all calls, so the size remembered for one request serves later
    // ones for the same query id.
    static TReplySizeHints hints;
    return hints;
}

} // namespace

// Parameters are the fields named "0", "1", "2" and so on, and the first missing name ends the
// list: with fields 0, 1 and 3, only the first two are taken.
std::vector<std::string> TVelmoServerThread::QueryParameters() const
{
    std::vector<std::string> params;
    for (std::size_t index = 0;; ++index) {
        const std::string name = std::to_string(index);
        if (!FFields.HasField(name)) {
            return params;
        }
        params.push_back(FFields.GetText(name));
    }
}

// Answers one request: rights and fields are checked first, then the SQL is chosen, extended,
// prepared, bound and stepped. Every early return comes after an error reply, sent either here or
// by the helper that failed, and nothing of the result is sent until all rows have been read.
void TVelmoServerThread::SelectQuery()
{
    const TAccessRightsRecord* rights = AccessRights();
    if (rights == nullptr) {
        ReplyError(ERROR_UNINITIALIZED_ACCESS_RIGHTS);
        return;
    }
    if (!rights->MayRunAction(ActionSelectQuery)) {
        ReplyError(ERROR_NO_PRIVILEGES);
        return;
    }
    if (!FFields.HasField(Fields::Query)) {
        ReplyError(ERROR_INVALID_REQUEST);
        return;
    }
    const std::optional<std::int32_t> query = IntegerField(FFields, Fields::Query);
    if (!query) {
        ReplyError(ERROR_INVALID_REQUEST_PARAM);
        return;
    }
    const std::int32_t queryId = *query;
    // The right to the single query is checked apart from the right to the action, and before any
    // extension or the builder sees the id.
    if (!rights->MayRunQuery(queryId)) {
        ReplyError(ERROR_NO_PRIVILEGES);
        return;
    }
    const std::vector<std::string> params = QueryParameters();

    std::string sql;
    // Each extension's claim replaces an earlier one's; the builder decides unless the last claimed.
    bool claimedByLast = false;
    const TVelmoServerExtensionsList& extensions = Server().Extensions();
    for (int i = 0; i < extensions.GetCount(); ++i) {
        std::string text = extensions.GetExtension(i).MakeQuery(queryId, params, claimedByLast, *this);
        if (claimedByLast) {
            // A claim with an empty text means the query is known but its parameters do not fit;
            // it ends the request at once, without asking the remaining extensions.
            if (text.empty()) {
                ReplyError(ERROR_INVALID_QUERY_PARAMS);
                return;
            }
            sql = std::move(text);
        }
    }
    if (!claimedByLast) {
        bool handled = false;
        sql = BuildQuerySql(queryId, params, handled);
        // An unhandled id and a handled one with empty SQL get different errors, so handled must
        // be looked at before the text.
        if (!handled) {
            ReplyError(ERROR_QUERY_DOESNT_EXIST);
            return;
        }
        if (sql.empty()) {
            ReplyError(ERROR_INVALID_QUERY_PARAMS);
            return;
        }
    }
    // No reply is sent here on failure, because AppendOrderAndLimit has already sent its own.
    if (!AppendOrderAndLimit(sql)) {
        return;
    }

    int errorCode = 0;
    if (!BeforeSelectQuery(queryId, params, errorCode)) {
        ReplyError(errorCode);
        return;
    }
    TSqliteStatement statement;
    if (!PrepareStatement(sql, statement, TOnFailure::ReplyError)) {
        return;
    }
    // The query's parameters are values: bound, never part of the text.
    const int slots = sqlite3_bind_parameter_count(statement.get());
    // SQLite numbers parameters from 1, hence i + 1. Surplus request parameters are ignored, and
    // slots without one stay unbound, which SQLite treats as NULL.
    for (int i = 0; i < slots && static_cast<std::size_t>(i) < params.size(); ++i) {
        const std::string& value = params[static_cast<std::size_t>(i)];
        // The size is checked before the cast because the bind call takes an int length.
        if (value.size() > INT_MAX ||
            sqlite3_bind_text(statement.get(), i + 1, value.data(), static_cast<int>(value.size()),
                              SQLITE_TRANSIENT) != SQLITE_OK) {
            ReportStatementError(sql);
            return;
        }
    }

    std::optional<TSelectReplyText> reply;
    for (;;) {
        const int step = sqlite3_step(statement.get());
        // The reply starts only once the first step has succeeded. A result without rows reaches
        // SQLITE_DONE at once and still gets its column list, while a failure on the first step
        // builds no text at all.
        if (!reply && (step == SQLITE_ROW || step == SQLITE_DONE)) {
            reply.emplace(statement.get(), ReplySizeHints().Hint(queryId, MaxReplyBytes()));
        }
        if (step == SQLITE_ROW) {
            reply->AppendRow(statement.get());
        } else if (step == SQLITE_DONE) {
            // Runs after the last row, and a refusal here throws the finished text away and sends
            // the error in its place.
            if (!AfterSelectQuery(queryId, params, errorCode)) {
                ReplyError(errorCode);
                return;
            }
            break;
        } else {
            ReportStatementError(sql);
            return;
        }
    }
    statement.reset();
    std::string text = reply->Finish();
    // The size has to be read before the text is moved into the reply.
    ReplySizeHints().Remember(queryId, text.size());
    SendReplyText(std::move(text));
}

// Adds the ordering first and the row window after it, as SQL requires. On false an error reply
// has been sent and the caller must not send another; sql may already be partly extended.
bool TVelmoServerThread::AppendOrderAndLimit(std::string& sql)
{
    bool ordered = true;
    if (FFields.HasField(Fields::OrderByCol)) {
        const std::optional<std::int64_t> fieldId = StrictInteger(FFields.GetRaw(Fields::OrderByCol));
        // The range is checked before the cast to 32 bits, which would otherwise turn 4294967297
        // into field 1. The conditional yields a string of its own, which the reference keeps
        // alive to the end of the block.
        const std::string& column = fieldId && *fieldId > 0 && *fieldId <= TFieldsArray::MaxId
                                        ? GetFieldsArray().GetField(static_cast<std::uint32_t>(*fieldId))
                                        : std::string();
        if (column.empty()) {
            ReplyError(ERROR_UNKNOWN_COLUMN_IN_QUERY);
            return false;
        }
        // The request supplies only an id; the column text itself comes from the fields array.
        sql += " ORDER BY " + column;
    } else if (FFields.HasField(Fields::OrderByIndex)) {
        const std::optional<std::int64_t> index = StrictInteger(FFields.GetRaw(Fields::OrderByIndex));
        if (!index || *index < INT32_MIN || *index > INT32_MAX) {
            ReplyError(ERROR_INVALID_QUERY_PARAMS);
            return false;
        }
        // A column the result does not have is the client's mistake, not a failed statement.
        TSqliteStatement bare;
        // The statement is prepared without the ordering to learn its column count: with 3
        // columns, index 4 is refused here. SQL that does not prepare passes quietly, leaving the
        // error to SelectQuery's own prepare.
        if (PrepareStatement(sql, bare, TOnFailure::Quiet) &&
            (*index < 1 || *index > sqlite3_column_count(bare.get()))) {
            ReplyError(ERROR_INVALID_REQUEST_PARAM);
            return false;
        }
        sql += " ORDER BY " + std::to_string(*index);
    } else {
        ordered = false;
    }
    // Only a readable 0 turns the order round; a missing or unreadable value compares unequal to 0
    // and leaves it ascending.
    if (ordered && FFields.HasField(Fields::Ascending) && IntegerField(FFields, Fields::Ascending) == 0) {
        sql += " DESC";
    }
    if (FFields.HasField(Fields::Limit)) {
        const std::optional<std::string> limit = LimitClause(FFields.GetRaw(Fields::Limit));
        if (!limit) {
            ReplyError(ERROR_INVALID_QUERY_PARAMS);
            return false;
        }
        sql += *limit;
    }
    return true;
}

// The default knows no query: with handled false, SelectQuery replies ERROR_QUERY_DOESNT_EXIST
// unless the last extension claimed the id.
std::string TVelmoServerThread::BuildQuerySql(std::int32_t, const std::vector<std::string>&, bool& handled)
{
    handled = false;
    return {};
}

bool TVelmoServerThread::BeforeSelectQuery(std::int32_t queryId, const std::vector<std::string>& params,
                                           int& errorCode)
{
    // Cleared before the hook, so that a code left from an earlier call is not taken for this
    // one's.
    errorCode = 0;
    return OnBeforeSelectQuery(queryId, params, errorCode);
}

bool TVelmoServerThread::AfterSelectQuery(std::int32_t queryId, const std::vector<std::string>& params,
                                          int& errorCode)
{
    errorCode = 0;
    return OnAfterSelectQuery(queryId, params, errorCode);
}

// By default every query may run; returning false stops it before its statement is prepared, with
// errorCode as the reply.
bool TVelmoServerThread::OnBeforeSelectQuery(std::int32_t, const std::vector<std::string>&, int&)
{
    return true;
}

// By default every result is sent; returning false replaces it with errorCode.
bool TVelmoServerThread::OnAfterSelectQuery(std::int32_t, const std::vector<std::string>&, int&)
{
    return true;
}

} // namespace Velmoserver
