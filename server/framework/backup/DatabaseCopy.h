#pragma once

#include <sqlite3.h>

namespace Velmoserver {

class TSqliteConnection;

// Makes a target database's contents a source's, whole, with SQLite's backup API. The target's write
// lock is taken when the object is made and held until the copy commits or the object goes: writers
// of the target wait meanwhile, as for any transaction, and no write is made only to be overwritten.
// The source may still be filled through its own connection meanwhile. Neither connection may be used
// for anything else while the object lives, but the source's for its filling.
//
// EServerDatabaseError when the lock cannot be had within the target's busy time-out or the copy
// fails; the target is then as it was.
class TDatabaseCopy
{
public:
    TDatabaseCopy(TSqliteConnection& source, TSqliteConnection& target);
    TDatabaseCopy(const TDatabaseCopy&) = delete;
    TDatabaseCopy& operator=(const TDatabaseCopy&) = delete;
    // Lets the lock go, the target unchanged, unless Run went first.
    ~TDatabaseCopy();

    // Copies every page in one write transaction of the target, synced as its commits are; other
    // connections read the old contents until it commits. The target's write-ahead log is then
    // checkpointed, as after a commit of that size.
    void Run();

private:
    TSqliteConnection& FTarget;
    sqlite3_backup* FBackup;
};

} // namespace Velmoserver
