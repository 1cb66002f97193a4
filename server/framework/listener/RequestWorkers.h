#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Velmoserver {

// A fixed number of threads that run the jobs given to them in order of arrival. The listener gives
// them complete requests only, so a slow client never holds one. A job goes to the worker that fell
// asleep last: its caches and its allocator arena still hold what its last request grew them to,
// where a worker asleep for long would take each page of a large reply anew from the system.
//
// Threads: Run from any thread; the destructor runs the jobs already given, then joins the threads.
class TRequestWorkers
{
public:
    using TJob = std::function<void()>;

    explicit TRequestWorkers(std::size_t count);
    ~TRequestWorkers();
    TRequestWorkers(const TRequestWorkers&) = delete;
    TRequestWorkers& operator=(const TRequestWorkers&) = delete;

    void Run(TJob job);

private:
    // A worker's place in the list of sleepers, which the one who calls it takes it off.
    struct TSleeper
    {
        std::condition_variable Wake;
        bool Called = false;
    };

    void Serve(TSleeper& self);

    // Workers that look for a job before they sleep, and for how long.
    static constexpr std::size_t MaxSpinning = 2;
    static constexpr std::chrono::microseconds SpinTime{200};

    std::mutex FMutex;
    std::deque<TJob> FJobs;
    // The queue's length, for the workers that look without the lock.
    std::atomic<std::size_t> FQueued = 0;
    std::size_t FSpinning = 0;
    std::atomic<bool> FStopping = false;
    // One for each thread, for the object's life.
    std::vector<std::unique_ptr<TSleeper>> FSlots;
    // The sleeping workers, the latest asleep last.
    std::vector<TSleeper*> FSleepers;
    std::vector<std::thread> FThreads;
};

} // namespace Velmoserver
