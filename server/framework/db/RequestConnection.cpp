/*
 * Gives one request its SQLite connection and runs its statements, transactions and error replies
 * over it. OpenConnection supplies the connection on first need, and a failure on it sets
 * FConnectionFailed, by which the destructor decides whether the connection goes back to the pool.
 * Paths that write end the read snapshot beforehand. A reported statement failure is stored by
 * RememberFailure before ReplyDatabaseError(5); a missing connection replies 4 and stores nothing.
 */
#include "server/framework/db/RequestConnection.h"

#include "server/framework/db/DataGeneration.h"
#include "server/framework/db/DatabaseErrors.h"
#include "server/framework/db/SqlFunctions.h"

namespace Velmoserver {

TRequestConnection::~TRequestConnection()
{
    if (FPool != nullptr && FConnection && !FConnectionFailed) {
        // The next request to take this connection must neither add to this request's table set
        // nor find a transaction or snapshot still open.
        FConnection->RecordTablesRead(nullptr);
        FConnection->RollbackOpenTransaction();
        FPool->Give(std::move(FConnection));
    }
}

sqlite3* TRequestConnection::OpenConnection()
{
    if (FConnection) {
        return FConnection->Handle();
    }
    if (FPool != nullptr) {
        FConnection = FPool->Take();
    }
    // Reached without a pool, and also when the pool had nothing to give. The SQL functions belong
    // to the connection, so one that is later given to the pool keeps them.
    if (!FConnection) {
        try {
            auto connection = std::make_unique<TSqliteConnection>(FDatabasePath);
            RegisterSqlFunctions(connection->Handle());
            RegisterBusinessSqlFunctions(connection->Handle());
            // Kept only after both registrations: if one of them throws, FConnection stays null
            // and the next call starts afresh.
            FConnection = std::move(connection);
        } catch (const EServerDatabaseError&) {
            return nullptr;
        }
    }
    // RecordTablesRead may have been called before there was a connection; the set waiting in
    // FTablesRead is handed on now.
    FConnection->RecordTablesRead(FTablesRead);
    return FConnection->Handle();
}

bool TRequestConnection::CheckDatabase()
{
    if (OpenConnection() == nullptr) {
        ReplyDatabaseError(4);
        return false;
    }
    return true;
}

bool TRequestConnection::NoticeCommitsOfOthers()
{
    if (FCommitsNoticed) {
        return FKeptRepliesCurrent;
    }
    // Without a connection nothing is read, and nothing is kept either.
    if (OpenConnection() == nullptr) {
        // FCommitsNoticed is still false here, so a later call looks again.
        return false;
    }
    FCommitsNoticed = true;
    const TOtherCommits others = FConnection->OthersCommittedSinceLastCheck();
    if (others == TOtherCommits::Some) {
        MoveDataGeneration();
    }
    // Some gives true as well, since the data generation has already been moved for it. Only
    // NotYetKnown gives false, and that answer too is held until ForgetNoticedCommits.
    FKeptRepliesCurrent = others != TOtherCommits::NotYetKnown;
    return FKeptRepliesCurrent;
}

void TRequestConnection::RecordTablesRead(TTableSet* tables)
{
    FTablesRead = tables;
    if (FConnection) {
        FConnection->RecordTablesRead(tables);
    }
}

bool TRequestConnection::PrepareStatement(std::string_view sql, TSqliteStatement& statement,
                                          TOnFailure onFailure)
{
    statement.reset();
    if (OpenConnection() == nullptr) {
        if (onFailure == TOnFailure::ReplyError) {
            ReplyDatabaseError(4);
        }
        return false;
    }
    const int result = FConnection->PrepareCached(sql, statement);
    if (result != SQLITE_OK) {
        // A mistake in the SQL text counts as well: the connection is closed with the request
        // instead of going back to the pool.
        FConnectionFailed = true;
        statement.reset();
        if (onFailure == TOnFailure::ReplyError) {
            ReportStatementError(sql);
        }
        return false;
    }
    // In write-ahead-log mode a read transaction cannot turn into a writer once another connection
    // has committed after its snapshot; SQLite answers busy. So the snapshot ends here, before the
    // statement's first step.
    if (FReadSnapshot && sqlite3_stmt_readonly(statement.get()) == 0) {
        EndReadSnapshot();
    }
    return true;
}

bool TRequestConnection::ExecuteSql(const std::string& sql, TOnFailure onFailure)
{
    // The text is not examined for writes, so the snapshot ends even for one that only reads.
    EndReadSnapshot();
    if (OpenConnection() == nullptr) {
        if (onFailure == TOnFailure::ReplyError) {
            ReplyDatabaseError(4);
        }
        return false;
    }
    std::string error;
    if (!FConnection->TryExecute(sql, error)) {
        FConnectionFailed = true;
        if (onFailure == TOnFailure::ReplyError) {
            RememberFailure(sql, error);
            ReplyDatabaseError(5);
        }
        return false;
    }
    return true;
}

bool TRequestConnection::BeginReadSnapshot(TOnFailure onFailure)
{
    if (!FReadSnapshot) {
        // Read before the transaction's first read takes the snapshot.
        const std::uint64_t generation = CurrentDataGeneration();
        // BEGIN DEFERRED takes no snapshot itself; SQLite does so at the first read. Should the
        // generation go from 7 to 8 in between, newer data carries the older stamp 7, which at
        // worst makes it look outdated too early. A stamp read afterwards could pass old data off
        // as current.
        FReadSnapshot = ExecuteSql(std::string_view("BEGIN DEFERRED TRANSACTION"), TSqlParams{}, onFailure);
        FReadSnapshotGeneration = generation;
    }
    return FReadSnapshot;
}

void TRequestConnection::EndReadSnapshot()
{
    if (FReadSnapshot) {
        // Cleared first, because the ROLLBACK runs through ExecuteSql and PrepareStatement, which
        // would otherwise still find the snapshot open. If it fails, the connection is marked as
        // failed and stays out of the pool.
        FReadSnapshot = false;
        ExecuteSql(std::string_view("ROLLBACK TRANSACTION"), TSqlParams{}, TOnFailure::Quiet);
    }
}

std::optional<std::uint64_t> TRequestConnection::ReadGeneration()
{
    if (FReadSnapshot) {
        return FReadSnapshotGeneration;
    }
    sqlite3* connection = OpenConnection();
    if (connection == nullptr || sqlite3_txn_state(connection, "main") != SQLITE_TXN_NONE) {
        return std::nullopt;
    }
    return CurrentDataGeneration();
}

bool TRequestConnection::ExecuteSql(std::string_view sql, const TSqlParams& params, TOnFailure onFailure)
{
    TSqliteStatement statement;
    if (!PrepareStatement(sql, statement, onFailure)) {
        return false;
    }
    bool done = BindParams(statement.get(), params);
    // Rows are passed over unread, and only SQLITE_DONE counts as success. A failed binding skips
    // the stepping but is reported in the same way.
    while (done) {
        const int result = sqlite3_step(statement.get());
        if (result != SQLITE_ROW) {
            done = result == SQLITE_DONE;
            break;
        }
    }
    if (!done) {
        FConnectionFailed = true;
        if (onFailure == TOnFailure::ReplyError) {
            ReportStatementError(sql);
        }
    }
    return done;
}

bool TRequestConnection::ExecuteBookkeepingSql(std::string_view sql, const TSqlParams& params,
                                               TOnFailure onFailure)
{
    // The scope below needs a connection to refer to. ExecuteSql tries once more to open one and,
    // if that fails too, gives the usual error reply.
    if (OpenConnection() == nullptr) {
        return ExecuteSql(sql, params, onFailure);
    }
    // Declared before the transaction so that it outlives it: the commit still falls within the
    // scope.
    const TSqliteConnection::TBookkeepingScope bookkeeping(*FConnection);
    // The read snapshot is a transaction too, but no write may join it; BeginTransaction below
    // ends it first. In a write transaction the bookkeeping shares the fate of the request's other
    // work.
    if (FConnection->InTransaction() && !FReadSnapshot) {
        return ExecuteSql(sql, params, onFailure);
    }
    // A transaction of its own takes its turn among the writers rather than polling SQLite's lock,
    // and commits even after the request has replied an error: it is no part of the request's work.
    std::optional<TTransaction> transaction = BeginTransaction(onFailure);
    if (!transaction || !ExecuteSql(sql, params, onFailure)) {
        return false;
    }
    try {
        transaction->Commit();
        return true;
    } catch (const EServerDatabaseError& error) {
        FConnectionFailed = true;
        if (onFailure == TOnFailure::ReplyError) {
            RememberFailure("COMMIT TRANSACTION", error.SqliteMessage());
            ReplyDatabaseError(5);
        }
        return false;
    }
}

std::optional<TTransaction> TRequestConnection::BeginTransaction(TOnFailure onFailure)
{
    EndReadSnapshot();
    if (OpenConnection() == nullptr) {
        if (onFailure == TOnFailure::ReplyError) {
            ReplyDatabaseError(4);
        }
        return std::nullopt;
    }
    try {
        return std::optional<TTransaction>(std::in_place, *FConnection, FCommitGroup);
    } catch (const EServerDatabaseError& error) {
        FConnectionFailed = true;
        if (onFailure == TOnFailure::ReplyError) {
            RememberFailure("BEGIN IMMEDIATE TRANSACTION", error.SqliteMessage());
            ReplyDatabaseError(5);
        }
        return std::nullopt;
    }
}

bool TRequestConnection::CommitTransaction(TTransaction& transaction, TOnFailure onFailure)
{
    if (ErrorReplied()) {
        // Rolled back at once rather than when the caller's object goes, so the write lock is not
        // held longer than needed. onFailure plays no part, as the error has been replied already.
        transaction.Rollback();
        return false;
    }
    try {
        transaction.Commit();
        return true;
    } catch (const EServerDatabaseError& error) {
        FConnectionFailed = true;
        if (onFailure == TOnFailure::ReplyError) {
            RememberFailure("COMMIT TRANSACTION", error.SqliteMessage());
            ReplyDatabaseError(5);
        }
        return false;
    }
}

std::optional<int> TRequestConnection::WriteWithBatch(TWriteBatch& batch, const TWriteBatch::TWork& work,
                                                     TOnFailure onFailure)
{
    EndReadSnapshot();
    if (OpenConnection() == nullptr) {
        if (onFailure == TOnFailure::ReplyError) {
            ReplyDatabaseError(4);
        }
        return std::nullopt;
    }
    TWriteBatch::TResult result = batch.Write(work, *FConnection, FCommitGroup);
    // A refusal is an answer of the work itself and no failure: the connection stays fit for the
    // pool and no error is replied here.
    if (result.Error.empty()) {
        return result.Refusal;
    }
    FConnectionFailed = true;
    if (onFailure == TOnFailure::ReplyError) {
        RememberFailure("a batch of writes", result.Error);
        ReplyDatabaseError(5);
    }
    return std::nullopt;
}

void TRequestConnection::ReportStatementError(std::string_view sql)
{
    // LastError gives the connection's current message, so this must run before another call on
    // the connection replaces it.
    RememberFailure(sql, FConnection ? FConnection->LastError() : std::string());
    ReplyDatabaseError(5);
}

bool TRequestConnection::LastFailureWasDiskFull() const
{
    // Looks for SQLite's own text for SQLITE_FULL in the stored message. Quiet failures store
    // none, so after one of them the answer is still about the last failure remembered.
    return FLastSqlError.find(sqlite3_errstr(SQLITE_FULL)) != std::string::npos;
}

void TRequestConnection::ClearLastStatementError()
{
    FLastQuery.clear();
    FLastSqlError.clear();
}

void TRequestConnection::RememberFailure(std::string_view sql, std::string_view message)
{
    FLastQuery = sql;
    FLastSqlError = message;
}

} // namespace Velmoserver
