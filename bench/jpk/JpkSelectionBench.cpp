// The JPK_V7 document selection over 10,000 VAT invoices: the reply of query 116 is made once by
// the server in process; the window then takes it as its query's answer (parse, rows, client order,
// column widths), ticks every row and hands the ticked ones over in the order shown, beside the bare
// parse of the same reply by the data core's reader, which runs first. Counters: ms per run, rows,
// ratio_to_parse. Target: within 2x the bare parse.
#include "bench/support/BenchSize.h"
#include "bench/support/InvoicesBenchServer.h"
#include "bench/support/ParseRatio.h"
#include "bench/support/WindowBenchMain.h"
#include "client/jpk/rules/JpkFileNames.h"
#include "client/jpk/windows/JpkSelectWnd.h"
#include "client/jpk/windows/JpkSelectionModel.h"
#include "shared/foundation/dates/DateUtils.h"
#include "testsupport/client/RecordingServerConnection.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

using namespace Clientjpk;

// Every tenth invoice of the fixture is a draft without a number, which no JPK query takes.
const int Invoices = BenchSize::Pick(11111, 111);
constexpr std::int32_t JpkV7Invoices = 116;

// The VAT invoices of 2024 by their issue date, as the V7 window asks for them.
TJpkSelectionRequest Request()
{
    TJpkSelectionRequest request;
    request.BeginDate = *Velmocommons::TryEncodeDate(2024, 1, 1);
    request.EndDate = *Velmocommons::TryEncodeDate(2024, 12, 31);
    request.DocumentKinds = 1u << 1;
    request.DateType = 1;
    return request;
}

// The query's parameters as the window sends them.
std::string QueryParameters()
{
    std::string form;
    const std::vector<std::string> parameters = JpkSelectionParameters(TJpkSelectionKind::V7, Request());
    for (std::size_t i = 0; i < parameters.size(); ++i)
        form += "&" + std::to_string(i) + "=" + parameters[i];
    return form;
}

// Made once, before the runs.
struct TReply
{
    std::vector<std::string> Lines =
        ServerBench::TInvoicesBenchServer("jpk", Invoices).SelectLines(JpkV7Invoices, QueryParameters());
    std::string Text = ServerBench::ReplyText(Lines);
};

std::unique_ptr<TReply> g_reply;

using BenchSupport::ReportToParse;
using BenchSupport::Seconds;

void BM_JpkV7BareParse(benchmark::State& state)
{
    double seconds = 0;
    int rows = 0;
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        Datacore::TSelectResult result;
        result.ReadXml(g_reply->Text);
        rows = result.GetRecordCount();
        seconds += Seconds(started);
    }
    BenchSupport::ParseSeconds() = seconds / static_cast<double>(state.iterations());
    ReportToParse(state, seconds, rows);
}

void BM_JpkV7SelectionFilledAndAllTicked(benchmark::State& state)
{
    ClientTest::TRecordingServerConnection connection;
    TJpkSelectWnd window(connection, TJpkSelectionKind::V7);
    window.resize(1280, 800);
    auto& model = *window.findChild<TJpkSelectionModel*>();
    const TJpkSelectionRequest request = Request();
    double seconds = 0;
    std::size_t handedOver = 0;
    for (auto _ : state) {
        // The reply is copied outside the timing: the bare parse pays no transfer either.
        connection.replies.push_back(g_reply->Lines);
        const auto started = std::chrono::steady_clock::now();
        window.RunQuery(request);
        model.SetAllTicked(true);
        handedOver = window.FillInvoicesList().Rows.size();
        seconds += Seconds(started);
    }
    if (handedOver != static_cast<std::size_t>(model.rowCount()))
        state.SkipWithError("not every row was handed over");
    ReportToParse(state, seconds, static_cast<int>(handedOver));
}

BENCHMARK(BM_JpkV7BareParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JpkV7SelectionFilledAndAllTicked)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return BenchSupport::RunWindowBenchmarks(argc, argv, g_reply);
}
