#include "server/framework/listener/ConnectionShares.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace Velmoserver;

namespace {

const char* const Host1 = "10.0.0.7";
const char* const Host2 = "10.0.0.8";
const char* const Host3 = "10.0.0.9";

// What a held connection does: serve a request, wait idle, or wait idle and then get a request again.
enum class THeld { Busy, Idle, IdleThenBusy };

struct TConnection
{
    const char* address;
    THeld state;
};

constexpr int NoVictim = -1;

} // namespace

// The connections held are admitted in turn (the idle ones wait from then on, the oldest first); then
// one more comes.
TEST(ConnectionShares, ANewConnectionBeyondACapIsLetInOnlyWhenAnIdleOneGivesWay)
{
    struct Case
    {
        const char* name;
        std::size_t maxConnections;
        std::size_t maxPerAddress;
        std::vector<TConnection> held;
        const char* address;
        bool admitted;
        // The index of the held connection that must give way.
        int victim;
    };
    const Case cases[] = {
        {"below both caps", 4, 3, {{Host1, THeld::Idle}}, Host2, true, NoVictim},
        {"one address cannot hold more than its share",
         10,
         2,
         {{Host1, THeld::Busy}, {Host1, THeld::Busy}},
         Host1,
         false,
         NoVictim},
        {"another address is served beside one at its share",
         10,
         2,
         {{Host1, THeld::Busy}, {Host1, THeld::Busy}},
         Host2,
         true,
         NoVictim},
        {"at its share, the address's own oldest idle gives way",
         10,
         2,
         {{Host2, THeld::Idle}, {Host1, THeld::Idle}, {Host1, THeld::Idle}},
         Host1,
         true,
         1},
        {"at its share, another address's idle does not give way",
         10,
         2,
         {{Host2, THeld::Idle}, {Host1, THeld::Busy}, {Host1, THeld::Busy}},
         Host1,
         false,
         NoVictim},
        {"one busy again is no longer idle",
         10,
         2,
         {{Host1, THeld::IdleThenBusy}, {Host1, THeld::Idle}},
         Host1,
         true,
         1},
        {"a new address is still served when the global cap is reached by one address",
         3,
         10,
         {{Host1, THeld::Idle}, {Host1, THeld::Idle}, {Host1, THeld::Idle}},
         Host2,
         true,
         0},
        {"a full server takes from the address holding the most",
         4,
         10,
         {{Host2, THeld::Idle}, {Host1, THeld::Busy}, {Host1, THeld::Idle}, {Host1, THeld::Idle}},
         Host3,
         true,
         2},
        {"the address holding the most with none idle is passed over",
         4,
         10,
         {{Host2, THeld::Idle}, {Host1, THeld::Busy}, {Host1, THeld::Busy}, {Host1, THeld::Busy}},
         Host3,
         true,
         0},
        {"a full server with none idle refuses",
         2,
         10,
         {{Host1, THeld::Busy}, {Host2, THeld::Busy}},
         Host3,
         false,
         NoVictim},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        TConnectionShares shares(test.maxConnections, test.maxPerAddress);
        std::optional<TConnectionShares::TConnectionKey> victim;
        for (std::size_t i = 0; i < test.held.size(); ++i) {
            const TConnection& connection = test.held[i];
            ASSERT_TRUE(shares.Admit(connection.address, victim)) << i;
            ASSERT_FALSE(victim) << i;
            if (connection.state != THeld::Busy) {
                const std::uint64_t ticket = shares.MarkIdle(connection.address, 0, i);
                if (connection.state == THeld::IdleThenBusy) {
                    shares.UnmarkIdle(connection.address, ticket);
                }
            }
        }
        EXPECT_EQ(shares.Admit(test.address, victim), test.admitted);
        EXPECT_EQ(victim ? static_cast<int>(victim->Id) : NoVictim, test.victim);
        // The one giving way is still counted until its loop closes it.
        EXPECT_EQ(shares.Connections(), test.held.size() + (test.admitted ? 1 : 0));
    }
}

TEST(ConnectionShares, AClosedConnectionMakesRoomAndAVictimGivesWayOnce)
{
    TConnectionShares shares(10, 2);
    std::optional<TConnectionShares::TConnectionKey> victim;
    ASSERT_TRUE(shares.Admit(Host1, victim));
    const std::uint64_t ticket = shares.MarkIdle(Host1, 3, 7);
    ASSERT_TRUE(shares.Admit(Host1, victim));
    // The idle one is taken once: a second newcomer finds none idle.
    ASSERT_TRUE(shares.Admit(Host1, victim));
    ASSERT_TRUE(victim);
    EXPECT_EQ(victim->Loop, 3u);
    EXPECT_EQ(victim->Id, 7u);
    EXPECT_EQ(victim->Ticket, ticket);
    EXPECT_FALSE(shares.Admit(Host1, victim));
    EXPECT_FALSE(victim);
    // Its loop closes it (its ticket no longer counts); once a busy one closes too, there is room.
    shares.Remove(Host1, ticket);
    EXPECT_EQ(shares.Connections(), 2u);
    EXPECT_FALSE(shares.Admit(Host1, victim));
    shares.Remove(Host1, 0);
    EXPECT_TRUE(shares.Admit(Host1, victim));
    EXPECT_FALSE(victim);
}
