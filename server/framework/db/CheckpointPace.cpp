#include "server/framework/db/CheckpointPace.h"

namespace Velmoserver {

bool TCheckpointPace::Claim(int logPages)
{
    const std::lock_guard lock(FLock);
    if (FRunning) {
        return false;
    }
    if (logPages < FLastLog) {
        FLastLog = 0;
    }
    if (logPages - FLastLog < CheckpointPages) {
        return false;
    }
    FLastLog = logPages;
    FRunning = true;
    ++FCount;
    return true;
}

void TCheckpointPace::Finish()
{
    const std::lock_guard lock(FLock);
    FRunning = false;
}

std::uint64_t TCheckpointPace::Count() const
{
    const std::lock_guard lock(FLock);
    return FCount;
}

} // namespace Velmoserver
