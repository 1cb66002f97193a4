#pragma once

#include "server/framework/db/StampQueue.h"

#include <cstdint>
#include <utility>

namespace Velmoserver {

// When and by whom a stored object was last read, for the object history.
struct TAccessStamp
{
    std::uint32_t TypeId = 0;
    std::uint32_t ObjectId = 0;
    std::uint32_t UserId = 0;
    // Unix seconds, from the server's clock.
    std::int64_t Time = 0;

    std::pair<std::uint32_t, std::uint32_t> Key() const { return {TypeId, ObjectId}; }
    bool operator==(const TAccessStamp&) const = default;
};

using TAccessStampQueue = TStampQueue<TAccessStamp>;

} // namespace Velmoserver
