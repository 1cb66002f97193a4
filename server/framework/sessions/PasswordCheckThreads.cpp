/*
 * Runs callers' work on a fixed number of threads at nice 19 while each caller waits. Run queues a
 * pointer to a job on its own stack; Serve takes the jobs in order, runs them without the lock and
 * reports through Failure and Done. FLock guards the queue and the Done flags.
 */
#include "server/framework/sessions/PasswordCheckThreads.h"

#include <sys/resource.h>
#include <unistd.h>

namespace Velmoserver {

TPasswordCheckThreads::TPasswordCheckThreads(std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        FThreads.emplace_back([this] {
            // Only this thread: on Linux the nice value is each thread's own. Should the system refuse,
            // the checks run at the usual priority.
            ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), 19);
            Serve();
        });
    }
}

TPasswordCheckThreads::~TPasswordCheckThreads()
{
    {
        const std::lock_guard lock(FLock);
        FStopping = true;
    }
    FQueued.notify_all();
    for (std::thread& thread : FThreads) {
        thread.join();
    }
}

void TPasswordCheckThreads::Run(const std::function<void()>& work)
{
    TJob job{&work};
    std::unique_lock lock(FLock);
    FJobs.push_back(&job);
    FQueued.notify_one();
    FDone.wait(lock, [&job] { return job.Done; });
    if (job.Failure) {
        std::rethrow_exception(job.Failure);
    }
}

void TPasswordCheckThreads::Serve()
{
    std::unique_lock lock(FLock);
    for (;;) {
        FQueued.wait(lock, [this] { return FStopping || !FJobs.empty(); });
        // Reached only when stopping, and only once the queued jobs have been taken.
        if (FJobs.empty()) {
            return;
        }
        TJob* job = FJobs.front();
        FJobs.pop_front();
        lock.unlock();
        try {
            (*job->Work)();
        } catch (...) {
            job->Failure = std::current_exception();
        }
        lock.lock();
        // Run may return and its job vanish once Done is seen, so Failure is stored before and the
        // job is not touched after the lock is let go.
        job->Done = true;
        FDone.notify_all();
    }
}

} // namespace Velmoserver
