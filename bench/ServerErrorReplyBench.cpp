// Error replies per second over loopback keep-alive from 16 client threads: kvserver answering a
// request for an action it does not know, with request dumps on (a protocol line and a dump per
// reply) and off (the protocol line only). Counters: req_per_s, p99_ms, and for dumps on
// ratio_to_off (when the off case ran first in the same run).
#include "bench/support/ServerBenchSupport.h"

#include "bench/support/BenchKvServer.h"
#include "testsupport/server/ProtocolForm.h"

using namespace Velmoserver;
using namespace ServerBench;

namespace {

// A number no action is known by.
constexpr int UnknownAction = 999;
const std::string ErrorRequest =
    TestSupport::ActionForm(UnknownAction) + "&note=a%20request%20no%20action%20answers";

double g_offRate = 0;

std::string ErrorRequestOf(int)
{
    return ErrorRequest;
}

void BM_ServerErrorReplies(benchmark::State& state)
{
    static std::unique_ptr<TKvBenchServer> server;
    const std::string settings =
        std::string("[LOGS]\nLogRequestsOnError=") + (state.range(0) != 0 ? "1" : "0") + "\n";
    const double rate = RunClients<TKvBenchServer>(
        state, server, [&settings] { return std::make_unique<TKvBenchServer>("kv-dump-bench", settings); },
        ErrorRequestOf, true);
    if (state.thread_index() != 0) {
        return;
    }
    if (state.range(0) == 0) {
        g_offRate = rate;
    } else if (g_offRate > 0) {
        state.counters["ratio_to_off"] = rate / g_offRate;
    }
}

} // namespace

BENCHMARK(BM_ServerErrorReplies)->ArgName("dumps")->Arg(0)->Arg(1)->Threads(ClientThreads)->UseRealTime();
