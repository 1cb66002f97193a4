#pragma once

#include <cstdint>

namespace Velmoserver {

// The server's source of "now" for session and lock times: the local wall-clock reading as Unix
// seconds without a time-zone shift (the form the database keeps). Tests put a clock of their own
// in its place to cross a time-out without waiting.
class TServerClock
{
public:
    virtual ~TServerClock() = default;
    virtual std::int64_t Now() const = 0;
};

// The real clock, shared by every server that was given no other.
const TServerClock& SystemClock();

} // namespace Velmoserver
