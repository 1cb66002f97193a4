#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace Velmoserver {

// Threads below the requests' priority for work that only takes a core, such as a password's
// hash: at a nice value Niceness above the requests' the scheduler gives a core to a request that wakes beside them at
// once, and to them about a tenth of a core that requests keep busy, so that such work, however much
// of it is asked for, never makes a request wait for a core, and still ends on a machine that other
// programs keep busy. At most count of them, started as work comes.
//
// Threads: Run from any thread; the destructor lets the work under way end and joins the threads.
class TLowPriorityThreads
{
public:
    static constexpr int Niceness = 10;
    // The threads' nice value when the requests run at that one.
    static int NiceValueBelow(int requests);

    explicit TLowPriorityThreads(std::size_t count);
    ~TLowPriorityThreads();
    TLowPriorityThreads(const TLowPriorityThreads&) = delete;
    TLowPriorityThreads& operator=(const TLowPriorityThreads&) = delete;

    // Runs work on one of the threads and returns once it is done; what it raises is raised here.
    void Run(const std::function<void()>& work);

private:
    void Serve();

    const std::size_t FCount;
    std::mutex FLock;
    std::condition_variable FWork;
    std::deque<std::packaged_task<void()>> FJobs;
    std::size_t FIdle = 0;
    bool FStopping = false;
    std::vector<std::thread> FThreads;
};

} // namespace Velmoserver
