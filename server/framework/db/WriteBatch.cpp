#include "server/framework/db/WriteBatch.h"

#include "server/framework/db/CommitGroup.h"
#include "server/framework/db/DatabaseErrors.h"
#include "server/framework/db/SqliteConnection.h"
#include "server/framework/db/Transaction.h"

#include <exception>
#include <utility>

namespace Velmoserver {

namespace {

constexpr const char* ItemSavepoint = "SAVEPOINT batch_item";
constexpr const char* ItemRelease = "RELEASE SAVEPOINT batch_item";
constexpr const char* ItemRollback = "ROLLBACK TRANSACTION TO SAVEPOINT batch_item";

} // namespace

TWriteBatch::TResult TWriteBatch::Write(const TWork& work, TSqliteConnection& connection, TCommitGroup* group)
{
    TItem self;
    self.Work = &work;
    std::unique_lock lock(FLock);
    FWaiting.push_back(&self);
    if (FWriting) {
        self.Wake.wait(lock, [&self] { return self.Done || self.Writes; });
        if (self.Done) {
            return std::move(self.Result);
        }
    }
    FWriting = true;
    for (int turn = 0; turn < MaxTurns && !FWaiting.empty(); ++turn) {
        const std::vector<TItem*> items = std::exchange(FWaiting, {});
        lock.unlock();
        WriteItems(items, connection, group);
        lock.lock();
        ++FBatches;
        for (TItem* item : items) {
            item->Done = true;
            // Woken under the lock: its waiter cannot leave, and take its item away, before.
            item->Wake.notify_one();
        }
    }
    if (FWaiting.empty()) {
        FWriting = false;
    } else {
        FWaiting.front()->Writes = true;
        FWaiting.front()->Wake.notify_one();
    }
    lock.unlock();
    // Only now, with every work written here answered and the next batch free to start beside it.
    connection.ReleaseCheckpoint(group != nullptr ? &group->Checkpoints() : nullptr);
    return std::move(self.Result);
}

std::uint64_t TWriteBatch::BatchCount() const
{
    const std::lock_guard lock(FLock);
    return FBatches;
}

std::size_t TWriteBatch::WaitingWorks() const
{
    const std::lock_guard lock(FLock);
    return FWaiting.size();
}

void TWriteBatch::WriteItems(const std::vector<TItem*>& items, TSqliteConnection& connection, TCommitGroup* group)
{
    try {
        TTransaction transaction(connection, group);
        for (TItem* item : items) {
            WriteItem(*item, connection);
        }
        transaction.CommitToLogBeforeCheckpoint();
    } catch (const std::exception& error) {
        FailAll(items, error.what());
    } catch (...) {
        // Whatever went through, the waiters must still be told.
        FailAll(items, "an unknown failure");
    }
}

void TWriteBatch::FailAll(const std::vector<TItem*>& items, const std::string& error)
{
    // Nothing of the batch stands.
    for (TItem* item : items) {
        if (item->Result.Refusal == 0 && item->Result.Error.empty()) {
            item->Result.Error = error;
        }
    }
}

void TWriteBatch::WriteItem(TItem& item, TSqliteConnection& connection)
{
    connection.Execute(ItemSavepoint, {});
    try {
        item.Result.Refusal = (*item.Work)(connection);
    } catch (const std::exception& error) {
        item.Result.Error = error.what();
    } catch (...) {
        item.Result.Error = "an unknown failure";
    }
    if (item.Result.Refusal != 0 || !item.Result.Error.empty()) {
        // A failure here fails the whole batch: its transaction is in no known state.
        connection.Execute(ItemRollback, {});
    }
    connection.Execute(ItemRelease, {});
}

} // namespace Velmoserver
