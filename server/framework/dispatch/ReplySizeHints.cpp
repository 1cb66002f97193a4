/*
 * Keeps one byte count per reply kind, which a later Remember overwrites, even with a smaller one.
 */
#include "server/framework/dispatch/ReplySizeHints.h"

#include <algorithm>

namespace Velmoserver {

std::size_t TReplySizeHints::Hint(std::int32_t kind, std::size_t limit) const
{
    const std::lock_guard lock(FMutex);
    const auto found = FBytes.find(kind);
    // With 50 remembered and a limit of 32, this gives 32.
    return found == FBytes.end() ? 0 : std::min(found->second, limit);
}

void TReplySizeHints::Remember(std::int32_t kind, std::size_t bytes)
{
    const std::lock_guard lock(FMutex);
    FBytes[kind] = bytes;
}

} // namespace Velmoserver
