#include "server/framework/http/AllocatorTuning.h"

#include <malloc.h>

#include <mutex>

namespace Velmoserver {

namespace {

constexpr int MiB = 1024 * 1024;
// Request bodies, replies and object trees of a large document stay below this and are reused.
constexpr int MmapThreshold = 32 * MiB;
// With glibc's default, every free that leaves more than 128 KiB at the top of the heap gives it back,
// and the next request faults the pages in again: object trees took three times as long. Updating a
// large tree frees and takes back hundreds of MiB at a time, so a smaller bound still trimmed there.
constexpr int TrimThreshold = 1024 * MiB;

} // namespace

void TuneServerAllocator()
{
    static std::once_flag once;
    std::call_once(once, [] {
        ::mallopt(M_MMAP_THRESHOLD, MmapThreshold);
        ::mallopt(M_TRIM_THRESHOLD, TrimThreshold);
    });
}

} // namespace Velmoserver
