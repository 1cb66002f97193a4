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

// The count now; read it before the snapshot whose results it is to stamp.
std::uint64_t CurrentDataGeneration();

// Moves the count for a commit that the hooks below did not count.
void MoveDataGeneration();

// Bumps the count on every commit of the connection, before and after it, unless *bookkeeping is
// true then; keeps SQLite's own checkpoint of the write-ahead log (which the same hook would
// otherwise replace). bookkeeping lives as long as the connection.
void WatchCommits(sqlite3* connection, const bool* bookkeeping);

} // namespace Velmoserver
