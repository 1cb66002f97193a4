#include "server/framework/db/DataGeneration.h"

#include "server/framework/db/CheckpointPace.h"

#include <atomic>

namespace Velmoserver {

namespace {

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
