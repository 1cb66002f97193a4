/*
 * One SQLite backup handle is opened and stepped by zero pages in the constructor, then finished
 * by Run or, failing that, by the destructor.
 */
#include "server/framework/backup/DatabaseCopy.h"

#include "server/framework/db/DataGeneration.h"
#include "server/framework/db/DatabaseErrors.h"
#include "server/framework/db/SqliteConnection.h"

namespace Velmoserver {

TDatabaseCopy::TDatabaseCopy(TSqliteConnection& source, TSqliteConnection& target)
    : FTarget(target), FBackup(sqlite3_backup_init(target.Handle(), "main", source.Handle(), "main"))
{
    if (FBackup == nullptr) {
        throw EServerDatabaseError::FromSqlite(target.LastError());
    }
    // A step of no pages takes the target's write lock and keeps it.
    if (sqlite3_backup_step(FBackup, 0) != SQLITE_OK) {
        // The destructor does not run for a constructor that throws, so the handle is released
        // here.
        sqlite3_backup_finish(FBackup);
        throw EServerDatabaseError::FromSqlite(target.LastError());
    }
}

TDatabaseCopy::~TDatabaseCopy()
{
    if (FBackup != nullptr) {
        sqlite3_backup_finish(FBackup);
    }
}

void TDatabaseCopy::Run()
{
    // -1 asks for all remaining pages, so success is SQLITE_DONE, not SQLITE_OK.
    const int stepped = sqlite3_backup_step(FBackup, -1);
    const int finished = sqlite3_backup_finish(FBackup);
    // Cleared before the throw, so the destructor cannot finish the handle twice; Run therefore
    // works once per object.
    FBackup = nullptr;
    if (stepped != SQLITE_DONE || finished != SQLITE_OK) {
        throw EServerDatabaseError::FromSqlite(FTarget.LastError());
    }
    // No commit hook sees a copy.
    MoveDataGeneration();
    sqlite3_wal_checkpoint_v2(FTarget.Handle(), "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

} // namespace Velmoserver
