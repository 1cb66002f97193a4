// Logins per second (ActionLogin) over loopback keep-alive from 16 client threads, each logging in
// again and again as its own user, against the bare cpp-httplib handler of the same listener settings.
// The argument is the PBKDF2 iteration count of the stored passwords: the server's own count shows
// the rate users get, a small one shows what the login road costs besides the hash. Counters:
// req_per_s, p99_ms, ratio_to_bare and ratio_to_hash, against BM_PasswordCheckFloor of the same
// count: as many threads checking such a hash and nothing else, on the same cores (items_per_second).
//
// BM_ServerWrongPassword: the time of one wrong-password answer, one client, for a login that exists
// and for one that does not (which must take as long, and spread as widely: counters p50_ms and
// p90_ms); the server's clock jumps past the back-off of the failed logins before each, so that every
// password is checked.
//
// BM_RequestWhilePasswordsAreChecked: the time of a normal request (a kept connection, ActionLogout
// without a session) while range(0) guessers, each on a login of its own, send wrong passwords as fast
// as they are answered, every one checked (the clock leaps past the back-off), so that the password
// checks' slots stay full; range(0) = 0 is the idle server. Run it on a narrowed CPU set (taskset) to
// see the slots follow it. Counters: p50_ms and p99_ms of the normal request, and guesses_per_s
// answered meanwhile (checked, or refused unchecked while the slots are full).
#include "bench/support/ServerBenchSupport.h"

#include "bench/support/BenchKvServer.h"
#include "bench/support/BenchSize.h"
#include "bench/support/Percentile.h"
#include "server/framework/sessions/PasswordHash.h"
#include "server/framework/sessions/ServerClock.h"
#include "server/host/KvServer.h"
#include "shared/datacore/objects/BasicDataObject.h"
#include "shared/foundation/application/MyApplication.h"
#include "testsupport/server/ProtocolForm.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace Velmoserver;
using namespace ServerBench;

namespace {

double g_loginBareRate = 0;
// Checks a second of each iteration count, from BM_PasswordCheckFloor.
std::map<int, double> g_hashRates;

constexpr const char* Password = "benchPass1";
constexpr int SmallHashIterations = 1000;

std::string LoginUser(int thread)
{
    return "bench" + std::to_string(thread);
}

// kvserver's server on a fresh data folder with one administrator per client thread.
struct TLoginBenchServer
{
    std::filesystem::path Folder;
    TKvServer Server;
    int Port = 0;

    explicit TLoginBenchServer(int iterations, const TServerClock& clock = SystemClock())
        : Folder(std::filesystem::temp_directory_path() / ("kv-login-bench-" + std::to_string(::getpid())))
    {
        Server.SetClock(clock);
        ServerBench::InitializeBenchServer(Server, Folder);
        AddUsers(iterations);
        Server.SetActive(true);
        Port = Server.ListeningPort();
    }
    ~TLoginBenchServer()
    {
        Server.SetActive(false);
        std::filesystem::remove_all(Folder);
    }

    void AddUsers(int iterations) const
    {
        // One hash for all: making one takes as long as checking it.
        const std::string password = HashPassword(Password, iterations);
        sqlite3* connection = nullptr;
        sqlite3_open((Folder / "kv.dat").c_str(), &connection);
        for (int thread = 0; thread < ClientThreads; ++thread) {
            sqlite3_stmt* statement = nullptr;
            sqlite3_prepare_v2(connection,
                               "INSERT INTO tb_users (login, password, name, privileges, signature, active) "
                               "VALUES (?1, ?2, 'Bench', 1, 'B', 1)",
                               -1, &statement, nullptr);
            const std::string login = LoginUser(thread);
            sqlite3_bind_text(statement, 1, login.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(statement, 2, password.c_str(), -1, SQLITE_TRANSIENT);
            const int result = sqlite3_step(statement);
            sqlite3_finalize(statement);
            if (result != SQLITE_DONE) {
                sqlite3_close(connection);
                throw std::runtime_error("The bench users cannot be stored.");
            }
        }
        sqlite3_close(connection);
    }
};

std::string LoginBody(int thread)
{
    return TestSupport::ActionForm(Protocol::ActionLogin) +
           "&clientver=" + Velmocommons::MyApp().VersionSign() + "&login=" + LoginUser(thread) +
           "&password=" + Password;
}

void BM_ServerLoginBare(benchmark::State& state)
{
    static std::unique_ptr<TBareServer> server;
    const double rate = RunClients<TBareServer>(
        state, server, [] { return std::make_unique<TBareServer>(); }, LoginBody);
    if (state.thread_index() == 0) {
        g_loginBareRate = rate;
    }
}

void BM_ServerLoginKvServer(benchmark::State& state)
{
    static std::unique_ptr<TLoginBenchServer> server;
    const int iterations = static_cast<int>(state.range(0));
    const double rate = RunClients<TLoginBenchServer>(
        state, server, [iterations] { return std::make_unique<TLoginBenchServer>(iterations); }, LoginBody);
    if (state.thread_index() == 0 && g_loginBareRate > 0) {
        state.counters["ratio_to_bare"] = rate / g_loginBareRate;
    }
    if (state.thread_index() == 0 && g_hashRates[iterations] > 0) {
        state.counters["ratio_to_hash"] = rate / g_hashRates[iterations];
    }
}

void BM_PasswordCheckFloor(benchmark::State& state)
{
    static std::string stored;
    const int iterations = static_cast<int>(state.range(0));
    if (state.thread_index() == 0) {
        stored = HashPassword(Password, iterations);
    }
    const auto started = TClock::now();
    for (auto _ : state) {
        benchmark::DoNotOptimize(MatchPassword(Password, stored));
    }
    state.SetItemsProcessed(state.iterations());
    if (state.thread_index() == 0) {
        const double seconds = std::chrono::duration<double>(TClock::now() - started).count();
        // Thread 0's share times the threads: the library's own sum comes only after this returns.
        g_hashRates[iterations] = static_cast<double>(state.iterations()) * state.threads() / seconds;
    }
}

// A clock each read of which is an hour after the one before.
class TLeapingClock : public TServerClock
{
public:
    std::int64_t Now() const override { return FNow += 3600; }

private:
    mutable std::atomic<std::int64_t> FNow{1'700'000'000};
};

void BM_ServerWrongPassword(benchmark::State& state)
{
    static TLeapingClock clock;
    // The server's own count even in the smoke run: an unknown login is answered after as long.
    const TLoginBenchServer server(PasswordHashIterations, clock);
    const std::string login = state.range(0) != 0 ? LoginUser(0) : "nobody";
    httplib::Client client("127.0.0.1", server.Port);
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    const std::string body = TestSupport::ActionForm(Protocol::ActionLogin) +
                             "&clientver=" + Velmocommons::MyApp().VersionSign() + "&login=" + login +
                             "&password=wrong";
    std::vector<double> times;
    for (auto _ : state) {
        const auto sent = TClock::now();
        const httplib::Result result = client.Post("/", body, "application/x-www-form-urlencoded");
        times.push_back(std::chrono::duration<double>(TClock::now() - sent).count());
        if (!result || !result->body.starts_with("FAIL\r\n3\r\n")) {
            state.SkipWithError(result ? result->body.c_str() : "no response");
            break;
        }
    }
    state.counters["p50_ms"] = BenchSupport::Percentile(times, 0.5) * 1000;
    state.counters["p90_ms"] = BenchSupport::Percentile(times, 0.9) * 1000;
}

void BM_RequestWhilePasswordsAreChecked(benchmark::State& state)
{
    static TLeapingClock clock;
    const TLoginBenchServer server(BenchSize::Pick(PasswordHashIterations, SmallHashIterations), clock);
    const int guessers = static_cast<int>(state.range(0));
    std::atomic<bool> done = false;
    std::atomic<long> guesses = 0;
    std::vector<std::thread> threads;
    for (int thread = 0; thread < guessers; ++thread) {
        threads.emplace_back([&, thread] {
            httplib::Client guesser("127.0.0.1", server.Port);
            guesser.set_keep_alive(true);
            guesser.set_read_timeout(std::chrono::minutes(1));
            const std::string body = TestSupport::ActionForm(Protocol::ActionLogin) +
                                     "&clientver=" + Velmocommons::MyApp().VersionSign() +
                                     "&login=" + LoginUser(thread % ClientThreads) + "&password=wrong";
            while (!done) {
                const httplib::Result result = guesser.Post("/", body, "application/x-www-form-urlencoded");
                if (result && result->body.starts_with("FAIL\r\n3\r\n")) {
                    ++guesses;
                }
            }
        });
    }
    httplib::Client client("127.0.0.1", server.Port);
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    const std::string logout = TestSupport::ActionForm(Protocol::ActionLogout);
    std::vector<double> times;
    const auto started = TClock::now();
    for (auto _ : state) {
        const auto sent = TClock::now();
        const httplib::Result result = client.Post("/", logout, "application/x-www-form-urlencoded");
        const double seconds = std::chrono::duration<double>(TClock::now() - sent).count();
        if (!result || !result->body.starts_with("OK\r\n")) {
            state.SkipWithError(result ? result->body.c_str() : "no response");
            break;
        }
        times.push_back(seconds);
        state.SetIterationTime(seconds);
    }
    const double elapsed = std::chrono::duration<double>(TClock::now() - started).count();
    done = true;
    for (std::thread& thread : threads) {
        thread.join();
    }
    state.counters["p50_ms"] = BenchSupport::Percentile(times, 0.5) * 1000;
    state.counters["p99_ms"] = BenchSupport::Percentile(times, 0.99) * 1000;
    state.counters["guesses_per_s"] = static_cast<double>(guesses) / elapsed;
}

// The server's own iteration count (left out of the smoke run: it only slows it), then a small one.
void HashIterationCounts(benchmark::internal::Benchmark* benchmark)
{
    if (!BenchSize::SmokeRun()) {
        benchmark->Arg(PasswordHashIterations);
    }
    benchmark->Arg(SmallHashIterations);
}

} // namespace

// The idle server, then one guesser per bench user: each login checks one guess at a time.
BENCHMARK(BM_RequestWhilePasswordsAreChecked)
    ->Arg(0)
    ->Arg(ClientThreads)
    ->Iterations(BenchSize::Pick<std::int64_t>(1000, 10))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
// Enough answers of each for their spread (each takes the server's full check).
BENCHMARK(BM_ServerWrongPassword)
    ->ArgName("existing")
    ->Arg(1)
    ->Arg(0)
    ->Iterations(BenchSize::Pick<std::int64_t>(40, 2))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_PasswordCheckFloor)->Apply(HashIterationCounts)->Threads(ClientThreads)->UseRealTime();
BENCHMARK(BM_ServerLoginBare)->Threads(ClientThreads)->UseRealTime();
BENCHMARK(BM_ServerLoginKvServer)
    ->Apply(HashIterationCounts)
    ->Threads(ClientThreads)
    ->UseRealTime();
