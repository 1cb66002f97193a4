#include "server/framework/RequestWorkers.h"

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
    {
        const std::lock_guard lock(FMutex);
        FJobs.push_back(std::move(job));
    }
    FReady.notify_one();
}

void TRequestWorkers::Serve()
{
    for (;;) {
        TJob job;
        {
            std::unique_lock lock(FMutex);
            FReady.wait(lock, [this] { return FStopping || !FJobs.empty(); });
            if (FJobs.empty()) {
                return;
            }
            job = std::move(FJobs.front());
            FJobs.pop_front();
        }
        job();
    }
}

} // namespace Velmoserver
