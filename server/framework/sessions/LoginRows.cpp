/*
 * Writes the database side of a login whose password was checked earlier. WriteLoginRows first
 * confirms that the user row still matches that check, then applies the session policy and adds
 * the session and its history row. Statement texts are built once from the schema catalogs, and
 * Bound prepares and binds those that return rows. Nothing here begins or commits a transaction:
 * the caller decides what becomes of the rows.
 */
#include "server/framework/sessions/LoginRows.h"

#include "server/framework/db/DatabaseErrors.h"
#include "server/framework/db/SqliteConnection.h"
#include "server/framework/dispatch/VelmoServerConst.h"
#include "server/framework/schema/CoreSchemaIds.h"
#include "server/framework/schema/SchemaCatalogs.h"

#include <vector>

namespace Velmoserver {

// Names of their own: a unity build puts this file beside others with helpers of the plain names.
namespace {

using namespace CoreSchema;

constexpr std::int32_t RowsRefuseSecondLogin = 2;
constexpr std::int32_t RowsEndOtherLogins = 3;

const std::string& SchemaTable(std::uint32_t id)
{
    return GetTablesArray().GetTableName(id);
}

const std::string& SchemaField(std::uint32_t id)
{
    return GetFieldsArray().GetField(id);
}

// SQLite takes only a bare column name in an INSERT list or as a SET target, so those places use
// this name, and the SELECT lists and WHERE clauses use SchemaField.
std::string SchemaColumn(std::uint32_t id)
{
    return GetFieldsArray().GetColumnName(id);
}

TSqliteStatement Bound(TSqliteConnection& connection, std::string_view sql, const TSqlParams& params)
{
    TSqliteStatement statement;
    // The connection's error is read straight after the failure, before another call on the
    // connection can replace it.
    if (connection.PrepareCached(sql, statement) != SQLITE_OK || !BindParams(statement.get(), params)) {
        throw EServerDatabaseError::FromSqlite(connection.LastError());
    }
    return statement;
}

// The first column of each row as text.
std::vector<std::string> SelectTexts(TSqliteConnection& connection, std::string_view sql, const TSqlParams& params)
{
    const TSqliteStatement statement = Bound(connection, sql, params);
    std::vector<std::string> texts;
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(statement.get())) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
        // SQLite gives a null pointer for a NULL value, from which no string can be built; it is
        // read as empty text.
        texts.emplace_back(text != nullptr ? text : "");
    }
    // The loop also ends on an error such as a busy database. Without this check the rows read so
    // far would pass for the whole result.
    if (result != SQLITE_DONE) {
        throw EServerDatabaseError::FromSqlite(connection.LastError());
    }
    return texts;
}

// The statements' texts, made once: the batch runs them for every login, in its writer's turn.
struct TLoginSql
{
    std::string CheckedUser = "SELECT " + SchemaField(UserPassword) + " FROM " + SchemaTable(UsersTable) +
                              " WHERE " + SchemaField(UserLogin) + " = ?1 AND " + SchemaField(UserId) +
                              " = ?2 AND " + SchemaField(UserActive) + " <> 0";
    std::string LiveSessions = "SELECT " + SchemaField(SessionSessionId) + " FROM " +
                               SchemaTable(SessionsTable) + " WHERE " + SchemaField(SessionUser) +
                               " = ?1 AND " + SchemaField(SessionLastAccess) + " >= ?2";
    // RETURNING makes the DELETE yield the id of each row it removed, so SelectTexts can run it
    // like a query.
    std::string EndSessions = "DELETE FROM " + SchemaTable(SessionsTable) + " WHERE " + SchemaField(SessionUser) +
                              " = ?1 RETURNING " + SchemaColumn(SessionSessionId);
    std::string NewSession = "INSERT INTO " + SchemaTable(SessionsTable) + " (" + SchemaColumn(SessionUser) +
                             ", " + SchemaColumn(SessionSessionId) + ", " + SchemaColumn(SessionLastAccess) +
                             ", " + SchemaColumn(SessionUpdateDicts) + ") VALUES (?1, ?2, ?3, 0)";
    std::string Event = SysEventSql();
    std::string SessionLocks = SessionLocksSql();
};

const TLoginSql& LoginSql()
{
    // Built on the first call, which is when the catalogs are asked for the names; C++ lets one
    // thread build it while others wait.
    static const TLoginSql sql;
    return sql;
}

// Whether the login's active user is the one checked, with the password that was checked.
bool IsUserAsChecked(TSqliteConnection& connection, const std::string& login, std::int64_t userId,
                     const std::string& checkedPassword)
{
    // The id is matched along with the login, so a login that has since passed to another user
    // finds no row, and neither does a deactivated user.
    const std::vector<std::string> passwords =
        SelectTexts(connection, LoginSql().CheckedUser, {login, userId});
    return passwords.size() == 1 && passwords.front() == checkedPassword;
}

} // namespace

std::string SysEventSql()
{
    return "INSERT INTO " + SchemaTable(HistoryTable) + " (" + SchemaColumn(HistoryEvent) + ", " + SchemaColumn(HistoryUser) + ", " +
           SchemaColumn(HistoryIp) + ", " + SchemaColumn(HistoryTime) + ") VALUES (?1, ?2, ?3, ?4)";
}

std::string SessionLocksSql()
{
    return "DELETE FROM " + SchemaTable(ObjectsTable) + " WHERE " + SchemaField(ObjectSessionId) + " = ?1";
}

// The steps depend on their order: the user is confirmed before anything is written, and other
// sessions are ended before the new one is inserted, because EndSessions deletes by user and would
// take the new row too.
int WriteLoginRows(TSqliteConnection& connection, const TLoginRows& rows, std::vector<std::string>& endedSessions)
{
    // Cleared before any return, so a refused login never leaves the caller with ids from an
    // earlier call.
    endedSessions.clear();
    const TLoginSql& sql = LoginSql();
    if (!IsUserAsChecked(connection, rows.Login, rows.UserId, rows.CheckedPassword)) {
        return ERROR_AUTH_FAILED;
    }
    // Empty means that the stored password stays. This runs before the session policy is looked
    // at, so ERROR_ALREADY_LOGGED can be returned with the UPDATE already executed.
    if (!rows.Replacement.empty()) {
        connection.Execute("UPDATE " + SchemaTable(UsersTable) + " SET " + SchemaColumn(UserPassword) + " = ?1 WHERE " +
                               SchemaField(UserId) + " = ?2",
                           {rows.Replacement, rows.UserId});
    }
    // Under any other policy the user's existing sessions are neither read nor touched.
    if (rows.SessionPolicy == RowsRefuseSecondLogin || rows.SessionPolicy == RowsEndOtherLogins) {
        const std::vector<std::string> live =
            SelectTexts(connection, sql.LiveSessions, {rows.UserId, rows.OldestLiveAccess});
        if (!live.empty() && rows.SessionPolicy == RowsRefuseSecondLogin) {
            return ERROR_ALREADY_LOGGED;
        }
        if (!live.empty()) {
            // Each live session gets its own lock release and logout row: two live sessions give
            // two history rows, both with this login's address and time.
            for (const std::string& session : live) {
                connection.Execute(sql.SessionLocks, {session});
                connection.Execute(sql.Event,
                                   {std::int64_t{LogoutEvent}, rows.UserId, rows.Address, rows.Now});
            }
            // The delete covers all of the user's sessions, including those too old to count as
            // live, so endedSessions can hold more ids than live.
            endedSessions = SelectTexts(connection, sql.EndSessions, {rows.UserId});
        }
    }
    connection.Execute(sql.NewSession, {rows.UserId, rows.SessionId, rows.Now});
    connection.Execute(sql.Event, {std::int64_t{LoginEvent}, rows.UserId, rows.Address, rows.Now});
    return 0;
}

} // namespace Velmoserver
