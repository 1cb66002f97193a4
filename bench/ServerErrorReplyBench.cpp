// Error replies per second over loopback keep-alive from 16 client threads: kvserver answering a
// request for an action it does not know, with request dumps on (a protocol line and a dump per
// reply) and off (the protocol line only). Counters: req_per_s, p99_ms, and for dumps on
// ratio_to_off (when the off case ran first in the same run).
#include "ServerBenchSupport.h"

#include "server/host/KvServer.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

using namespace Velmoserver;
using namespace ServerBench;

namespace {

constexpr const char* ErrorRequest = "action=999&note=a%20request%20no%20action%20answers";

double g_offRate = 0;

// kvserver on a fresh data folder with its log on and the request dumps as asked.
struct TDumpBenchServer
{
    std::filesystem::path Folder;
    TKvServer Server;
    int Port = 0;

    explicit TDumpBenchServer(bool dumps)
        : Folder(std::filesystem::temp_directory_path() / ("kv-dump-bench-" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(Folder);
        std::filesystem::create_directories(Folder);
        std::ofstream(Folder / "kvserver.ini") << "[HTTPSERVER]\nPort=0\n[LOGS]\nLogRequestsOnError="
                                               << (dumps ? 1 : 0) << "\n";
        Server.SetDataDirectory(Folder);
        Server.SetConfigurationPath(Folder / "kvserver.ini");
        Server.SetDatabasePath((Folder / "kv.dat").string());
        Server.SetListenAddress("127.0.0.1");
        Server.Initialize(true);
        Server.SetActive(true);
        Port = Server.ListeningPort();
    }
    ~TDumpBenchServer()
    {
        Server.SetActive(false);
        std::filesystem::remove_all(Folder);
    }
};

std::string ErrorRequestOf(int)
{
    return ErrorRequest;
}

void BM_ServerErrorReplies(benchmark::State& state)
{
    static std::unique_ptr<TDumpBenchServer> server;
    const bool dumps = state.range(0) != 0;
    const double rate = RunClients<TDumpBenchServer>(
        state, server, [dumps] { return std::make_unique<TDumpBenchServer>(dumps); }, ErrorRequestOf, true);
    if (state.thread_index() != 0) {
        return;
    }
    if (!dumps) {
        g_offRate = rate;
    } else if (g_offRate > 0) {
        state.counters["ratio_to_off"] = rate / g_offRate;
    }
}

} // namespace

BENCHMARK(BM_ServerErrorReplies)->ArgName("dumps")->Arg(0)->Arg(1)->Threads(ClientThreads)->UseRealTime();
