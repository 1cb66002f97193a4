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
// over, and never two run at once. Such checkpoints after the turns never quite catch up with
// writers that keep coming, so a log past RestartPages is started over in a writer's turn
// (TSqliteConnection::RestartLongLog), which keeps the log file's size bounded.
//
// Thread-safe.
class TCheckpointPace
{
public:
    // SQLite's own default threshold.
    static constexpr int CheckpointPages = 1000;
    static constexpr int RestartPages = 16 * CheckpointPages;

    // Whether a checkpoint is due for a log of that many pages now; when it is, it is taken, and
    // Finish must follow once it has run.
    bool Claim(int logPages);
    // The same for starting a log of that many pages over; one refused by a reader still in it is
    // tried again once the log has grown by CheckpointPages.
    bool ClaimRestart(int logPages);
    void Finish();
    // Checkpoints taken so far (for tests).
    std::uint64_t Count() const;

private:
    // Takes a checkpoint for a log of at least leastPages that has grown by CheckpointPages since
    // lastTaken (or started over).
    bool Take(int logPages, int& lastTaken, int leastPages);

    mutable std::mutex FLock;
    // The log's pages when the last checkpoint was taken; a smaller log has started over.
    int FLastLog = 0;
    // The same for the last start anew that was tried.
    int FLastRestart = 0;
    bool FRunning = false;
    std::uint64_t FCount = 0;
};

} // namespace Velmoserver
