#pragma once

#include "shared/foundation/files/FileDescriptor.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace Velmoserver {

class TSqliteConnection;
class TStageFile;

// A restore's complete file put in the database's place whole, by a rename, instead of its pages
// copied into the live file's log: at a kill at any point the database is either the old file or
// the new one, each whole. Only while no other connection has the live file open, since an open
// connection would go on reading and writing the old file.

// The stage given the database file's owner, group and mode; false when the database's name is no
// regular file of one name (a link, whose target a rename would leave as it was) or the owner cannot
// be given (a process of another user than the file's, not root).
bool MatchStageToDatabase(const std::filesystem::path& stage, const std::filesystem::path& database);

// True, with the file's exclusive lock held by the connection until it closes, when no other
// connection of this process or another holds a lock of the database file; false, nothing changed,
// otherwise. The connection (in write-ahead-log mode) may hold the write lock meanwhile, so that no
// writer comes in between.
bool LockDatabaseAlone(TSqliteConnection& live);

// The points of SwapInWhole after each of its steps, for tests that stop the process there.
enum class TSwapPoint {
    LogMovedIn, // the old log checkpointed into the old file and emptied
    Renamed,    // the stage under the database's name
    OldClosed,  // the old file's log and shared memory removed
};
using TSwapPointHandler = std::function<void(TSwapPoint)>;

// Puts the stage, whose bytes are on the disk, in the database's place. live holds the exclusive
// lock of LockDatabaseAlone and no transaction. guard is the connection that wrote the stage, in
// exclusive locking mode without a journal: connections opened after the rename wait for it, until
// the old file's log and shared memory, which closing live removes by their names, are gone.
// stageDescriptor, open on the stage, is closed only after the guard, whose locks its closing would
// let go. Closes all three. Velmocommons::Exception or EServerDatabaseError when a step before the
// rename fails; the database is then as it was.
void SwapInWhole(std::unique_ptr<TSqliteConnection> live, std::unique_ptr<TSqliteConnection> guard,
                 Velmocommons::TFileDescriptor stageDescriptor, TStageFile& stage,
                 const std::filesystem::path& database, const TSwapPointHandler& reached);

} // namespace Velmoserver
