#include "server/framework/sessions/LowPriorityRunner.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <system_error>

namespace Velmoserver {

namespace {

// For the calling thread, for good: an unprivileged thread may lower its priority but not raise it.
// Where the system refuses, the thread runs at its first priority.
void LowerOwnPriority()
{
    const auto self = static_cast<id_t>(::gettid());
    ::setpriority(PRIO_PROCESS, self, TLowPriorityRunner::NiceOf(::getpriority(PRIO_PROCESS, self)));
}

} // namespace

TLowPriorityRunner::~TLowPriorityRunner()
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

int TLowPriorityRunner::NiceOf(int callerNice)
{
    return std::min(MaxNice, callerNice + NiceSteps);
}

std::size_t TLowPriorityRunner::Threads() const
{
    const std::lock_guard lock(FLock);
    return FThreads.size();
}

void TLowPriorityRunner::Run(const std::function<void()>& job)
{
    TTask task{&job, nullptr};
    std::unique_lock lock(FLock);
    FTasks.push_back(&task);
    // Each idle thread takes one task: one more is started when the tasks waiting outnumber them.
    if (FTasks.size() > FIdle) {
        try {
            FThreads.emplace_back([this] { Serve(); });
            ++FIdle;
        } catch (const std::system_error&) {
            if (FThreads.empty()) {
                FTasks.erase(std::find(FTasks.begin(), FTasks.end(), &task));
                lock.unlock();
                job();
                return;
            }
            // A running thread takes the task once it is free.
        }
    }
    FWork.notify_one();
    FEnded.wait(lock, [&task] { return task.Done; });
    if (task.Error) {
        std::rethrow_exception(task.Error);
    }
}

void TLowPriorityRunner::Serve()
{
    LowerOwnPriority();
    std::unique_lock lock(FLock);
    for (;;) {
        if (FTasks.empty()) {
            if (FStopping) {
                return;
            }
            FWork.wait(lock);
            continue;
        }
        TTask& task = *FTasks.front();
        FTasks.pop_front();
        --FIdle;
        lock.unlock();
        try {
            (*task.Job)();
        } catch (...) {
            task.Error = std::current_exception();
        }
        lock.lock();
        ++FIdle;
        // The caller may leave as soon as it sees Done, so it is told with the lock held.
        task.Done = true;
        FEnded.notify_all();
    }
}

} // namespace Velmoserver
