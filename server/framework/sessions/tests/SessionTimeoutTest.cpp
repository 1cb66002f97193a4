/*
 * Checks the timeout rule on plain numbers passed in as the current time, so no clock is involved.
 */
#include "server/framework/sessions/SessionTimeout.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Velmoserver;

TEST(SessionTimeout, ASessionLivesUpToTheTimeOutInclusiveAndForeverWithoutOne)
{
    constexpr std::int64_t Min = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t Max = std::numeric_limits<std::int64_t>::max();
    struct Case
    {
        std::int64_t lastAccess, timeout, now;
        bool timedOut;
    };
    // 1000 + 600 = 1600 is still live and 1601 is not; a clock behind the last access ends
    // nothing. In the rows with Min and Max a plain sum or difference could overflow.
    const Case cases[] = {
        {1000, 600, 1600, false}, {1000, 600, 1601, true},     {1000, 600, 999, false},
        {1000, 0, Max, false},    {1000, -5, Max, false},      {Min, 0, Max, false},
        {Min, 600, Min, false},   {Min, 600, Min + 601, true}, {0, Max, Max, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lastAccess << " " << c.timeout << " " << c.now);
        EXPECT_EQ(IsSessionTimedOut(c.lastAccess, c.timeout, c.now), c.timedOut);
    }
    // 1601 - 600 = 1001, in step with the second case, where an access at 1000 has expired.
    EXPECT_EQ(OldestLiveAccess(600, 1601), 1001);
    EXPECT_EQ(OldestLiveAccess(0, 1601), Min);
}
