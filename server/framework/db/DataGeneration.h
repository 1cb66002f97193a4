#pragma once

// A process-wide count of committed writes, for caches of what was read from a database: whatever
// was read while the count stood at one value is still current while it stands there. Every
// connection of this program bumps it when one of its commits is about to happen and again once
// the commit is visible (write-ahead log), so that a value read before a snapshot opens never
// outlives a commit that the snapshot missed. Commits that no hook here sees (other programs',
// connections opened without these hooks, and bookkeeping of other connections) are told by
// MoveDataGeneration, once a connection notices them.
//
// Threads: any. Failures: none.

#include <sqlite3.h>

#include <cstdint>

namespace Velmoserver {

class TCheckpointPace;

// The count now; read it before the snapshot whose results it is to stamp.
std::uint64_t CurrentDataGeneration();

// Moves the count for a commit that the hooks below did not count.
void MoveDataGeneration();

// What the hooks of one connection are told, and tell: they live as long as the connection.
struct TCommitWatch
{
    // Commits of bookkeeping only leave the count as it stands.
    bool Bookkeeping = false;
    // While set, SQLite's checkpoint of the write-ahead log, when due at a commit, is only noted in
    // CheckpointDue, for RunDueCheckpoint once the writer's turn has passed on: its syncs need not
    // hold the other writers up.
    bool HoldCheckpoint = false;
    bool CheckpointDue = false;
    // The log's pages at the commit that made it due.
    int LogPages = 0;
};

// Bumps the count on every commit of the connection, before and after it, unless watch says it is
// bookkeeping; keeps SQLite's own checkpoint of the write-ahead log (which the same hook would
// otherwise replace).
void WatchCommits(sqlite3* connection, TCommitWatch* watch);

// The checkpoint held back from a commit of the connection, if one is due (and, with a pace, when
// the pace says it is due).
void RunDueCheckpoint(sqlite3* connection, TCommitWatch& watch, TCheckpointPace* pace);

} // namespace Velmoserver
