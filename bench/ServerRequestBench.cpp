// Requests per second over loopback keep-alive from 16 client threads: kvserver's request road for a
// trivial action that touches the database (action 2 without a login: the request's own connection
// and the select of its session's refresh flag), against a bare cpp-httplib handler that answers a
// fixed 2-line reply on the same listener settings. Counters: req_per_s, p99_ms, and for the server
// ratio_to_bare (when the bare case ran first in the same run).
#define CPPHTTPLIB_OPENSSL_SUPPORT 1
#include "foundation/StrUtils.h"
#include "server/framework/HttpListener.h"
#include "server/host/KvServer.h"

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

using namespace Velmoserver;

namespace {

constexpr int ClientThreads = 16;
constexpr const char* RequestBody = "action=2&sessionid=bench-session";

using TClock = std::chrono::steady_clock;

// Per-thread latencies of one run, in milliseconds; each thread writes only its own slot.
std::array<std::vector<double>, ClientThreads> g_latencies;
TClock::time_point g_started;
double g_bareRate = 0;

// The bare server: the listener settings of the server (the accept queue widened as the server's
// listener does, or clients connecting at once wait a second for a SYN retry), a fixed reply.
struct TBareServer : httplib::Server
{
    std::thread Thread;
    int Port = 0;

    TBareServer()
    {
        new_task_queue = [] { return new httplib::ThreadPool(THttpListener::WorkerCount); };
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

// kvserver's server on a fresh data folder (created database, port chosen by the system).
struct TKvBenchServer
{
    std::filesystem::path Folder;
    TKvServer Server;
    int Port = 0;

    TKvBenchServer()
        : Folder(std::filesystem::temp_directory_path() / ("kv-bench-" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(Folder);
        std::filesystem::create_directories(Folder);
        std::ofstream(Folder / "kvserver.ini") << "[HTTPSERVER]\nPort=0\n";
        Server.SetDataDirectory(Folder);
        Server.SetConfigurationPath(Folder / "kvserver.ini");
        Server.SetDatabasePath((Folder / "kv.dat").string());
        Server.SetListenAddress("127.0.0.1");
        Server.Initialize(true);
        Server.SetActive(true);
        Port = Server.ListeningPort();
    }
    ~TKvBenchServer()
    {
        Server.SetActive(false);
        std::filesystem::remove_all(Folder);
    }
};

template <typename TServer> void RunClients(benchmark::State& state, std::unique_ptr<TServer>& server)
{
    if (state.thread_index() == 0) {
        server = std::make_unique<TServer>();
        for (std::vector<double>& latencies : g_latencies) {
            latencies.clear();
        }
    }
    // The loop below starts in every thread only once the server runs (the library's start barrier).
    std::vector<double>& latencies = g_latencies[static_cast<std::size_t>(state.thread_index())];
    std::unique_ptr<httplib::Client> client;
    bool first = true;
    for (auto _ : state) {
        if (first) {
            client = std::make_unique<httplib::Client>("127.0.0.1", server->Port);
            client->set_keep_alive(true);
            client->set_tcp_nodelay(true);
            if (state.thread_index() == 0) {
                g_started = TClock::now();
            }
            first = false;
        }
        const TClock::time_point sent = TClock::now();
        const httplib::Result result = client->Post("/", RequestBody, "application/x-www-form-urlencoded");
        latencies.push_back(std::chrono::duration<double, std::milli>(TClock::now() - sent).count());
        if (!result || result->status != 200) {
            state.SkipWithError(result ? ("status " + std::to_string(result->status)).c_str()
                                       : httplib::to_string(result.error()).c_str());
            break;
        }
        benchmark::DoNotOptimize(result->body.data());
    }
    // Every thread has left its loop here (the library's stop barrier).
    if (state.thread_index() == 0) {
        const double seconds = std::chrono::duration<double>(TClock::now() - g_started).count();
        std::vector<double> all;
        for (const std::vector<double>& slot : g_latencies) {
            all.insert(all.end(), slot.begin(), slot.end());
        }
        std::sort(all.begin(), all.end());
        const double rate = static_cast<double>(all.size()) / seconds;
        state.counters["req_per_s"] = rate;
        state.counters["p99_ms"] = all.empty() ? 0 : all[all.size() * 99 / 100];
        if constexpr (std::is_same_v<TServer, TBareServer>) {
            g_bareRate = rate;
        } else if (g_bareRate > 0) {
            state.counters["ratio_to_bare"] = rate / g_bareRate;
        }
        server.reset();
    }
}

void BM_ServerRequestBare(benchmark::State& state)
{
    static std::unique_ptr<TBareServer> server;
    RunClients(state, server);
}

void BM_ServerRequestKvServer(benchmark::State& state)
{
    static std::unique_ptr<TKvBenchServer> server;
    RunClients(state, server);
}

} // namespace

BENCHMARK(BM_ServerRequestBare)->Threads(ClientThreads)->UseRealTime();
BENCHMARK(BM_ServerRequestKvServer)->Threads(ClientThreads)->UseRealTime();
