#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Velmoserver {

// Runs slow work on threads of low CPU priority (NiceSteps below the process's), so that whenever the work
// and the requests want more cores than there are, the requests go first: a password check takes a core for a
// fifth of a second, and a server whose cores all check guessed passwords would otherwise answer its users'
// requests in the checks' turn. Not the lowest priority: beside a runnable request thread a check still
// gets about a tenth of its time (weight 110 against 1024), so that under a storm of requests, refused
// guesses among them, a user's login still ends within seconds, where nice 19 or SCHED_IDLE would leave
// it waiting as long as the storm lasts. Threads are started as callers need them and kept for the next
// ones.
//
// Thread-safe. The destructor lets the jobs under way end and joins the threads.
class TLowPriorityRunner
{
public:
    static constexpr int NiceSteps = 10;
    static constexpr int MaxNice = 19;
    // The nice value of the threads when the thread that starts them is at callerNice.
    static int NiceOf(int callerNice);

    TLowPriorityRunner() = default;
    ~TLowPriorityRunner();
    TLowPriorityRunner(const TLowPriorityRunner&) = delete;
    TLowPriorityRunner& operator=(const TLowPriorityRunner&) = delete;

    // Runs job on one of the threads and returns once it has ended, throwing what it threw. Where no
    // thread can be started and none is running, job runs on the calling thread.
    void Run(const std::function<void()>& job);

    // The threads started so far.
    std::size_t Threads() const;

private:
    struct TTask
    {
        const std::function<void()>* Job;
        std::exception_ptr Error;
        bool Done = false;
    };

    void Serve();

    mutable std::mutex FLock;
    std::condition_variable FWork;
    std::condition_variable FEnded;
    std::deque<TTask*> FTasks;
    // Threads not running a job: each takes the next task in line.
    std::size_t FIdle = 0;
    bool FStopping = false;
    std::vector<std::thread> FThreads;
};

} // namespace Velmoserver
