#pragma once

#include <cstdint>

namespace Velmoserver {

class TCommitGroup;
class TSqliteConnection;

// The unit of work of every write: begins with the database's write lock, is committed only by an
// explicit Commit and otherwise rolled back when it goes, also when an exception passes through.
// With a commit group, the writer takes its turn there first and its commit shares the group's
// syncs of the write-ahead log; Commit still returns only once the commit is on disk.
class TTransaction
{
public:
    // "BEGIN IMMEDIATE TRANSACTION": waits up to the busy time-out for another writer, then raises
    // EServerDatabaseError.
    explicit TTransaction(TSqliteConnection& connection, TCommitGroup* group = nullptr);
    TTransaction(TTransaction&& other) noexcept;
    TTransaction& operator=(TTransaction&&) = delete;
    ~TTransaction();

    // EServerDatabaseError when the commit fails; the work is then rolled back. Also when the
    // group's sync fails after the commit: the work may then stand, but it was not acknowledged.
    void Commit();
    // The same, but returns once the commit is in the write-ahead log, before its sync: a crash of
    // the program keeps it, a power cut may not (until the group's next sync, which any later
    // commit waits for).
    void CommitToLog();
    // The same, but a checkpoint that the commit made due waits for the connection's
    // ReleaseCheckpoint, so that those the commit concerns may be answered before it runs.
    void CommitToLogBeforeCheckpoint();
    void Rollback() noexcept;
    // True until committed or rolled back.
    bool IsOpen() const { return FConnection != nullptr; }

private:
    // Commits and leaves the group; the commit's number in the group, 0 without a group.
    std::uint64_t CommitAndLeave(bool runCheckpoint = true);

    TSqliteConnection* FConnection;
    TCommitGroup* FGroup;
};

} // namespace Velmoserver
