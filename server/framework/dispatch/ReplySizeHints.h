#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <unordered_map>

namespace Velmoserver {

// The size of each kind of reply's last one (a query's, a type's load), for the next of its kind to
// reserve at once: a text that grows by doubling copies itself at every step and touches about
// twice its final memory, and a list's replies run to tens of megabytes. Memory reserved beyond
// what is written is only address space until it is touched. Threads: any; one mutex.
class TReplySizeHints
{
public:
    // The last reply's bytes, capped at limit; 0 for a kind not answered yet.
    std::size_t Hint(std::int32_t kind, std::size_t limit) const;
    void Remember(std::int32_t kind, std::size_t bytes);

private:
    mutable std::mutex FMutex;
    std::unordered_map<std::int32_t, std::size_t> FBytes;
};

} // namespace Velmoserver
