#include "server/framework/db/CheckpointPace.h"

namespace Velmoserver {

bool TCheckpointPace::Claim(int logPages)
{
    return Take(logPages, FLastLog, CheckpointPages);
}

bool TCheckpointPace::ClaimRestart(int logPages)
{
    return Take(logPages, FLastRestart, RestartPages);
}

bool TCheckpointPace::Take(int logPages, int& lastTaken, int leastPages)
{
    const std::lock_guard lock(FLock);
    if (FRunning) {
        return false;
    }
    if (logPages < lastTaken) {
        lastTaken = 0;
    }
    if (logPages < leastPages || logPages - lastTaken < CheckpointPages) {
        return false;
    }
    lastTaken = logPages;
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
