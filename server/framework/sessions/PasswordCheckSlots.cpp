#include "server/framework/sessions/PasswordCheckSlots.h"

#include <algorithm>
#include <thread>

namespace Velmoserver {

TPasswordCheckSlots::TPasswordCheckSlots(std::size_t capacity)
    : FCapacity(capacity > 0 ? capacity : std::max(1u, std::thread::hardware_concurrency()))
{
}

TPasswordCheckSlots::TSlot TPasswordCheckSlots::Take()
{
    std::unique_lock lock(FLock);
    if (FRunning >= FCapacity) {
        if (FWaiting >= MaxWaiting) {
            return TSlot(nullptr);
        }
        ++FWaiting;
        const bool freed = FFreed.wait_for(lock, MaxWait, [this] { return FRunning < FCapacity; });
        --FWaiting;
        if (!freed) {
            return TSlot(nullptr);
        }
    }
    ++FRunning;
    return TSlot(this);
}

void TPasswordCheckSlots::Release()
{
    {
        const std::lock_guard lock(FLock);
        --FRunning;
    }
    FFreed.notify_one();
}

} // namespace Velmoserver
