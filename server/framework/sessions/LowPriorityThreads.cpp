/*
 * Runs callers' work on a small pool of threads with a raised nice value while each caller waits.
 * Run queues a packaged_task and blocks on its future; Serve takes the tasks in order and runs
 * them without the lock. FLock guards the queue, the idle count and the list of threads.
 */
#include "server/framework/sessions/LowPriorityThreads.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>

namespace Velmoserver {

namespace {

void PutCallerBelow()
{
    // Linux's nice value is a thread's own, and starts as its creator's.
    const auto self = static_cast<id_t>(::gettid());
    ::setpriority(PRIO_PROCESS, self, TLowPriorityThreads::NiceValueBelow(::getpriority(PRIO_PROCESS, self)));
}

} // namespace

int TLowPriorityThreads::NiceValueBelow(int requests)
{
    // From 0 this gives 10; from 12 it gives 19, the highest nice value Linux takes.
    return std::min(requests + Niceness, 19);
}

TLowPriorityThreads::TLowPriorityThreads(std::size_t count) : FCount(std::max<std::size_t>(1, count)) {}

TLowPriorityThreads::~TLowPriorityThreads()
{
    {
        const std::lock_guard lock(FLock);
        FStopping = true;
    }
    FWork.notify_all();
    for (std::thread& thread : FThreads) {
        thread.join();
    }
}

void TLowPriorityThreads::Run(const std::function<void()>& work)
{
    std::packaged_task<void()> job(work);
    std::future<void> done = job.get_future();
    {
        const std::lock_guard lock(FLock);
        FJobs.push_back(std::move(job));
        if (FIdle < FJobs.size() && FThreads.size() < FCount) {
            FThreads.emplace_back([this] { Serve(); });
        }
    }
    FWork.notify_one();
    done.get();
}

void TLowPriorityThreads::Serve()
{
    PutCallerBelow();
    std::unique_lock lock(FLock);
    for (;;) {
        ++FIdle;
        FWork.wait(lock, [this] { return FStopping || !FJobs.empty(); });
        --FIdle;
        // Stopping ends a thread only when the queue is empty, so jobs queued before it still run.
        if (FJobs.empty()) {
            return;
        }
        std::packaged_task<void()> job = std::move(FJobs.front());
        FJobs.pop_front();
        lock.unlock();
        // The task keeps what the work throws for its future, so an exception does not end this
        // thread.
        job();
        lock.lock();
    }
}

} // namespace Velmoserver
