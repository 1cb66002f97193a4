#include "server/framework/listener/RequestWorkers.h"

#include <chrono>

namespace Velmoserver {

TRequestWorkers::TRequestWorkers(std::size_t count)
{
    FThreads.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        FThreads.emplace_back([this] { Serve(); });
    }
}

TRequestWorkers::~TRequestWorkers()
{
    {
        const std::lock_guard lock(FMutex);
        FStopping = true;
    }
    FReady.notify_all();
    for (std::thread& thread : FThreads) {
        thread.join();
    }
}

void TRequestWorkers::Run(TJob job)
{
    bool wake;
    {
        const std::lock_guard lock(FMutex);
        FJobs.push_back(std::move(job));
        FQueued = FJobs.size();
        wake = FJobs.size() > FSpinning;
    }
    if (wake) {
        FReady.notify_one();
    }
}

void TRequestWorkers::Serve()
{
    for (;;) {
        TJob job;
        {
            std::unique_lock lock(FMutex);
            // A worker that just finished looks for the next job a moment before it sleeps: waking a
            // sleeping thread costs more than a request's own work.
            if (FJobs.empty() && !FStopping && FSpinning < MaxSpinning) {
                ++FSpinning;
                lock.unlock();
                const auto until = std::chrono::steady_clock::now() + SpinTime;
                while (FQueued == 0 && !FStopping && std::chrono::steady_clock::now() < until) {
                    std::this_thread::yield();
                }
                lock.lock();
                --FSpinning;
            }
            FReady.wait(lock, [this] { return FStopping || !FJobs.empty(); });
            if (FJobs.empty()) {
                return;
            }
            job = std::move(FJobs.front());
            FJobs.pop_front();
            FQueued = FJobs.size();
        }
        job();
    }
}

} // namespace Velmoserver
