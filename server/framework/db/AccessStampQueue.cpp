#include "server/framework/db/AccessStampQueue.h"

namespace Velmoserver {

TAccessStampQueue::~TAccessStampQueue()
{
    Stop();
}

void TAccessStampQueue::Start(TWriter writer, std::chrono::milliseconds interval)
{
    std::lock_guard lock(FLock);
    if (FThread.joinable()) {
        return;
    }
    FWriter = std::move(writer);
    FStopping = false;
    FThread = std::thread([this, interval] { Run(interval); });
}

bool TAccessStampQueue::Stop()
{
    {
        std::lock_guard lock(FLock);
        FStopping = true;
    }
    FWake.notify_all();
    if (FThread.joinable()) {
        FThread.join();
    }
    const bool written = Flush();
    std::lock_guard writing(FWriting);
    std::lock_guard lock(FLock);
    FWriter = nullptr;
    return written;
}

void TAccessStampQueue::Record(const TAccessStamp& stamp)
{
    std::lock_guard lock(FLock);
    FPending[{stamp.TypeId, stamp.ObjectId}] = stamp;
}

bool TAccessStampQueue::Flush()
{
    std::lock_guard writing(FWriting);
    std::map<std::pair<std::uint32_t, std::uint32_t>, TAccessStamp> batch;
    TWriter writer;
    {
        std::lock_guard lock(FLock);
        batch.swap(FPending);
        writer = FWriter;
    }
    if (batch.empty()) {
        return true;
    }
    std::vector<TAccessStamp> stamps;
    stamps.reserve(batch.size());
    for (const auto& [key, stamp] : batch) {
        stamps.push_back(stamp);
    }
    if (writer && writer(stamps)) {
        return true;
    }
    // Kept for the next try, unless the object was read again meanwhile.
    std::lock_guard lock(FLock);
    FPending.merge(batch);
    return false;
}

std::size_t TAccessStampQueue::PendingCount() const
{
    std::lock_guard lock(FLock);
    return FPending.size();
}

void TAccessStampQueue::Run(std::chrono::milliseconds interval)
{
    std::unique_lock lock(FLock);
    while (!FStopping) {
        FWake.wait_for(lock, interval, [this] { return FStopping; });
        if (FStopping || FPending.empty()) {
            continue;
        }
        lock.unlock();
        Flush();
        lock.lock();
    }
}

} // namespace Velmoserver
