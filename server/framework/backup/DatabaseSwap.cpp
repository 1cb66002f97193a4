#include "server/framework/backup/DatabaseSwap.h"

#include "server/framework/backup/BackupStage.h"
#include "server/framework/db/DatabaseErrors.h"
#include "server/framework/db/SqliteConnection.h"
#include "shared/foundation/application/Exceptions.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Velmoserver {

namespace {

void Reach(const TSwapPointHandler& reached, TSwapPoint point)
{
    if (reached) {
        reached(point);
    }
}

// The new name survives a power cut too; the database is in place whatever this answers.
void SyncFolder(const std::filesystem::path& folder)
{
    const int descriptor = ::open(folder.c_str(), O_DIRECTORY | O_RDONLY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

} // namespace

bool MatchStageToDatabase(const std::filesystem::path& stage, const std::filesystem::path& database)
{
    struct stat owner
    {
    };
    struct stat current
    {
    };
    if (::lstat(database.c_str(), &owner) != 0 || !S_ISREG(owner.st_mode) || owner.st_nlink != 1 ||
        ::stat(stage.c_str(), &current) != 0) {
        return false;
    }
    if ((owner.st_uid != current.st_uid || owner.st_gid != current.st_gid) &&
        ::chown(stage.c_str(), owner.st_uid, owner.st_gid) != 0) {
        return false;
    }
    return ::chmod(stage.c_str(), owner.st_mode & 07777) == 0;
}

bool LockDatabaseAlone(TSqliteConnection& live)
{
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(live.Handle(), "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK ||
        file == nullptr || file->pMethods == nullptr) {
        return false;
    }
    // Every connection in write-ahead-log mode holds a shared lock of the file while it is open, so
    // the exclusive one is refused while any other is.
    if (file->pMethods->xLock(file, SQLITE_LOCK_EXCLUSIVE) == SQLITE_OK) {
        return true;
    }
    file->pMethods->xUnlock(file, SQLITE_LOCK_SHARED);
    return false;
}

void SwapInWhole(std::unique_ptr<TSqliteConnection> live, std::unique_ptr<TSqliteConnection> guard,
                 Velmocommons::TFileDescriptor stageDescriptor, TStageFile& stage,
                 const std::filesystem::path& database, const TSwapPointHandler& reached)
{
    // The old file becomes whole by itself, and no frame of its log is left to be read into the new one.
    int logFrames = -1;
    if (sqlite3_wal_checkpoint_v2(live->Handle(), "main", SQLITE_CHECKPOINT_TRUNCATE, &logFrames, nullptr) !=
            SQLITE_OK ||
        logFrames != 0) {
        throw EServerDatabaseError::FromSqlite(live->LastError());
    }
    Reach(reached, TSwapPoint::LogMovedIn);
    stage.RenameTo(database);
    SyncFolder(FolderOf(database));
    Reach(reached, TSwapPoint::Renamed);
    // Removes the emptied log and the shared memory by their names, while the guard keeps every new
    // connection from making its own.
    live.reset();
    Reach(reached, TSwapPoint::OldClosed);
    guard.reset();
    stageDescriptor.Close();
}

} // namespace Velmoserver
