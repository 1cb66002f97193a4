/*
 * Sets the stop flag and wakes the threads that pause on it.
 */
#include "shared/restclient/CancelFlag.h"

namespace Restclient {

void TCancelFlag::Cancel()
{
    {
        // Without the lock, a waiter between its check and its sleep would miss the wake.
        const std::lock_guard lock(FMutex);
        FCancelled = true;
    }
    FWoken.notify_all();
}

bool TCancelFlag::WaitFor(std::chrono::milliseconds time)
{
    std::unique_lock lock(FMutex);
    return FWoken.wait_for(lock, time, [this] { return FCancelled.load(); });
}

} // namespace Restclient
