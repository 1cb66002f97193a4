#pragma once

// When and by whom stored objects were last read, gathered in memory and written to the object
// history in batches: a read then needs no write lock and no synced commit of its own, so readers
// never queue behind each other for it. A stamp reaches the database within one interval; the last
// ones when the queue stops. Only the newest stamp of each object is kept.
//
// Threads: Record from any request thread; the queue's own thread calls the writer once per
// interval while stamps wait; Stop writes what is left on the caller's thread. Failures: stamps the
// writer could not write wait for the next interval (a newer stamp of the same object wins).

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace Velmoserver {

struct TAccessStamp
{
    std::uint32_t TypeId = 0;
    std::uint32_t ObjectId = 0;
    std::uint32_t UserId = 0;
    // Unix seconds, from the server's clock.
    std::int64_t Time = 0;

    bool operator==(const TAccessStamp&) const = default;
};

class TAccessStampQueue
{
public:
    // True when every stamp was written.
    using TWriter = std::function<bool(const std::vector<TAccessStamp>&)>;

    static constexpr std::chrono::milliseconds DefaultInterval{1000};

    TAccessStampQueue() = default;
    TAccessStampQueue(const TAccessStampQueue&) = delete;
    TAccessStampQueue& operator=(const TAccessStampQueue&) = delete;
    ~TAccessStampQueue();

    // Starts the writing thread (nothing when it runs already).
    void Start(TWriter writer, std::chrono::milliseconds interval = DefaultInterval);
    // Ends the thread and writes what is left; true when nothing is left unwritten. The writer is
    // let go: what is left waits for the next Start and is never written through a server that is
    // going away.
    bool Stop();
    void Record(const TAccessStamp& stamp);
    // Writes the waiting stamps now; true when nothing is left unwritten.
    bool Flush();
    std::size_t PendingCount() const;

private:
    void Run(std::chrono::milliseconds interval);

    mutable std::mutex FLock;
    std::condition_variable FWake;
    std::map<std::pair<std::uint32_t, std::uint32_t>, TAccessStamp> FPending;
    // One write at a time, so that a later batch never lands before an earlier one.
    std::mutex FWriting;
    TWriter FWriter;
    bool FStopping = false;
    std::thread FThread;
};

} // namespace Velmoserver
