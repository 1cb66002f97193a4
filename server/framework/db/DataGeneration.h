#pragma once

// The hooks that keep the table stamps (TableStamps.h) of one connection's commits. SQLite's update
// hook collects the tables that a transaction writes; every commit of the connection stamps them
// when it is about to happen and again once it is visible (write-ahead log), so that a value read
// before a snapshot opens never outlives a commit that the snapshot missed: a commit the snapshot
// missed is visible only after the snapshot opened, so its second stamp is above the count read
// before. A commit whose tables the hooks cannot tell (nothing seen written, or the schema changed)
// stamps all tables. Commits that no hook here sees (other programs', connections opened without
// these hooks) stamp all tables once a hook or a connection notices them (TForeignCommits). The authorizer records the tables each statement reads as it is
// prepared (TCommitWatch::Prepared, TCommitWatch::Recording).
//
// Threads: any. Failures: none.

#include "server/framework/db/ForeignCommits.h"
#include "server/framework/db/TableStamps.h"

#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <string>

namespace Velmoserver {

class TCheckpointPace;

// What the hooks of one connection are told, and tell: they live as long as the connection.
struct TCommitWatch
{
    sqlite3* Connection = nullptr;
    // The account of the file's commits, which the hooks keep for own commits; none without the
    // write-ahead log (TForeignCommits).
    std::shared_ptr<TForeignCommits> Foreign;
    // Commits of bookkeeping only leave the count as it stands.
    bool Bookkeeping = false;
    // What the open transaction wrote, and what the commit under way wrote.
    TTableSet Written;
    TTableSet Committing;
    // Set when the open transaction may have written what the update hook does not see.
    bool WrittenUnseen = false;
    bool CommittingAll = false;
    // The last table the hooks named (rows of one table, columns of one table come in runs), whose
    // id they need not look up again.
    std::string LastTableName;
    TTableId LastTableId = 0;
    // What the statement being prepared reads; and, while set, where the tables that the
    // connection's statements read as they are prepared are added too.
    TTableSet Prepared;
    TTableSet* Recording = nullptr;
    // Set by the authorizer from a DROP's own check to the next, that of its delete.
    bool Dropping = false;
    // While set, SQLite's checkpoint of the write-ahead log, when due at a commit, is only noted in
    // CheckpointDue, for RunDueCheckpoint once the writer's turn has passed on: its syncs need not
    // hold the other writers up.
    bool HoldCheckpoint = false;
    bool CheckpointDue = false;
    // The log's pages at the commit that made it due.
    int LogPages = 0;
};

// Stamps the tables of every commit of the connection, before and after it, unless watch says it
// is bookkeeping; records what its statements read; keeps SQLite's own checkpoint of the
// write-ahead log (which the same hook would otherwise replace).
void WatchCommits(sqlite3* connection, TCommitWatch* watch);

// The checkpoint held back from a commit of the connection, if one is due (and, with a pace, when
// the pace says it is due).
void RunDueCheckpoint(sqlite3* connection, TCommitWatch& watch, TCheckpointPace* pace);

} // namespace Velmoserver
