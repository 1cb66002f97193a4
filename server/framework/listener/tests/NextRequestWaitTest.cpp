#include "server/framework/listener/EventLoop.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

using namespace Velmoserver;

TEST(NextRequestWait, AWorkerWaitsOnlyOnAConnectionThatCarriedARequestBefore)
{
    struct TCase
    {
        std::size_t requests;
        bool waits;
    };
    const std::vector<TCase> cases{
        {1, false}, // a connection opened for one request, as a guesser's is
        {2, true},  // the client kept it for a second
        {3, true},
        {1000, true},
    };
    for (const TCase& row : cases) {
        EXPECT_EQ(TEventLoop::MayWaitForNextRequest(row.requests), row.waits) << row.requests << " requests";
    }
}
