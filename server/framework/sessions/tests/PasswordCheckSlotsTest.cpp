#include "server/framework/sessions/PasswordCheckSlots.h"

#include <gtest/gtest.h>

#include <sched.h>

#include <chrono>
#include <optional>
#include <thread>
#include <vector>

using namespace Velmoserver;

TEST(PasswordCheckSlots, LeaveAQuarterOfTheCoresToOtherRequests)
{
    struct TCase
    {
        std::size_t cores;
        std::size_t slots;
    };
    const std::vector<TCase> cases{
        {0, 1}, // no count known: one check still runs
        {1, 1}, // a single core: logins must go on
        {2, 1}, {3, 2}, {4, 3}, {7, 6}, {8, 6}, {15, 12}, {16, 12}, {64, 48},
    };
    for (const TCase& row : cases) {
        EXPECT_EQ(TPasswordCheckSlots::SlotsForCores(row.cores), row.slots) << row.cores << " cores";
    }
}

namespace {

// The first count cores of the current CPU set; fewer when it has fewer.
cpu_set_t FirstCores(std::size_t count)
{
    cpu_set_t current;
    CPU_ZERO(&current);
    ::sched_getaffinity(0, sizeof(current), &current);
    cpu_set_t first;
    CPU_ZERO(&first);
    for (int core = 0; core < CPU_SETSIZE && static_cast<std::size_t>(CPU_COUNT(&first)) < count; ++core) {
        if (CPU_ISSET(core, &current)) {
            CPU_SET(core, &first);
        }
    }
    return first;
}

} // namespace

TEST(PasswordCheckSlots, CountTheCoresOfTheCpuSetNotOfTheMachine)
{
    if (std::thread::hardware_concurrency() < 4 || TPasswordCheckSlots::UsableCores() < 4) {
        GTEST_SKIP() << "fewer than four cores to narrow";
    }
    for (const std::size_t cores : {1u, 4u}) {
        // On a thread of its own, so that narrowing its CPU set leaves the test's threads alone.
        bool narrowed = false;
        std::size_t usable = 0;
        std::size_t slots = 0;
        std::thread([&] {
            const cpu_set_t set = FirstCores(cores);
            narrowed = ::sched_setaffinity(0, sizeof(set), &set) == 0;
            usable = TPasswordCheckSlots::UsableCores();
            slots = TPasswordCheckSlots().Capacity();
        }).join();
        ASSERT_TRUE(narrowed) << cores;
        EXPECT_EQ(usable, cores);
        EXPECT_EQ(slots, TPasswordCheckSlots::SlotsForCores(cores));
    }
}

TEST(PasswordCheckSlots, ACheckBeyondTheSlotsWaitsOnlyWhileFewerThanAllowedWait)
{
    struct TCase
    {
        std::size_t maxWaiting;
        bool gotSlot;
    };
    for (const TCase& row : {TCase{0, false}, TCase{1, true}}) {
        SCOPED_TRACE(row.maxWaiting);
        TPasswordCheckSlots slots(1, row.maxWaiting);
        std::optional<TPasswordCheckSlots::TSlot> held(slots.Take());
        ASSERT_TRUE(*held);
        bool got = false;
        std::thread waiter([&] { got = static_cast<bool>(slots.Take()); });
        if (row.gotSlot) {
            // The waiter is given the slot once it is let go.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            held.reset();
        }
        // One that may not wait is refused while the slot is still held.
        waiter.join();
        EXPECT_EQ(got, row.gotSlot);
    }
}
