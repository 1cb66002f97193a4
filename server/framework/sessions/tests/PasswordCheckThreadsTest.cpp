/*
 * Hands small pieces of work to a pool of threads and checks where they ran, at which priority,
 * and what came back. Both tests read results straight after Run, so they hold only if Run blocks
 * until the work has finished. An exception thrown by the work must surface in the calling thread.
 */
#include "server/framework/sessions/PasswordCheckThreads.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace Velmoserver;

TEST(PasswordCheckThreads, RunsEachWorkOnAThreadOfTheLowestPriorityAndRaisesWhatItRaised)
{
    TPasswordCheckThreads threads(2);
    const pid_t caller = ::gettid();
    const int callerNice = ::getpriority(PRIO_PROCESS, static_cast<id_t>(caller));
    // Starts as the caller's own id, so work that never ran fails the check below.
    pid_t ranOn = caller;
    int nice = 0;
    threads.Run([&] {
        ranOn = ::gettid();
        nice = ::getpriority(PRIO_PROCESS, static_cast<id_t>(ranOn));
    });
    EXPECT_NE(ranOn, caller);
    EXPECT_EQ(nice, 19);
    EXPECT_EQ(::getpriority(PRIO_PROCESS, static_cast<id_t>(caller)), callerNice) << "the caller keeps its own";
    EXPECT_THROW(threads.Run([] { throw std::runtime_error("check failed"); }), std::runtime_error);
}

TEST(PasswordCheckThreads, ManyCallersAtOnceEachGetTheirWorkDone)
{
    TPasswordCheckThreads threads(3);
    // Atomic because up to three pool threads increment it at once.
    std::atomic<int> done = 0;
    std::vector<std::thread> callers;
    for (int caller = 0; caller < 12; ++caller) {
        callers.emplace_back([&] {
            for (int work = 0; work < 50; ++work) {
                threads.Run([&] { ++done; });
            }
        });
    }
    for (std::thread& caller : callers) {
        caller.join();
    }
    EXPECT_EQ(done, 12 * 50);
}
