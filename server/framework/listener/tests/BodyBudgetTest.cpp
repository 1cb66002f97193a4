#include "server/framework/listener/BodyBudget.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Velmoserver;

namespace {

const char* const A = "10.0.0.7";
const char* const B = "10.0.0.8";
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
        {"a whole share", {}, {A, 25}, true},
        {"beyond one share", {}, {A, 26}, false},
        {"one address cannot hold more than its share over several bodies", {{A, 20}}, {A, 6}, false},
        {"the rest of the share", {{A, 20}}, {A, 5}, true},
        {"another address beside a full share", {{A, 25}}, {B, 25}, true},
        {"the budget is full though the address has its whole share",
         {{A, 25}, {B, 25}, {C, 25}, {D, 25}},
         {E, 1},
         false},
        {"the rest of the budget", {{A, 25}, {B, 25}, {C, 25}, {D, 20}}, {E, 5}, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        TBodyBudget budget(Capacity, ShareDivisor, nullptr);
        std::vector<TBodyBudget::TReservation> held;
        for (const TBody& body : test.held) {
            held.push_back(budget.Open(body.address));
            ASSERT_TRUE(held.back().TryGrow(body.bytes)) << body.address;
        }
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
        TBodyBudget::TReservation body = budget.Open(A);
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
    TBodyBudget::TReservation again = budget.Open(A);
    EXPECT_TRUE(again.TryGrow(25));
}
