// kvserver itself while one hostile side works on it from other loopback addresses: the time of a
// normal request of 127.0.0.1 (the admin's login on a kept connection) on an idle server
// (range(0) = 0) and beside each load: 1 new login names guessed from 127.0.0.2 by 64 connections;
// 2 bad requests of 20 kB from 127.0.0.2 by 16 connections (each logged and dumped); 3 bodies from
// 127.0.0.2 to 127.0.0.5 sent fast to just under 32 MiB and then stalled, again once ended; 4 loads
// of 2,000 records as one list by 4 connections of a user of 127.0.0.2, each refused at the reply
// cap of 1 MB. Counters: p50_ms, p99_ms and slowest_ms of the normal request, hostile_per_s: the
// hostile requests answered meanwhile, and peak_mb: the server's resident peak.
#include "bench/support/BenchSize.h"
#include "bench/support/FormPost.h"
#include "bench/support/Percentile.h"
#include "testsupport/server/FirstAdministrator.h"
#include "testsupport/server/KvServerRunner.h"
#include "testsupport/server/ProtocolForm.h"
#include "testsupport/server/ServerTestSupport.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace {

using namespace KvServerTest;

const std::string Version = "&clientver=KV221ORV26&clientlang=en";

using BenchHttp::FormPost;

std::string LoginForm(const std::string& login, const std::string& password)
{
    return TestSupport::ActionForm(Protocol::ActionLogin) + "&login=" + login + "&password=" + password +
           Version;
}

// The session id of a login's reply body; empty when it failed.
std::string SessionOf(const std::string& body)
{
    const std::size_t at = body.find("sessionid=");
    return at == std::string::npos ? std::string() : body.substr(at + 10, body.find('\r', at) - at - 10);
}

// The hostile side: threads that each run one step again and again on connections of their own
// until stopped; a step answers whether the server answered it.
class THostileLoad
{
public:
    THostileLoad(int threads, std::function<bool(std::unique_ptr<TRawConnection>&)> step,
                 std::function<std::unique_ptr<TRawConnection>()> connect)
    {
        for (int i = 0; i < threads; ++i) {
            FThreads.emplace_back([this, step, connect] {
                std::unique_ptr<TRawConnection> connection = connect();
                while (!FDone) {
                    if (step(connection)) {
                        ++FAnswered;
                    } else {
                        connection = connect();
                    }
                }
            });
        }
    }
    ~THostileLoad()
    {
        FDone = true;
        for (std::thread& thread : FThreads) {
            thread.join();
        }
    }
    THostileLoad(const THostileLoad&) = delete;
    THostileLoad& operator=(const THostileLoad&) = delete;

    long Answered() const { return FAnswered; }

private:
    std::atomic<bool> FDone = false;
    std::atomic<long> FAnswered = 0;
    std::vector<std::thread> FThreads;
};

std::unique_ptr<THostileLoad> StartLoad(int hostile, int port)
{
    const auto from = [port](const char* address) {
        return [port, address] { return std::make_unique<TRawConnection>(port, address); };
    };
    const auto answered = [](TRawConnection& connection, const std::string& request) {
        return connection.Send(request) && connection.ReadReply(60s).Status != 0;
    };
    switch (hostile) {
    case 1:
        return std::make_unique<THostileLoad>(
            64,
            [answered,
             n = std::make_shared<std::atomic<long>>(0)](std::unique_ptr<TRawConnection>& connection) {
                return answered(*connection, FormPost(LoginForm("guess" + std::to_string(++*n), "x")));
            },
            from("127.0.0.2"));
    case 2: {
        const std::string bad = FormPost(TestSupport::ActionForm(999) + "&note=" + std::string(20000, 'x'));
        return std::make_unique<THostileLoad>(
            16,
            [answered, bad](std::unique_ptr<TRawConnection>& connection) {
                return answered(*connection, bad);
            },
            from("127.0.0.2"));
    }
    case 3: {
        // Two bodies from each address; each waits for its end (408 within the stall window).
        const auto body = std::make_shared<const std::string>(32 * 1024 * 1024 - 1024, 'x');
        const auto next = std::make_shared<std::atomic<int>>(0);
        return std::make_unique<THostileLoad>(
            8,
            [body](std::unique_ptr<TRawConnection>& connection) {
                connection->Send("POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " +
                                 std::to_string(32 * 1024 * 1024) + "\r\n\r\n");
                connection->Send(*body);
                connection->ReadReply(60s);
                return false; // the server ends the connection
            },
            [port, next] {
                static const char* const addresses[] = {"127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5"};
                return std::make_unique<TRawConnection>(port, addresses[(*next)++ % 4]);
            });
    }
    case 4: {
        TRawConnection login(port, "127.0.0.2");
        login.Send(FormPost(LoginForm("admin", "admin")));
        std::string ids = "1";
        for (int i = 1; i < 2000; ++i) {
            ids += ";1";
        }
        const std::string load = FormPost("action=6&objecttype=1&mode=0&listcount=1&id=" + ids +
                                          "&sessionid=" + SessionOf(login.ReadReply(60s).Body));
        return std::make_unique<THostileLoad>(
            4,
            [answered, load](std::unique_ptr<TRawConnection>& connection) {
                return answered(*connection, load);
            },
            from("127.0.0.2"));
    }
    default:
        return nullptr;
    }
}

void BM_RequestBesideAHostileLoad(benchmark::State& state)
{
    RaiseOpenFileLimit();
    TKvServerRunner server(KVSERVER_PROGRAM, "bench-hostile", "MaxReplyMB=1\n");
    if (server.Port() == 0) {
        state.SkipWithError("kvserver did not start");
        return;
    }
    ServerTest::RunSql(server.Folder() / "kv.dat", TestSupport::PastFirstPasswordChangeSql);
    // The admin logs in from 127.0.0.1 once before, as on any working day.
    {
        TRawConnection first(server.Port());
        first.Send(FormPost(LoginForm("admin", "admin")));
        first.ReadReply(60s);
    }
    std::unique_ptr<THostileLoad> load = StartLoad(static_cast<int>(state.range(0)), server.Port());
    std::this_thread::sleep_for(200ms);
    auto client = std::make_unique<TRawConnection>(server.Port());
    std::vector<double> times;
    const auto started = std::chrono::steady_clock::now();
    const long answeredBefore = load ? load->Answered() : 0;
    for (auto _ : state) {
        const auto sent = std::chrono::steady_clock::now();
        client->Send(FormPost(LoginForm("admin", "admin")));
        THttpReply reply = client->ReadReply(60s);
        if (reply.Status == 0) {
            client = std::make_unique<TRawConnection>(server.Port());
            client->Send(FormPost(LoginForm("admin", "admin")));
            reply = client->ReadReply(60s);
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - sent).count();
        if (SessionOf(reply.Body).empty()) {
            state.SkipWithError("the admin's login failed");
            break;
        }
        times.push_back(seconds);
        state.SetIterationTime(seconds);
    }
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const long answered = load ? load->Answered() - answeredBefore : 0;
    state.counters["peak_mb"] = static_cast<double>(server.StatusKb("VmHWM")) / 1024;
    load.reset();
    state.counters["p50_ms"] = BenchSupport::Percentile(times, 0.5) * 1000;
    state.counters["p99_ms"] = BenchSupport::Percentile(times, 0.99) * 1000;
    state.counters["slowest_ms"] = BenchSupport::Percentile(times, 1.0) * 1000;
    state.counters["hostile_per_s"] = static_cast<double>(answered) / elapsed;
}
// The idle server first, then each hostile load.
BENCHMARK(BM_RequestBesideAHostileLoad)
    ->DenseRange(0, 4)
    ->Iterations(BenchSize::Pick<std::int64_t>(50, 1))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
