#pragma once

// A server clock that stands still until the test advances it, so that a test crosses a session's
// time-out without waiting.

#include "server/framework/sessions/ServerClock.h"

#include <atomic>
#include <cstdint>

namespace ServerTest {

class TManualClock : public Velmoserver::TServerClock
{
public:
    std::int64_t Now() const override { return FNow.load(); }
    void Advance(std::int64_t seconds) { FNow += seconds; }

private:
    std::atomic<std::int64_t> FNow{1'700'000'000};
};

} // namespace ServerTest
