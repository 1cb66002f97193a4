#pragma once

#include "server/framework/db/StampQueue.h"

#include <cstdint>
#include <string>

namespace Velmoserver {

// A session's last access, for its row of the sessions table: what other sessions read to tell a
// live login and its edit locks from a lapsed one.
struct TSessionTouch
{
    std::string SessionId;
    // Unix seconds, from the server's clock.
    std::int64_t Time = 0;

    const std::string& Key() const { return SessionId; }
};

using TSessionTouchQueue = TStampQueue<TSessionTouch>;

} // namespace Velmoserver
