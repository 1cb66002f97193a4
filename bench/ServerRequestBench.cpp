// Requests per second over loopback keep-alive from 16 client threads: kvserver's request road for a
// trivial action that touches the database (action 2 without a login: the request's own connection
// and the select of its session's refresh flag), against a bare cpp-httplib handler that answers a
// fixed 2-line reply on the same listener settings. Counters: req_per_s, p99_ms, and for the server
// ratio_to_bare (when the bare case ran first in the same run).
#include "testsupport/ServerBenchSupport.h"

#include "server/host/KvServer.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

using namespace Velmoserver;
using namespace ServerBench;

namespace {

constexpr const char* RequestBody = "action=2&sessionid=bench-session";

double g_bareRate = 0;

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

std::string RequestBodyOf(int)
{
    return RequestBody;
}

void BM_ServerRequestBare(benchmark::State& state)
{
    static std::unique_ptr<TBareServer> server;
    const double rate = RunClients<TBareServer>(
        state, server, [] { return std::make_unique<TBareServer>(); }, RequestBodyOf);
    if (state.thread_index() == 0) {
        g_bareRate = rate;
    }
}

void BM_ServerRequestKvServer(benchmark::State& state)
{
    static std::unique_ptr<TKvBenchServer> server;
    const double rate = RunClients<TKvBenchServer>(
        state, server, [] { return std::make_unique<TKvBenchServer>(); }, RequestBodyOf);
    if (state.thread_index() == 0 && g_bareRate > 0) {
        state.counters["ratio_to_bare"] = rate / g_bareRate;
    }
}

} // namespace

BENCHMARK(BM_ServerRequestBare)->Threads(ClientThreads)->UseRealTime();
BENCHMARK(BM_ServerRequestKvServer)->Threads(ClientThreads)->UseRealTime();
