// Building the message that carries a database archive to the mailbox, beside a bare base64
// encoding of the same bytes in the same run: the MIME form must cost little more than the
// encoding it cannot avoid.
#include "bench/support/BenchSize.h"
#include "manager/remotestorage/mailbox/ArchiveMessage.h"
#include "shared/foundation/text/StrConv.h"

#include <benchmark/benchmark.h>

#include <string>

namespace MailboxMessageBench {
namespace {

using namespace Remotefilestorage;

const std::string& Archive()
{
    static const std::string bytes = [] {
        std::string data(BenchSize::Pick<std::size_t>(50u << 20, 64u << 10), '\0');
        for (std::size_t i = 0; i < data.size(); ++i) {
            data[i] = static_cast<char>((i * 2654435761u) >> 13);
        }
        return data;
    }();
    return bytes;
}

void BuildArchiveMessageOf50MB(benchmark::State& state)
{
    TEmailAccount account;
    account.SenderAddress = "kopie@firma.test";
    account.SenderName = "Kopie Firmy";
    for (auto _ : state) {
        // The store hands over the archive it read, as this copy is handed over.
        state.PauseTiming();
        std::string archive = Archive();
        state.ResumeTiming();
        std::string message = BuildArchiveMessage(account, "KV_010000_DAT_20261228150442_52428800_042",
                                                  std::move(archive), 1798470282);
        benchmark::DoNotOptimize(message);
        state.PauseTiming();
        message = std::string();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Archive().size()));
}

void BareBase64Of50MB(benchmark::State& state)
{
    for (auto _ : state) {
        std::string encoded = Velmocommons::StrConv_Base64Encode(Archive());
        benchmark::DoNotOptimize(encoded);
        state.PauseTiming();
        encoded = std::string();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Archive().size()));
}

BENCHMARK(BuildArchiveMessageOf50MB)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BareBase64Of50MB)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace MailboxMessageBench
