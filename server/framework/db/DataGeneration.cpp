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

int BeforeCommit(void* bookkeeping)
{
    if (!*static_cast<const bool*>(bookkeeping)) {
        Bump();
    }
    return 0; // the commit goes on
}

int AfterCommit(void* bookkeeping, sqlite3* connection, const char* database, int pages)
{
    if (!*static_cast<const bool*>(bookkeeping)) {
        Bump();
    }
    if (pages >= CheckpointPages) {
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

void WatchCommits(sqlite3* connection, const bool* bookkeeping)
{
    // SQLite passes the argument on untouched.
    void* argument = const_cast<bool*>(bookkeeping);
    sqlite3_commit_hook(connection, BeforeCommit, argument);
    sqlite3_wal_hook(connection, AfterCommit, argument);
}

} // namespace Velmoserver
