#include "server/framework/db/DataGeneration.h"

#include <atomic>

namespace Velmoserver {

namespace {

// SQLite's own default: the log is copied back into the database once it holds this many pages.
constexpr int CheckpointPages = 1000;

std::atomic<std::uint64_t> g_generation{0};

void Bump()
{
    g_generation.fetch_add(1, std::memory_order_acq_rel);
}

int BeforeCommit(void* watch)
{
    if (!static_cast<const TCommitWatch*>(watch)->Bookkeeping) {
        Bump();
    }
    return 0; // the commit goes on
}

int AfterCommit(void* argument, sqlite3* connection, const char* database, int pages)
{
    auto* watch = static_cast<TCommitWatch*>(argument);
    if (!watch->Bookkeeping) {
        Bump();
    }
    if (pages >= CheckpointPages && watch->HoldCheckpoint) {
        watch->CheckpointDue = true;
    } else if (pages >= CheckpointPages) {
        sqlite3_wal_checkpoint(connection, database);
    }
    return SQLITE_OK;
}

} // namespace

std::uint64_t CurrentDataGeneration()
{
    return g_generation.load(std::memory_order_acquire);
}

void MoveDataGeneration()
{
    Bump();
}

void WatchCommits(sqlite3* connection, TCommitWatch* watch)
{
    sqlite3_commit_hook(connection, BeforeCommit, watch);
    sqlite3_wal_hook(connection, AfterCommit, watch);
}

void RunDueCheckpoint(sqlite3* connection, TCommitWatch& watch)
{
    if (watch.CheckpointDue) {
        watch.CheckpointDue = false;
        sqlite3_wal_checkpoint(connection, "main");
    }
}

} // namespace Velmoserver
