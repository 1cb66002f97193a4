// The time of one save as the books grow: kvserver's server in process, over a database holding
// range(0) VAT invoices of 2024 numbered FV/<n>/2024, saves one new two-item invoice after another,
// numbered by the client (range(1) = 0: the server checks that no other document has the number) or
// by the server (1: the company's numbering, template FV/<n>/2024, finds the highest number stored).
// A firm's tenth year must save as fast as its first: the larger databases against the empty one.
//
// Counters (ms): save_p50, save_p99 and save_mean.
#include "bench/support/BenchSize.h"
#include "bench/support/InvoicesBenchServer.h"
#include "bench/support/Percentile.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/foundation/text/StrConv.h"
#include "shared/foundation/text/StrUtils.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

std::string NumberOf(long n)
{
    return "FV/" + std::to_string(n) + "/2024";
}

std::string SaveInvoiceForm(const std::string& number, const std::string& session)
{
    Gxdataspace::TRegularInvoice invoice;
    invoice.Header<"serial_no">().SetValue(number);
    for (int item = 0; item < 2; ++item) {
        invoice.GetRecords()->AddNew()->SetInserted(true);
    }
    std::string xml;
    invoice.WriteXml(xml, true, false);
    return TestSupport::ActionForm(Protocol::ActionInsertObject) +
           "&objecttype=" + std::to_string(Gxdataspace::TRegularInvoice::TypeId) +
           "&objectxml=" + Velmocommons::EncodeHttpPost(Velmocommons::StrConv_Base64Encode(xml)) +
           "&sessionid=" + session;
}

void BM_SaveIntoStoredInvoices(benchmark::State& state)
{
    const int stored = BenchSize::Rows(state.range(0));
    const bool serverNumbers = state.range(1) != 0;
    std::unique_ptr<ServerBench::TInvoicesBenchServer> server;
    try {
        server = std::make_unique<ServerBench::TInvoicesBenchServer>("save", stored);
        // The fixture's drafts keep their empty number.
        server->Execute("UPDATE tb_basicdocumentdata SET serial_no = 'FV/' || (id - " +
                        std::to_string(ServerTest::KindBase(1)) + ") || '/2024' WHERE serial_no <> ''");
        if (serverNumbers) {
            server->Execute("UPDATE tb_settings SET global_settings = '[SERIALS]\r\nSerialNoMode=2\r\n"
                            "Template0Prefix=FV/\r\nTemplate0Suffix=/2024\r\nTemplate0LPadding=0\r\n'");
        }
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return;
    }
    std::vector<double> times;
    // The fixture leaves every tenth invoice a draft without a number.
    long next = (stored > 0 && stored % 10 == 0 ? stored - 1 : stored) + 1;
    for (auto _ : state) {
        // The server replaces the client's number when it numbers the invoices itself.
        const std::string form =
            SaveInvoiceForm(serverNumbers ? std::string() : NumberOf(next), server->Session());
        const auto sent = std::chrono::steady_clock::now();
        const std::string reply = server->Post(form);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - sent).count();
        if (!reply.starts_with("<?xml") || reply.find(NumberOf(next)) == std::string::npos) {
            state.SkipWithError(("the save failed: " + reply.substr(0, 200)).c_str());
            break;
        }
        ++next;
        times.push_back(seconds);
        state.SetIterationTime(seconds);
    }
    double total = 0;
    for (const double time : times) {
        total += time;
    }
    state.counters["save_p50_ms"] = BenchSupport::Percentile(times, 0.5) * 1000;
    state.counters["save_p99_ms"] = BenchSupport::Percentile(times, 0.99) * 1000;
    state.counters["save_mean_ms"] = times.empty() ? 0 : total / static_cast<double>(times.size()) * 1000;
}
BENCHMARK(BM_SaveIntoStoredInvoices)
    ->ArgNames({"invoices", "server_numbers"})
    ->ArgsProduct({{0, 100000, 300000}, {0, 1}})
    ->Iterations(BenchSize::Pick<std::int64_t>(300, 3))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
