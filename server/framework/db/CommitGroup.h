#pragma once

#include "server/framework/db/CheckpointPace.h"

#include <sqlite3.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>

namespace Velmoserver {

// The writing transactions of one database file within this process (group commit). Writers take
// turns here rather than polling SQLite's lock, whose busy handler sleeps up to 100 ms between tries,
// and in the order they came: the turn goes from the writer that leaves straight to the one that has
// waited longest, so that no writer is overtaken again and again by later ones.
// Each commits without syncing the write-ahead log while it holds the lock, gives the lock to the
// next writer and then waits for a sync of the log that began after its commit: one sync covers
// every commit made while the one before it ran. A commit is acknowledged only once it is on disk,
// as with synchronous = FULL, but the writers no longer queue behind each other's syncs.
//
// Thread-safe.
class TCommitGroup
{
public:
    TCommitGroup() = default;
    TCommitGroup(const TCommitGroup&) = delete;
    TCommitGroup& operator=(const TCommitGroup&) = delete;

    // Waits up to timeout for the writers of this process that came before; false when one still
    // writes.
    bool EnterWriter(std::chrono::milliseconds timeout);
    void LeaveWriter();
    // Writers waiting for their turn (for tests of the order).
    std::size_t WaitingWriters() const;
    // Whether a writer has the turn or waits for it: a write made now would wait.
    bool IsBusy() const;

    // Right after a commit: its number for WaitDurable.
    std::uint64_t Committed();
    // Returns once a sync of the write-ahead log that began after the commit of that number has
    // ended, syncing it through connection (a connection of this file in write-ahead-log mode) when
    // no other writer is syncing; false when the sync failed.
    bool WaitDurable(std::uint64_t commit, sqlite3* connection);

    // Syncs of the log so far (for tests: fewer than commits when commits shared them).
    std::uint64_t SyncCount() const;

    // When the group's writers copy the log back into the file, each after its turn.
    TCheckpointPace& Checkpoints() { return FCheckpoints; }

private:
    // A writer waiting for its turn; the one who leaves sets Granted and wakes it.
    struct TWaiter
    {
        std::condition_variable Wake;
        bool Granted = false;
    };

    static bool SyncLog(sqlite3* connection);

    mutable std::mutex FLock;
    // In order of arrival.
    std::deque<TWaiter*> FWaiters;
    std::condition_variable FSynced;
    // Not a mutex held by the writer's thread: a thread that asks twice waits and fails, as it would
    // on SQLite's lock.
    bool FWriting = false;
    std::uint64_t FCommits = 0;
    std::uint64_t FDurable = 0;
    std::uint64_t FSyncs = 0;
    bool FSyncing = false;
    TCheckpointPace FCheckpoints;
};

} // namespace Velmoserver
