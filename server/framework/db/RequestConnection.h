#pragma once

#include "server/framework/db/CommitGroup.h"
#include "server/framework/db/ConnectionPool.h"
#include "server/framework/db/OnFailure.h"
#include "server/framework/db/SqliteConnection.h"
#include "server/framework/db/Transaction.h"
#include "server/framework/db/WriteBatch.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Velmoserver {

// The database side of one request: its own SQLite connection, opened on first use with the SQL
// functions and the busy time-out, and the statement that failed last. The request object derives
// from it and supplies the error reply.
//
// Writing handlers hold their work in the TTransaction that BeginTransaction gives and commit it
// with CommitTransaction; once the request has replied an error nothing is committed, and whatever
// is left open is rolled back explicitly when the transaction or the request goes.
class TRequestConnection
{
public:
    TRequestConnection() = default;
    TRequestConnection(const TRequestConnection&) = delete;
    TRequestConnection& operator=(const TRequestConnection&) = delete;
    virtual ~TRequestConnection();

    // The database file; set before the first statement.
    void SetDatabasePath(std::string path) { FDatabasePath = std::move(path); }
    // Where the connection comes from and goes back to, clean, when the request ends; without a
    // pool each request opens its own.
    void SetConnectionPool(TConnectionPool* pool) { FPool = pool; }
    // The writers of the file that this request's transactions take turns and share syncs with;
    // without one each transaction waits on SQLite's lock and syncs at its own commit.
    void SetCommitGroup(TCommitGroup* group) { FCommitGroup = group; }

    // The connection, opened on first use; nullptr when the file cannot be opened.
    sqlite3* OpenConnection();
    // Opens the connection; without one it replies ERROR_DBSERVER_DOWN and answers false.
    bool CheckDatabase();
    // Moves the data generation when a commit that no hooked connection of this program made has
    // reached the file (read once before a load may use kept replies); answers whether kept replies
    // may be used now: not while it cannot yet be told (TOtherCommits::NotYetKnown), nor without a
    // connection. Looks once until ForgetNoticedCommits, so that the dispatcher may look in its own
    // snapshot.
    bool NoticeCommitsOfOthers();
    void ForgetNoticedCommits() { FCommitsNoticed = false; }
    // While set, the tables that the request's statements read are added to tables; nullptr stops.
    void RecordTablesRead(TTableSet* tables);

    // Each answers false on failure; onFailure says whether the request also replies the error.
    bool PrepareStatement(std::string_view sql, TSqliteStatement& statement, TOnFailure onFailure);
    bool ExecuteSql(const std::string& sql, TOnFailure onFailure);
    // One statement with outside values bound to its parameters 1..n, stepped to its end.
    bool ExecuteSql(std::string_view sql, const TSqlParams& params, TOnFailure onFailure);
    // The same for a write of bookkeeping only (TSqliteConnection::TBookkeepingScope): its commit
    // leaves kept object replies current. Outside a write transaction it commits in a transaction of
    // its own, in its turn among the commit group's writers.
    bool ExecuteBookkeepingSql(std::string_view sql, const TSqlParams& params, TOnFailure onFailure);

    // The request's read snapshot: one deferred read transaction that the statements join until it
    // ends (a rollback), so that a request's reads take the WAL-index lock once and see one state.
    // Whatever writes (a transaction begun, a statement that is not read-only, SQL text run whole)
    // ends it first: nothing written falls into it, and what the request reads after its own write
    // is the newest state. A begin that fails leaves it closed; the statements then run each on its
    // own. Answers whether it is open.
    bool BeginReadSnapshot(TOnFailure onFailure);
    void EndReadSnapshot();
    bool InReadSnapshot() const { return FReadSnapshot; }
    // The data generation that what the connection reads now may be stamped with: the snapshot's,
    // read before it opened, or the current one outside any transaction; none inside a transaction
    // of unknown start.
    std::optional<std::uint64_t> ReadGeneration();

    // "BEGIN IMMEDIATE TRANSACTION"; none when the write lock cannot be had within the busy time-out.
    std::optional<TTransaction> BeginTransaction(TOnFailure onFailure);
    // Commits unless the request has already replied an error, in which case the work is rolled
    // back and the answer is false.
    bool CommitTransaction(TTransaction& transaction, TOnFailure onFailure);
    // Writes work with the batch's others, in the commit group's turn (TWriteBatch): the work's
    // refusal code, 0 once its rows are in the log; none when it or its batch failed.
    std::optional<int> WriteWithBatch(TWriteBatch& batch, const TWriteBatch::TWork& work, TOnFailure onFailure);

    // Remembers the statement and SQLite's current message of the connection, then replies
    // ERROR_DBQUERY_FAILED.
    void ReportStatementError(std::string_view sql);
    // The last statement that failed with errors reported, and SQLite's message; the error reply
    // writes them into the log and clears them.
    const std::string& GetLastQuery() const { return FLastQuery; }
    const std::string& GetLastSqlError() const { return FLastSqlError; }
    // Whether the last failure was SQLite's full database or disk.
    bool LastFailureWasDiskFull() const;
    void ClearLastStatementError();

protected:
    // The business request object adds its own SQL functions to each new connection.
    virtual void RegisterBusinessSqlFunctions(sqlite3* connection) = 0;
    // The request's error reply: 4 (no database) or 5 (a statement failed).
    virtual void ReplyDatabaseError(int code) = 0;
    // True once the request has replied an error.
    virtual bool ErrorReplied() const = 0;

private:
    void RememberFailure(std::string_view sql, std::string_view message);

    std::string FDatabasePath;
    TConnectionPool* FPool = nullptr;
    TCommitGroup* FCommitGroup = nullptr;
    std::unique_ptr<TSqliteConnection> FConnection;
    // A connection on which a statement failed is closed, never handed to another request.
    bool FConnectionFailed = false;
    bool FCommitsNoticed = false;
    bool FKeptRepliesCurrent = false;
    TTableSet* FTablesRead = nullptr;
    bool FReadSnapshot = false;
    std::uint64_t FReadSnapshotGeneration = 0;
    std::string FLastQuery;
    std::string FLastSqlError;
};

// Records the tables that a request's statements read while it lives.
class TTablesReadScope
{
public:
    TTablesReadScope(TRequestConnection& connection, TTableSet& tables) : FConnection(connection)
    {
        FConnection.RecordTablesRead(&tables);
    }
    TTablesReadScope(const TTablesReadScope&) = delete;
    TTablesReadScope& operator=(const TTablesReadScope&) = delete;
    ~TTablesReadScope() { FConnection.RecordTablesRead(nullptr); }

private:
    TRequestConnection& FConnection;
};

} // namespace Velmoserver
