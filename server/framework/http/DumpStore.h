#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Velmoserver {

// The dump files of the server log (request and query dumps), kept within bounds: a dump holds at
// most MaxDumpBytes of its text (the start, then a line that marks it as cut), and the dumps of the
// store's folders together stay within MaxTotalBytes, the oldest removed first. Names are handed out
// from a counter per folder and time stamp, never by looking for a free one on the disk.
//
// The store counts the dumps it finds in its folders when made (oldest by modification time) and
// those it writes; a file removed by someone else is simply not there to remove.
//
// Threads: every operation may run on any thread; the names and the accounting are guarded by the
// store's lock, files are written and removed outside it. Failures raise nothing: a dump that cannot
// be written (disk full, folder gone) is removed again and reported as such.
class TDumpStore
{
public:
    struct TLimits
    {
        std::uint64_t MaxDumpBytes;
        std::uint64_t MaxTotalBytes;
    };

    enum class TOutcome {
        Written,
        NameTaken, // a file of that name exists: ask for the next name
        Failed,
    };

    // The folders whose dumps count against the total; they need not exist. A dump counts as the
    // blocks it takes on the disk (blockBytes each; the disk's 4 KiB unless a test counts bytes), so
    // that many small dumps cannot take more room, or more files, than the total allows.
    explicit TDumpStore(std::vector<std::filesystem::path> folders, std::uint64_t blockBytes = 4096);
    TDumpStore(const TDumpStore&) = delete;
    TDumpStore& operator=(const TDumpStore&) = delete;

    // stamp + suffix for the first name of that stamp in the folder, then stamp + suffix + " (N)"
    // with N = 1, 2, ...
    std::filesystem::path NextName(const std::filesystem::path& folder, std::string_view stamp,
                                   std::string_view suffix);
    // Writes the lines, each followed by CR LF, to a new owner-only file at path (which must not exist
    // yet), cut to the limit, after removing the oldest dumps that would leave no room for it.
    TOutcome Write(const std::filesystem::path& path, const std::vector<std::string>& lines, TLimits limits);

    // The bytes of the dumps the store counts, in whole blocks.
    std::uint64_t TotalBytes() const;

private:
    struct TEntry
    {
        std::filesystem::path Path;
        std::uint64_t Size;
    };
    struct TNameCounter
    {
        std::filesystem::path Folder;
        std::string Stamp;
        std::uint64_t Next = 0;
    };

    void CountExistingDumps(const std::vector<std::filesystem::path>& folders);
    std::uint64_t InBlocks(std::uint64_t bytes) const;
    // Under the lock: counts the new dump and answers the dumps to remove to make room; false (nothing
    // counted) when the dump alone is larger than the total allows.
    bool Reserve(const std::filesystem::path& path, std::uint64_t size, std::uint64_t maxTotal,
                 std::vector<std::filesystem::path>& evicted);
    void Forget(const std::filesystem::path& path);

    std::uint64_t FBlockBytes;
    mutable std::mutex FLock;
    std::deque<TEntry> FEntries;
    std::uint64_t FTotal = 0;
    std::vector<TNameCounter> FCounters;
};

} // namespace Velmoserver
