/*
 * Checks IsLoopbackAddress against a table of addresses, each with the expected answer.
 */
#include "client/connection/transport/LoopbackHost.h"

#include <gtest/gtest.h>

using Network::IsLoopbackAddress;

TEST(LoopbackHost, OnlyThisMachinesAddressesCount)
{
    const std::pair<const char*, bool> cases[] = {
        {"localhost", true},
        {"LocalHost.", true},
        {"http://localhost/app", true},
        {"127.0.0.1", true},
        {"127.10.20.30", true},
        {"https://127.0.0.1:4501/x", true},
        {"::1", true},
        {"[::1]:4501", true},
        {"http://[::1]/kv", true},
        {"::ffff:127.0.0.1", true},
        {"192.168.1.10", false},
        {"128.0.0.1", false},
        {"localhost.example.com", false},
        {"mylocalhost", false},
        {"server", false},
        {"0.0.0.0", false},
        {"::2", false},
        {"", false},
    };
    for (const auto& [address, loopback] : cases)
        EXPECT_EQ(IsLoopbackAddress(address), loopback) << address;
}
