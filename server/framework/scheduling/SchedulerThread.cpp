/*
 * Calls the scheduler's Tick on a thread of its own, with a pause of one interval before each
 * call, until the destructor sets FStopping and joins. The scheduler is held by reference and must
 * outlive this object.
 */
#include "server/framework/scheduling/SchedulerThread.h"

#include "server/framework/scheduling/Schedulers.h"

namespace Velmoserver::Schedulers {

TSchedulerThread::TSchedulerThread(TScheduler& scheduler, std::chrono::milliseconds interval)
    : FScheduler(scheduler), FInterval(interval), FThread([this] { Run(); })
{
}

TSchedulerThread::~TSchedulerThread()
{
    {
        // Without the lock, the flag could change between Run's check and its sleep, and the
        // wake-up would be lost for a whole interval.
        const std::lock_guard lock(FMutex);
        FStopping = true;
    }
    FWake.notify_all();
    FThread.join();
}

void TSchedulerThread::Run()
{
    std::unique_lock lock(FMutex);
    while (!FWake.wait_for(lock, FInterval, [this] { return FStopping; })) {
        // Released so that the destructor can set the flag during a long Tick; join still waits
        // for that Tick to end.
        lock.unlock();
        try {
            FScheduler.Tick();
        } catch (...) {
            // The handlers report their own failures; the timer goes on.
        }
        lock.lock();
    }
}

} // namespace Velmoserver::Schedulers
