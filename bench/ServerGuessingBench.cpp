// kvserver itself while many guessers try passwords: the time of a normal request (a kept connection,
// ActionLogout) while range(0) guessers, each of a login of its own, send wrong passwords as fast as
// they are answered; range(0) = 0 is the same request on an idle server. Everyone is 127.0.0.1: the
// throttle keys on address and login, so each guessed login is throttled apart as a guessing address
// would be. Counters: p50_ms, p99_ms and slowest_ms of the normal request, and guesses_per_s answered
// to the guessers meanwhile (checked or refused unchecked), and reconnects: how often the server
// closed the kept connection between requests to admit a guesser.
#include "bench/support/BenchSize.h"
#include "bench/support/FormPost.h"
#include "bench/support/Percentile.h"
#include "shared/foundation/text/StrUtils.h"
#include "testsupport/server/KvServerRunner.h"
#include "testsupport/server/ProtocolForm.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

namespace {

using namespace KvServerTest;

const std::string LogoutReply = "OK\r\n" + Velmocommons::Md5HexOfAnsi("OK") + "\r\n";
// Threads that send the guesses, one per login up to this many; each takes its share of the logins
// in turn.
constexpr int GuessingThreads = 200;

std::filesystem::path GuessingServerProgram()
{
    const char* other = std::getenv("KV_BENCH_SERVER");
    return other ? std::filesystem::path(other) : std::filesystem::path(KVSERVER_PROGRAM);
}

using BenchHttp::FormPost;

void BM_RequestWhileLoginsAreGuessed(benchmark::State& state)
{
    RaiseOpenFileLimit();
    // Each guesser's connection, the one it closed just before and the kept one.
    TKvServerRunner server(GuessingServerProgram(), "bench-guessing",
                           RoomForConnections(2 * GuessingThreads + 1));
    if (server.Port() == 0) {
        state.SkipWithError("kvserver did not start");
        return;
    }
    const auto logins = static_cast<int>(state.range(0));
    std::atomic<bool> done = false;
    std::atomic<long> guesses = 0;
    std::vector<std::thread> guessers;
    for (int thread = 0; thread < std::min(logins, GuessingThreads); ++thread) {
        guessers.emplace_back([&, thread] {
            for (int turn = 0; !done; ++turn) {
                for (int login = thread; login < logins && !done; login += GuessingThreads) {
                    // A login that names no user costs the same password check as the administrator's.
                    TRawConnection guesser(server.Port());
                    guesser.Send(FormPost(TestSupport::ActionForm(Protocol::ActionLogin) + "&login=user" +
                                          std::to_string(login) + "&clientver=KV220ORV26&password=guess" +
                                          std::to_string(turn)));
                    if (guesser.ReadReply(60s).Status == 200) {
                        ++guesses;
                    }
                }
            }
        });
    }
    auto client = std::make_unique<TRawConnection>(server.Port());
    std::vector<double> times;
    long reconnects = 0;
    const auto started = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const auto sent = std::chrono::steady_clock::now();
        const std::string request = FormPost(TestSupport::ActionForm(Protocol::ActionLogout));
        client->Send(request);
        THttpReply reply = client->ReadReply(60s);
        // While the guessers fill 127.0.0.1's share the server may close this connection between
        // requests as its address's oldest idle one; a client connects again, as any HTTP client
        // does when a kept connection ends before the reply's first byte.
        if (reply.Head.empty() && client->ClosedWithin(100ms)) {
            ++reconnects;
            client = std::make_unique<TRawConnection>(server.Port());
            client->Send(request);
            reply = client->ReadReply(60s);
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - sent).count();
        if (reply.Body != LogoutReply) {
            state.SkipWithError("no reply within 60 s");
            break;
        }
        times.push_back(seconds);
        state.SetIterationTime(seconds);
    }
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    done = true;
    for (std::thread& guesser : guessers) {
        guesser.join();
    }
    state.counters["p50_ms"] = BenchSupport::Percentile(times, 0.5) * 1000;
    state.counters["p99_ms"] = BenchSupport::Percentile(times, 0.99) * 1000;
    state.counters["slowest_ms"] = BenchSupport::Percentile(times, 1.0) * 1000;
    state.counters["reconnects"] = static_cast<double>(reconnects);
    state.counters["guesses_per_s"] = static_cast<double>(guesses) / elapsed;
}
// The idle server first, then 200 guessed logins (8 in the smoke run).
BENCHMARK(BM_RequestWhileLoginsAreGuessed)
    ->Arg(0)
    ->Arg(BenchSize::Pick<std::int64_t>(200, 8))
    ->Iterations(BenchSize::Pick<std::int64_t>(2000, 20))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
