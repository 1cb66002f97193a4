#include "server/framework/listener/BodyBudget.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Velmoserver;

namespace {

const char* const PeerA = "10.0.0.7";
const char* const PeerB = "10.0.0.8";
const char* const C = "10.0.0.9";
const char* const D = "10.0.0.10";
const char* const E = "10.0.0.11";

// 100 bytes, one address at most 25 of them.
constexpr std::size_t Capacity = 100;
constexpr std::size_t ShareDivisor = 4;

struct TBody
{
    const char* address;
    std::size_t bytes;
};

// Opens the bodies in turn, each holding its bytes; false when one cannot.
bool HoldAll(TBodyBudget& budget, const std::vector<TBody>& bodies, std::vector<TBodyBudget::TReservation>& held)
{
    for (const TBody& body : bodies) {
        held.push_back(budget.Open(body.address));
        if (body.bytes > 0 && !held.back().TryGrow(body.bytes)) {
            return false;
        }
    }
    return true;
}

} // namespace

// The bodies held reserve their bytes in turn; then one more body asks for its bytes.
TEST(BodyBudget, ABodyFitsWithinTheBudgetAndItsAddressShare)
{
    struct Case
    {
        const char* name;
        std::vector<TBody> held;
        TBody next;
        bool fits;
    };
    const Case cases[] = {
        {"a whole share", {}, {PeerA, 25}, true},
        {"beyond one share", {}, {PeerA, 26}, false},
        {"one address cannot hold more than its share over several bodies", {{PeerA, 20}}, {PeerA, 6}, false},
        {"the rest of the share", {{PeerA, 20}}, {PeerA, 5}, true},
        {"another address beside a full share", {{PeerA, 25}}, {PeerB, 25}, true},
        {"the budget is full though the address has its whole share",
         {{PeerA, 25}, {PeerB, 25}, {C, 25}, {D, 25}},
         {E, 1},
         false},
        {"the rest of the budget", {{PeerA, 25}, {PeerB, 25}, {C, 25}, {D, 20}}, {E, 5}, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        TBodyBudget budget(Capacity, ShareDivisor, nullptr);
        std::vector<TBodyBudget::TReservation> held;
        ASSERT_TRUE(HoldAll(budget, test.held, held));
        TBodyBudget::TReservation next = budget.Open(test.next.address);
        EXPECT_EQ(next.TryGrow(test.next.bytes), test.fits);
        EXPECT_EQ(next.Bytes(), test.fits ? test.next.bytes : 0);
        std::size_t inUse = 0;
        for (const TBody& body : test.held) {
            inUse += body.bytes;
        }
        EXPECT_EQ(budget.InUse(), inUse + next.Bytes());
    }
}

TEST(BodyBudget, ABodyGrowsAsItsBytesComeAndGivesThemBackWhenDone)
{
    int released = 0;
    TBodyBudget budget(Capacity, ShareDivisor, [&] { ++released; });
    {
        TBodyBudget::TReservation body = budget.Open(PeerA);
        ASSERT_TRUE(body.TryGrow(10));
        ASSERT_TRUE(body.TryGrow(15));
        // A refused step keeps what the body holds.
        EXPECT_FALSE(body.TryGrow(1));
        EXPECT_EQ(body.Bytes(), 25u);
        // Moved on to the request's worker, it still holds them.
        const TBodyBudget::TReservation moved = std::move(body);
        EXPECT_EQ(budget.InUse(), 25u);
        EXPECT_EQ(released, 0);
    }
    EXPECT_EQ(budget.InUse(), 0u);
    EXPECT_EQ(released, 1);
    // The address's share is whole again.
    TBodyBudget::TReservation again = budget.Open(PeerA);
    EXPECT_TRUE(again.TryGrow(25));
}

// Bodies of one address that each took part of its share would wait for each other for ever: once
// the one holding the most waits, the others that wait are refused.
TEST(BodyBudget, OnceTheAddresssLargestBodyWaitsItsOtherBodiesAreRefused)
{
    constexpr int None = -1;
    struct Case
    {
        const char* name;
        std::vector<TBody> held; // in the order opened
        int waitingFirst;        // the index of a body that already waits for one more byte
        std::size_t growing;     // the index of the body that asks for more
        std::size_t bytes;
        bool waits;
    };
    const Case cases[] = {
        {"the largest body waits", {{PeerA, 10}, {PeerA, 15}}, None, 1, 1, true},
        {"a smaller one waits while the largest still reads", {{PeerA, 10}, {PeerA, 15}}, None, 0, 1, true},
        {"a smaller one is refused once the largest waits", {{PeerA, 10}, {PeerA, 15}}, 1, 0, 1, false},
        {"of equals the first opened is the largest", {{PeerA, 12}, {PeerA, 12}, {PeerA, 1}}, 0, 1, 2, false},
        {"of equals a later one that waits refuses nobody", {{PeerA, 12}, {PeerA, 12}, {PeerA, 1}}, 1, 0, 2, true},
        {"an empty body opened first is not the largest", {{PeerA, 0}, {PeerA, 20}, {PeerA, 5}}, 1, 2, 1, false},
        {"another address's waiting body does not count", {{PeerB, 25}, {PeerA, 20}, {PeerA, 5}}, 0, 2, 1, true},
        {"a full budget, not the share: every body waits",
         {{PeerB, 25}, {C, 25}, {D, 25}, {E, 20}, {PeerA, 4}, {PeerA, 1}},
         4,
         5,
         1,
         true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        TBodyBudget budget(Capacity, ShareDivisor, nullptr);
        std::vector<TBodyBudget::TReservation> held;
        ASSERT_TRUE(HoldAll(budget, test.held, held));
        if (test.waitingFirst != None) {
            TBodyBudget::TReservation& waiting = held[static_cast<std::size_t>(test.waitingFirst)];
            ASSERT_FALSE(waiting.TryGrow(1));
            ASSERT_TRUE(waiting.ShouldWait(1));
        }
        TBodyBudget::TReservation& growing = held[test.growing];
        ASSERT_FALSE(growing.TryGrow(test.bytes));
        EXPECT_EQ(growing.ShouldWait(test.bytes), test.waits);
    }
}

TEST(BodyBudget, TheWaitersAreToldWhenTheLargestBeginsToWaitAndAGrownBodyNoLongerWaits)
{
    int told = 0;
    TBodyBudget budget(Capacity, ShareDivisor, [&] { ++told; });
    TBodyBudget::TReservation small = budget.Open(PeerA);
    ASSERT_TRUE(small.TryGrow(10));
    TBodyBudget::TReservation large = budget.Open(PeerA);
    ASSERT_TRUE(large.TryGrow(15));
    // The smaller one waits first: nobody is told; then the largest: the waiters look again, once.
    EXPECT_TRUE(small.ShouldWait(1));
    EXPECT_EQ(told, 0);
    EXPECT_TRUE(large.ShouldWait(1));
    EXPECT_TRUE(large.ShouldWait(1));
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(small.ShouldWait(1));
    // The refused body gives its bytes back; the largest grows and waits no more.
    TBodyBudget::TReservation gone = std::move(small);
    gone = budget.Open(PeerB);
    EXPECT_EQ(told, 2);
    ASSERT_TRUE(large.TryGrow(1));
    TBodyBudget::TReservation next = budget.Open(PeerA);
    ASSERT_TRUE(next.TryGrow(9));
    EXPECT_TRUE(next.ShouldWait(1)) << "the largest no longer waits";
}
