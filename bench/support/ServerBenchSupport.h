#pragma once

// Keep-alive HTTP clients on loopback against a server made by the benchmark, with the request rate
// and the 99th percentile latency as counters; and the bare cpp-httplib server that the server
// benchmarks compare with.
#define CPPHTTPLIB_OPENSSL_SUPPORT 1
#include "server/framework/http/HttpListener.h"
#include "shared/foundation/text/StrUtils.h"

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <sqlite3.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace ServerBench {

// Runs SQL that fills a bench database; std::runtime_error with SQLite's message and the
// statement's start when it fails.
inline void ExecuteSql(sqlite3* connection, const std::string& sql)
{
    char* error = nullptr;
    if (sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error != nullptr ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error(message + ": " + sql.substr(0, 200));
    }
}

constexpr int ClientThreads = 16;

using TClock = std::chrono::steady_clock;

// The listener settings of the server (the accept queue widened as the server's listener does, or
// clients connecting at once wait a second for a SYN retry) and a fixed 2-line reply.
struct TBareServer : httplib::Server
{
    std::thread Thread;
    int Port = 0;

    TBareServer()
    {
        new_task_queue = [] { return new httplib::ThreadPool(Velmoserver::THttpListener::WorkerCount); };
        set_keep_alive_max_count(1000);
        set_tcp_nodelay(true);
        const std::string reply = "OK\r\n" + Velmocommons::Md5HexOfAnsi("OK") + "\r\n";
        Post("/", [reply](const httplib::Request&, httplib::Response& response) { response.body = reply; });
        Port = bind_to_any_port("127.0.0.1");
        ::listen(svr_sock_, SOMAXCONN);
        Thread = std::thread([this] { listen_after_bind(); });
        while (!is_running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    ~TBareServer()
    {
        stop();
        Thread.join();
    }
};

// Per-thread latencies of one run, in milliseconds; each thread writes only its own slot.
inline std::array<std::vector<double>, ClientThreads>& Latencies()
{
    static std::array<std::vector<double>, ClientThreads> latencies;
    return latencies;
}

inline TClock::time_point& Started()
{
    static TClock::time_point started;
    return started;
}

// Client threads that have closed their connection after the loop.
inline std::atomic<int>& ClosedClients()
{
    static std::atomic<int> closed;
    return closed;
}

// The body of every thread of a benchmark run with Threads(ClientThreads): thread 0 starts the
// server (start() gives it; it needs a member Port) before the library's start barrier, every thread
// then POSTs bodyOf(thread index) over one keep-alive connection per iteration. A reply that is no
// HTTP 200, or that starts with "FAIL" (unless errorReplies, when it must), stops the run with an error.
// beforeEach(thread index), when given, runs before each request, outside its latency but inside the
// run's time. Thread 0 sets the counters req_per_s and p99_ms, stops the server and answers the rate;
// the other threads answer 0.
template <typename TServer>
double RunClients(benchmark::State& state, std::unique_ptr<TServer>& server,
                  const std::function<std::unique_ptr<TServer>()>& start,
                  const std::function<std::string(int)>& bodyOf, bool errorReplies = false,
                  const std::function<void(int)>& beforeEach = {})
{
    if (state.thread_index() == 0) {
        server = start();
        ClosedClients() = 0;
        for (std::vector<double>& latencies : Latencies()) {
            latencies.clear();
        }
    }
    std::vector<double>& latencies = Latencies()[static_cast<std::size_t>(state.thread_index())];
    std::string body;
    std::unique_ptr<httplib::Client> client;
    bool first = true;
    bool failed = false;
    for (auto _ : state) {
        // A thread that broke out of the loop would never reach the library's stop barrier, where
        // the other threads then wait for it for ever: after an error it runs out its iterations idle.
        if (failed) {
            continue;
        }
        if (first) {
            // Asked once the server runs, so that a body may carry what it made (a session id).
            body = bodyOf(state.thread_index());
            client = std::make_unique<httplib::Client>("127.0.0.1", server->Port);
            client->set_keep_alive(true);
            client->set_tcp_nodelay(true);
            // A loaded machine may take long for a big reply: a benchmark measures, it does not time out.
            client->set_read_timeout(std::chrono::minutes(5));
            if (state.thread_index() == 0) {
                Started() = TClock::now();
            }
            first = false;
        }
        if (beforeEach) {
            beforeEach(state.thread_index());
        }
        const TClock::time_point sent = TClock::now();
        const httplib::Result result = client->Post("/", body, "application/x-www-form-urlencoded");
        latencies.push_back(std::chrono::duration<double, std::milli>(TClock::now() - sent).count());
        if (!result || result->status != 200 || result->body.starts_with("FAIL") != errorReplies) {
            state.SkipWithError(!result                 ? httplib::to_string(result.error()).c_str()
                                : result->status != 200 ? ("status " + std::to_string(result->status)).c_str()
                                                        : result->body.c_str());
            failed = true;
            continue;
        }
        benchmark::DoNotOptimize(result->body.data());
    }
    // Every thread has left its loop here (the library's stop barrier). The server stops only once
    // every keep-alive connection is closed, or its workers would wait out their read time-out.
    client.reset();
    ++ClosedClients();
    if (state.thread_index() != 0) {
        return 0;
    }
    while (ClosedClients() < state.threads()) {
        std::this_thread::yield();
    }
    const double seconds = std::chrono::duration<double>(TClock::now() - Started()).count();
    std::vector<double> all;
    for (const std::vector<double>& slot : Latencies()) {
        all.insert(all.end(), slot.begin(), slot.end());
    }
    std::sort(all.begin(), all.end());
    const double rate = static_cast<double>(all.size()) / seconds;
    state.counters["req_per_s"] = rate;
    state.counters["p99_ms"] = all.empty() ? 0 : all[all.size() * 99 / 100];
    server.reset();
    return rate;
}

} // namespace ServerBench
