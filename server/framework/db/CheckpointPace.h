#pragma once

#include <cstdint>
#include <mutex>

namespace Velmoserver {

// When the writers of one database file copy the write-ahead log back into it. A passive checkpoint
// copies only what no reader still needs, and the log starts over only at a moment when no reader
// uses it, so under a steady stream of readers it seldom does and stays above SQLite's threshold:
// checking at every commit past it, as SQLite does, would give nearly every commit a checkpoint of a
// few new pages and its two syncs, competing with the log's own sync. So a checkpoint is due once
// the log has grown by CheckpointPages since the last one began, as it is for a log that starts
// over, and never two run at once.
//
// Thread-safe.
class TCheckpointPace
{
public:
    // SQLite's own default threshold.
    static constexpr int CheckpointPages = 1000;

    // Whether a checkpoint is due for a log of that many pages now; when it is, it is taken, and
    // Finish must follow once it has run.
    bool Claim(int logPages);
    void Finish();
    // Checkpoints taken so far (for tests).
    std::uint64_t Count() const;

private:
    mutable std::mutex FLock;
    // The log's pages when the last checkpoint was taken; a smaller log has started over.
    int FLastLog = 0;
    bool FRunning = false;
    std::uint64_t FCount = 0;
};

} // namespace Velmoserver
