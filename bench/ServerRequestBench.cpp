// Requests per second over loopback keep-alive from 16 client threads: kvserver's request road for a
// trivial action that touches the database (action 2 without a login: the request's own connection
// and the select of its session's refresh flag), against a bare cpp-httplib handler that answers a
// fixed 2-line reply on the same listener settings. Counters: req_per_s, p99_ms, and for the server
// ratio_to_bare (when the bare case ran first in the same run).
#include "bench/support/ServerBenchSupport.h"

#include "bench/support/BenchKvServer.h"
#include "testsupport/server/ProtocolForm.h"

using namespace Velmoserver;
using namespace ServerBench;

namespace {

const std::string RequestBody = TestSupport::ActionForm(Protocol::ActionLogout) + "&sessionid=bench-session";

double g_requestBareRate = 0;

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
        g_requestBareRate = rate;
    }
}

void BM_ServerRequestKvServer(benchmark::State& state)
{
    static std::unique_ptr<TKvBenchServer> server;
    const double rate = RunClients<TKvBenchServer>(
        state, server, [] { return std::make_unique<TKvBenchServer>("kv-bench"); }, RequestBodyOf);
    if (state.thread_index() == 0 && g_requestBareRate > 0) {
        state.counters["ratio_to_bare"] = rate / g_requestBareRate;
    }
}

} // namespace

BENCHMARK(BM_ServerRequestBare)->Threads(ClientThreads)->UseRealTime();
BENCHMARK(BM_ServerRequestKvServer)->Threads(ClientThreads)->UseRealTime();
