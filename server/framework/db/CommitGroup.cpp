#include "server/framework/db/CommitGroup.h"

#include <algorithm>

namespace Velmoserver {

bool TCommitGroup::EnterWriter(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(FLock);
    if (!FWriting && FWaiters.empty()) {
        FWriting = true;
        return true;
    }
    TWaiter self;
    FWaiters.push_back(&self);
    if (self.Wake.wait_for(lock, timeout, [&self] { return self.Granted; })) {
        return true;
    }
    FWaiters.erase(std::find(FWaiters.begin(), FWaiters.end(), &self));
    return false;
}

void TCommitGroup::LeaveWriter()
{
    const std::lock_guard lock(FLock);
    if (FWaiters.empty()) {
        FWriting = false;
        return;
    }
    // The turn passes without the group ever looking free, so that nobody who comes now overtakes.
    TWaiter* next = FWaiters.front();
    FWaiters.pop_front();
    next->Granted = true;
    next->Wake.notify_one();
}

std::size_t TCommitGroup::WaitingWriters() const
{
    const std::lock_guard lock(FLock);
    return FWaiters.size();
}

bool TCommitGroup::IsBusy() const
{
    const std::lock_guard lock(FLock);
    return FWriting;
}

std::uint64_t TCommitGroup::Committed()
{
    const std::lock_guard lock(FLock);
    return ++FCommits;
}

bool TCommitGroup::WaitDurable(std::uint64_t commit, sqlite3* connection)
{
    std::unique_lock lock(FLock);
    while (FDurable < commit) {
        if (FSyncing) {
            FSynced.wait(lock);
            continue;
        }
        // Every commit numbered so far has written its frames: this sync covers them all.
        const std::uint64_t covered = FCommits;
        FSyncing = true;
        lock.unlock();
        const bool synced = SyncLog(connection);
        lock.lock();
        FSyncing = false;
        ++FSyncs;
        if (synced) {
            FDurable = std::max(FDurable, covered);
        }
        FSynced.notify_all();
        if (!synced) {
            return false;
        }
    }
    return true;
}

std::uint64_t TCommitGroup::SyncCount() const
{
    const std::lock_guard lock(FLock);
    return FSyncs;
}

bool TCommitGroup::SyncLog(sqlite3* connection)
{
    // The connection's own handle of the log file: SQLite's sync, the one synchronous = FULL makes.
    sqlite3_file* log = nullptr;
    if (sqlite3_file_control(connection, "main", SQLITE_FCNTL_JOURNAL_POINTER, &log) != SQLITE_OK ||
        log == nullptr || log->pMethods == nullptr) {
        return false;
    }
    return log->pMethods->xSync(log, SQLITE_SYNC_NORMAL) == SQLITE_OK;
}

} // namespace Velmoserver
