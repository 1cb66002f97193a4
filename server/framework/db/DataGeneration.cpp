#include "server/framework/db/DataGeneration.h"

#include "server/framework/db/CheckpointPace.h"

#include <string_view>
#include <utility>

namespace Velmoserver {

namespace {

void StampCommitting(const TCommitWatch& watch)
{
    if (watch.CommittingAll) {
        MoveDataGeneration();
    } else {
        StampTables(watch.Committing);
    }
}

int BeforeCommit(void* argument)
{
    auto* watch = static_cast<TCommitWatch*>(argument);
    if (watch->Foreign && watch->Foreign->BeforeOwnCommit(watch->Connection)) {
        MoveDataGeneration();
    }
    // A commit that wrote nothing the update hook saw wrote what it cannot see: the schema, or
    // tables without rowids.
    watch->CommittingAll = watch->WrittenUnseen || watch->Written.Empty();
    std::swap(watch->Committing, watch->Written);
    watch->Written.Clear();
    watch->WrittenUnseen = false;
    if (!watch->Bookkeeping) {
        StampCommitting(*watch);
    }
    return 0; // the commit goes on
}

void AfterRollback(void* argument)
{
    auto* watch = static_cast<TCommitWatch*>(argument);
    watch->Written.Clear();
    watch->WrittenUnseen = false;
}

TTableId IdOf(TCommitWatch& watch, const char* table)
{
    if (watch.LastTableName != table) {
        watch.LastTableName = table;
        watch.LastTableId = TableIdOf(table);
    }
    return watch.LastTableId;
}

void RowWritten(void* argument, int, const char*, const char* table, sqlite3_int64)
{
    auto* watch = static_cast<TCommitWatch*>(argument);
    watch->Written.Add(IdOf(*watch, table));
}

int Authorize(void* argument, int action, const char* first, const char*, const char*, const char*)
{
    auto* watch = static_cast<TCommitWatch*>(argument);
    // A DROP's delete is checked right after the DROP itself.
    const bool dropping = std::exchange(watch->Dropping, false);
    if (first == nullptr) {
        return SQLITE_OK;
    }
    switch (action) {
    case SQLITE_READ: {
        const TTableId table = IdOf(*watch, first);
        watch->Prepared.Add(table);
        if (watch->Recording != nullptr) {
            watch->Recording->Add(table);
        }
        return SQLITE_OK;
    }
    case SQLITE_DELETE:
        // Ignoring a DELETE's check only turns SQLite's truncation of a whole table off, so that
        // the update hook sees its rows. A DROP checks a delete too, of the table dropped or of the
        // schema table, which must not be ignored (the DROP would silently do nothing).
        if (dropping || std::string_view(first).starts_with("sqlite_")) {
            return SQLITE_OK;
        }
        return SQLITE_IGNORE;
    case SQLITE_DROP_TABLE:
    case SQLITE_DROP_TEMP_TABLE:
    case SQLITE_DROP_VIEW:
    case SQLITE_DROP_TEMP_VIEW:
        watch->Dropping = true;
        watch->WrittenUnseen = true;
        return SQLITE_OK;
    case SQLITE_ALTER_TABLE:
    case SQLITE_CREATE_INDEX:
    case SQLITE_CREATE_TABLE:
    case SQLITE_CREATE_TRIGGER:
    case SQLITE_CREATE_VIEW:
    case SQLITE_DROP_INDEX:
    case SQLITE_DROP_TRIGGER:
        watch->WrittenUnseen = true;
        return SQLITE_OK;
    default:
        return SQLITE_OK;
    }
}

int AfterCommit(void* argument, sqlite3* connection, const char* database, int pages)
{
    auto* watch = static_cast<TCommitWatch*>(argument);
    if (!watch->Bookkeeping) {
        StampCommitting(*watch);
    }
    if (watch->Foreign && std::string_view(database) == "main" &&
        watch->Foreign->AfterOwnCommit(connection, pages)) {
        MoveDataGeneration();
    }
    constexpr int CheckpointPages = TCheckpointPace::CheckpointPages;
    if (pages >= CheckpointPages && watch->HoldCheckpoint) {
        watch->CheckpointDue = true;
        watch->LogPages = pages;
    } else if (pages >= CheckpointPages) {
        sqlite3_wal_checkpoint(connection, database);
    }
    return SQLITE_OK;
}

} // namespace

void WatchCommits(sqlite3* connection, TCommitWatch* watch)
{
    watch->Connection = connection;
    sqlite3_commit_hook(connection, BeforeCommit, watch);
    sqlite3_rollback_hook(connection, AfterRollback, watch);
    sqlite3_update_hook(connection, RowWritten, watch);
    sqlite3_set_authorizer(connection, Authorize, watch);
    sqlite3_wal_hook(connection, AfterCommit, watch);
}

void RunDueCheckpoint(sqlite3* connection, TCommitWatch& watch, TCheckpointPace* pace)
{
    if (!watch.CheckpointDue) {
        return;
    }
    watch.CheckpointDue = false;
    if (pace == nullptr) {
        sqlite3_wal_checkpoint(connection, "main");
    } else if (pace->Claim(watch.LogPages)) {
        sqlite3_wal_checkpoint(connection, "main");
        pace->Finish();
    }
}

} // namespace Velmoserver
