/*
 * Writes dumps to files and keeps their total size within a limit by deleting the oldest. The
 * constructor counts the files already there, NextName proposes a name, and Write reserves room
 * under the lock, does the file work outside it and takes the reservation back through Forget if
 * the file fails. FEntries runs from oldest to newest and FTotal is the sum of its sizes, so both
 * must change together with FLock held.
 */
#include "server/framework/http/DumpStore.h"

#include "server/framework/http/WriteAll.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace Velmoserver {

namespace {

constexpr std::string_view LineEnd = "\r\n";

// Such bytes have the form 10xxxxxx: 0xBC & 0xC0 is 0x80, while the lead byte 0xC5 gives 0xC0.
bool IsUtf8Continuation(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The lines with CR LF after each; beyond maxBytes only the start, ending where a character starts,
// and a line that says so.
std::string DumpText(const std::vector<std::string>& lines, std::uint64_t maxBytes)
{
    std::uint64_t total = 0;
    for (const std::string& line : lines) {
        total += line.size() + LineEnd.size();
    }
    const bool cut = total > maxBytes;
    // A few bytes past the limit show whether the limit splits a character.
    const std::uint64_t kept = cut ? maxBytes + 4 : total;
    std::string text;
    text.reserve(static_cast<std::size_t>(kept));
    for (const std::string& line : lines) {
        if (text.size() >= kept) {
            break;
        }
        text.append(line, 0,
                    static_cast<std::size_t>(std::min<std::uint64_t>(line.size(), kept - text.size())));
        text.append(
            LineEnd.substr(0, static_cast<std::size_t>(std::min<std::uint64_t>(2, kept - text.size()))));
    }
    if (!cut) {
        return text;
    }
    // text[end] exists, because a cut means at least maxBytes + 1 bytes. With the line "aż" (61 C5
    // BC) and a limit of 2, index 2 is a continuation and index 1 is not, so only "a" stays.
    std::size_t end = static_cast<std::size_t>(maxBytes);
    while (end > 0 && IsUtf8Continuation(text[end])) {
        --end;
    }
    text.resize(end);
    text += "\r\n[cut: only the first " + std::to_string(end) + " bytes are kept]\r\n";
    return text;
}

} // namespace

// A block size of 0 becomes 1, since InBlocks divides by it. No lock is needed while no other
// thread knows the object.
TDumpStore::TDumpStore(std::vector<std::filesystem::path> folders, std::uint64_t blockBytes)
    : FBlockBytes(blockBytes < 1 ? 1 : blockBytes)
{
    CountExistingDumps(folders);
}

// Rounds up to whole blocks, at least one: with 4096, sizes 0 and 1 give 4096 and 4097 gives 8192.
std::uint64_t TDumpStore::InBlocks(std::uint64_t bytes) const
{
    return std::max<std::uint64_t>(1, (bytes + FBlockBytes - 1) / FBlockBytes) * FBlockBytes;
}

void TDumpStore::CountExistingDumps(const std::vector<std::filesystem::path>& folders)
{
    struct TFound
    {
        std::filesystem::file_time_type Time;
        TEntry Entry;
    };
    std::vector<TFound> found;
    for (const std::filesystem::path& folder : folders) {
        std::error_code error;
        // A folder that cannot be opened is skipped, and the others still count.
        for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
             it.increment(error)) {
            std::error_code fileError;
            if (!it->is_regular_file(fileError)) {
                continue;
            }
            const std::uintmax_t size = it->file_size(fileError);
            const auto time = it->last_write_time(fileError);
            if (!fileError) {
                found.push_back({time, {it->path(), InBlocks(size)}});
            }
        }
    }
    // Eviction takes from the front, so the oldest file of all folders must come first; the path
    // settles equal times.
    std::sort(found.begin(), found.end(), [](const TFound& a, const TFound& b) {
        return a.Time != b.Time ? a.Time < b.Time : a.Entry.Path < b.Entry.Path;
    });
    for (TFound& dump : found) {
        FTotal += dump.Entry.Size;
        FEntries.push_back(std::move(dump.Entry));
    }
}

std::filesystem::path TDumpStore::NextName(const std::filesystem::path& folder, std::string_view stamp,
                                           std::string_view suffix)
{
    std::uint64_t index = 0;
    {
        const std::lock_guard guard(FLock);
        auto counter = std::find_if(FCounters.begin(), FCounters.end(),
                                    [&](const TNameCounter& c) { return c.Folder == folder; });
        if (counter == FCounters.end()) {
            counter = FCounters.insert(FCounters.end(), TNameCounter{folder, {}, 0});
        }
        // A new stamp starts at 0 again. Three dumps with one stamp get the plain name, " (1)" and
        // " (2)".
        if (counter->Stamp != stamp) {
            counter->Stamp = stamp;
            counter->Next = 0;
        }
        index = counter->Next++;
    }
    std::string name = std::string(stamp) + std::string(suffix);
    if (index > 0) {
        name += " (" + std::to_string(index) + ")";
    }
    // The disk is not consulted, so the name may exist already; Write then answers NameTaken.
    return folder / name;
}

TDumpStore::TOutcome TDumpStore::Write(const std::filesystem::path& path,
                                       const std::vector<std::string>& lines, TLimits limits)
{
    const std::string text = DumpText(lines, limits.MaxDumpBytes);
    std::vector<std::filesystem::path> evicted;
    {
        // Reserving before writing makes parallel writers count each other's dumps.
        const std::lock_guard guard(FLock);
        if (!Reserve(path, InBlocks(text.size()), limits.MaxTotalBytes, evicted)) {
            return TOutcome::Failed;
        }
    }
    for (const std::filesystem::path& old : evicted) {
        ::unlink(old.c_str());
    }
    // O_EXCL keeps an existing file from being overwritten; 0600 leaves the dump to its owner.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        // Read before Forget, whose calls could change errno.
        const bool taken = errno == EEXIST;
        Forget(path);
        return taken ? TOutcome::NameTaken : TOutcome::Failed;
    }
    const bool written = WriteAll(fd, text);
    // close comes first in the condition, so the descriptor is closed after a failed write too,
    // and its own error counts as a failure.
    if (::close(fd) != 0 || !written) {
        // A part of a dump is of no use and may be what filled the disk.
        ::unlink(path.c_str());
        Forget(path);
        return TOutcome::Failed;
    }
    return TOutcome::Written;
}

std::uint64_t TDumpStore::TotalBytes() const
{
    const std::lock_guard guard(FLock);
    return FTotal;
}

bool TDumpStore::Reserve(const std::filesystem::path& path, std::uint64_t size, std::uint64_t maxTotal,
                         std::vector<std::filesystem::path>& evicted)
{
    // Without this, a dump larger than the limit would evict everything and still not fit.
    if (size > maxTotal) {
        return false;
    }
    // Needs FLock held by the caller. With a limit of 10, a total of 8 and a new size of 4, an
    // oldest entry of 4 goes and the total ends at 8.
    while (!FEntries.empty() && FTotal + size > maxTotal) {
        FTotal -= FEntries.front().Size;
        evicted.push_back(std::move(FEntries.front().Path));
        FEntries.pop_front();
    }
    FEntries.push_back({path, size});
    FTotal += size;
    return true;
}

void TDumpStore::Forget(const std::filesystem::path& path)
{
    const std::lock_guard guard(FLock);
    // The dump just reserved is one of the newest.
    const auto found = std::find_if(FEntries.rbegin(), FEntries.rend(),
                                    [&](const TEntry& entry) { return entry.Path == path; });
    // Another writer may have evicted the entry meanwhile; its size is then already subtracted.
    if (found != FEntries.rend()) {
        FTotal -= found->Size;
        // erase needs a forward iterator, and the base of the next reverse position points at the
        // same entry.
        FEntries.erase(std::next(found).base());
    }
}

} // namespace Velmoserver
