#pragma once

// Bookkeeping stamps (when an object or a session was last used) gathered in memory and written in
// batches: the request that makes one then needs no write lock and no synced commit of its own, so
// readers never queue behind the writers for it. A stamp reaches the database within one interval;
// the last ones when the queue stops. Only the newest stamp of each key is kept.
//
// TStamp: a copyable value whose Key() names what it stamps (ordered, so that a batch is written in
// one order).
//
// Threads: Record from any request thread; the queue's own thread calls the writer once per
// interval while stamps wait; Stop writes what is left on the caller's thread. Failures: stamps the
// writer could not write wait for the next interval (a newer stamp of the same key wins).

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

namespace Velmoserver {

template <typename TStamp>
class TStampQueue
{
public:
    // True when every stamp was written.
    using TWriter = std::function<bool(const std::vector<TStamp>&)>;

    static constexpr std::chrono::milliseconds DefaultInterval{1000};

    TStampQueue() = default;
    TStampQueue(const TStampQueue&) = delete;
    TStampQueue& operator=(const TStampQueue&) = delete;
    ~TStampQueue() { Stop(); }

    // Starts the writing thread (nothing when it runs already).
    void Start(TWriter writer, std::chrono::milliseconds interval = DefaultInterval)
    {
        const std::lock_guard lock(FLock);
        if (FThread.joinable()) {
            return;
        }
        FWriter = std::move(writer);
        FStopping = false;
        FThread = std::thread([this, interval] { Run(interval); });
    }

    // Ends the thread and writes what is left; true when nothing is left unwritten. The writer is
    // let go: what is left waits for the next Start and is never written through a server that is
    // going away.
    bool Stop()
    {
        {
            const std::lock_guard lock(FLock);
            FStopping = true;
        }
        FWake.notify_all();
        if (FThread.joinable()) {
            FThread.join();
        }
        const bool written = Flush();
        const std::lock_guard writing(FWriting);
        const std::lock_guard lock(FLock);
        FWriter = nullptr;
        return written;
    }

    void Record(const TStamp& stamp)
    {
        const std::lock_guard lock(FLock);
        FPending.insert_or_assign(stamp.Key(), stamp);
    }

    // Writes the waiting stamps now; true when nothing is left unwritten.
    bool Flush()
    {
        const std::lock_guard writing(FWriting);
        TPending batch;
        TWriter writer;
        {
            const std::lock_guard lock(FLock);
            batch.swap(FPending);
            writer = FWriter;
        }
        if (batch.empty()) {
            return true;
        }
        std::vector<TStamp> stamps;
        stamps.reserve(batch.size());
        for (const auto& [key, stamp] : batch) {
            stamps.push_back(stamp);
        }
        if (writer && writer(stamps)) {
            return true;
        }
        // Kept for the next try, unless the key was stamped again meanwhile.
        const std::lock_guard lock(FLock);
        FPending.merge(batch);
        return false;
    }

    std::size_t PendingCount() const
    {
        const std::lock_guard lock(FLock);
        return FPending.size();
    }

private:
    using TPending = std::map<std::decay_t<decltype(std::declval<const TStamp&>().Key())>, TStamp>;

    void Run(std::chrono::milliseconds interval)
    {
        std::unique_lock lock(FLock);
        while (!FStopping) {
            FWake.wait_for(lock, interval, [this] { return FStopping; });
            if (FStopping || FPending.empty()) {
                continue;
            }
            lock.unlock();
            Flush();
            lock.lock();
        }
    }

    mutable std::mutex FLock;
    std::condition_variable FWake;
    TPending FPending;
    // One write at a time, so that a later batch never lands before an earlier one.
    std::mutex FWriting;
    TWriter FWriter;
    bool FStopping = false;
    std::thread FThread;
};

} // namespace Velmoserver
