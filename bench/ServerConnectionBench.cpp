// kvserver itself under hostile connections and large bodies: the program started on a fresh folder
// (KV_BENCH_SERVER names another build of it, to compare with), driven over loopback.
#include "bench/support/BenchSize.h"
#include "shared/foundation/text/StrUtils.h"
#include "testsupport/server/KvServerRunner.h"
#include "testsupport/server/ProtocolForm.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

namespace {

using namespace KvServerTest;

const std::string OkReply = "OK\r\n" + Velmocommons::Md5HexOfAnsi("OK") + "\r\n";

std::filesystem::path ServerProgram()
{
    const char* other = std::getenv("KV_BENCH_SERVER");
    return other ? std::filesystem::path(other) : std::filesystem::path(KVSERVER_PROGRAM);
}

std::string Post(const std::string& body)
{
    return "POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
           "Content-Length: " +
           std::to_string(body.size()) + "\r\n\r\n" + body;
}

// A normal request (a new connection, ActionLogout) while range(0) connections that send nothing and
// range(1) that send a header line every second are open; the time is until its whole reply.
void BM_RequestBesideBadConnections(benchmark::State& state)
{
    RaiseOpenFileLimit();
    const auto idle = static_cast<int>(state.range(0));
    const auto trickling = static_cast<int>(state.range(1));
    TKvServerRunner server(ServerProgram(), "bench-connections", RoomForConnections(idle + trickling));
    if (server.Port() == 0) {
        state.SkipWithError("kvserver did not start");
        return;
    }
    const TBadConnections bad(server.Port(), idle, trickling);
    double slowest = 0;
    for (auto _ : state) {
        TRawConnection client(server.Port());
        const auto sent = std::chrono::steady_clock::now();
        client.Send(Post(TestSupport::ActionForm(Protocol::ActionLogout)));
        const THttpReply reply = client.ReadReply(60s);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - sent).count();
        if (reply.Body != OkReply) {
            state.SkipWithError("no reply within 60 s");
            break;
        }
        slowest = std::max(slowest, seconds);
        state.SetIterationTime(seconds);
    }
    state.counters["slowest_ms"] = slowest * 1000;
}
BENCHMARK(BM_RequestBesideBadConnections)
    ->Args({2000, 500})
    ->Iterations(20)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// range(0) clients POST a body of range(1) MiB each at once (action 2 with one large field), once per
// iteration. Counters:
// the server's resident memory idle, at its peak, and the peak's growth per body byte; then how long
// until resident memory is back within 64 MiB of idle (at most 10 s are waited) and what it is then.
void BM_ParallelLargeBodies(benchmark::State& state)
{
    TKvServerRunner server(ServerProgram(), "bench-memory");
    if (server.Port() == 0) {
        state.SkipWithError("kvserver did not start");
        return;
    }
    const auto clients = static_cast<int>(state.range(0));
    const auto bodyBytes = static_cast<std::size_t>(state.range(1)) * 1024 * 1024;
    const std::string request =
        Post(TestSupport::ActionForm(Protocol::ActionLogout) + "&pad=" + std::string(bodyBytes - 13, 'x'));
    {
        TRawConnection warm(server.Port());
        warm.Send(Post(TestSupport::ActionForm(Protocol::ActionLogout)));
        warm.ReadReply();
    }
    const long idleKb = server.StatusKb("VmRSS");
    for (auto _ : state) {
        std::vector<std::thread> threads;
        std::atomic<int> answered = 0;
        for (int i = 0; i < clients; ++i) {
            threads.emplace_back([&] {
                TRawConnection client(server.Port());
                client.Send(request);
                answered += client.ReadReply(120s).Body == OkReply ? 1 : 0;
            });
        }
        for (std::thread& thread : threads) {
            thread.join();
        }
        if (answered != clients) {
            state.SkipWithError("not every large request was answered");
        }
    }
    const long peakKb = server.StatusKb("VmHWM");
    const auto burstEnd = std::chrono::steady_clock::now();
    long afterKb = server.StatusKb("VmRSS");
    while (afterKb > idleKb + 64 * 1024 && std::chrono::steady_clock::now() - burstEnd < 10s) {
        std::this_thread::sleep_for(100ms);
        afterKb = server.StatusKb("VmRSS");
    }
    state.counters["idle_MB"] = static_cast<double>(idleKb) / 1024;
    state.counters["peak_MB"] = static_cast<double>(peakKb) / 1024;
    state.counters["peak_per_body"] =
        static_cast<double>(peakKb - idleKb) * 1024 / (static_cast<double>(bodyBytes) * clients);
    state.counters["settle_s"] =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - burstEnd).count();
    state.counters["after_MB"] = static_cast<double>(afterKb) / 1024;
}
// A body of FULL MiB, of 1 MiB in the smoke run (still over the size that shares the body budget).
std::int64_t BodyMiB(std::int64_t full)
{
    return BenchSize::Pick<std::int64_t>(full, 1);
}

// range(0) bodies of 30 MiB (1 MiB in the smoke run) sent at once from one address, more than its
// share of the body budget holds: those admitted should be answered about as fast as one alone, the
// others refused at once. Counters: answered and refused (503), slowest_answer_ms and
// slowest_refusal_ms from the send, and alone_ms, one such body by itself in the same run.
void BM_LargeBodiesFromOneAddress(benchmark::State& state)
{
    TKvServerRunner server(ServerProgram(), "bench-one-address");
    if (server.Port() == 0) {
        state.SkipWithError("kvserver did not start");
        return;
    }
    const auto clients = static_cast<int>(state.range(0));
    const std::size_t bodyBytes = static_cast<std::size_t>(BodyMiB(30)) * 1024 * 1024;
    const std::string request =
        Post(TestSupport::ActionForm(Protocol::ActionLogout) + "&pad=" + std::string(bodyBytes - 13, 'x'));
    // The time until the reply's status, and the status.
    const auto send = [&] {
        const auto started = std::chrono::steady_clock::now();
        TRawConnection client(server.Port());
        client.Send(request);
        const int status = client.ReadReply(120s).Status;
        return std::pair(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count(),
            status);
    };
    const double alone = send().first;
    int answered = 0;
    int refused = 0;
    double slowestAnswer = 0;
    double slowestRefusal = 0;
    for (auto _ : state) {
        std::vector<std::pair<double, int>> outcomes(static_cast<std::size_t>(clients));
        std::vector<std::thread> threads;
        for (int i = 0; i < clients; ++i) {
            threads.emplace_back([&, i] { outcomes[static_cast<std::size_t>(i)] = send(); });
        }
        for (std::thread& thread : threads) {
            thread.join();
        }
        for (const auto& [ms, status] : outcomes) {
            if (status == 200) {
                ++answered;
                slowestAnswer = std::max(slowestAnswer, ms);
            } else if (status == 503) {
                ++refused;
                slowestRefusal = std::max(slowestRefusal, ms);
            }
        }
    }
    state.counters["answered"] = answered;
    state.counters["refused"] = refused;
    state.counters["slowest_answer_ms"] = slowestAnswer;
    state.counters["slowest_refusal_ms"] = slowestRefusal;
    state.counters["alone_ms"] = alone;
}
BENCHMARK(BM_LargeBodiesFromOneAddress)->Arg(8)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// One body alone (the cost of a request), eight at once, and eight one after another.
BENCHMARK(BM_ParallelLargeBodies)
    ->Args({1, BodyMiB(32)})
    ->Args({8, BodyMiB(30)})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParallelLargeBodies)
    ->Args({1, BodyMiB(30)})
    ->Iterations(8)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
