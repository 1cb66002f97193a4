// The sent-and-received KSeF invoices window showing 10,000 records, a query's maximum, from 40
// reply pages of 250: the reply pages read into the result, the list's model and the first paint
// of the 1280 x 800 window; beside the bare fill of the metadata model from the same pages, which
// runs first. Counters: ms per run, rows and ratio_to_fill. Target: within 2x the bare fill.
#include "bench/support/BenchSize.h"
#include "client/ksef/windows/KsefSession.h"
#include "client/ksef/windows/metadata/Ksef2InvoicesMetadataWnd.h"
#include "shared/companysettings/MySettings.h"
#include "shared/statutory/ksef/model/KsefInvoicesMetadata.h"
#include "testsupport/client/RecordingServerConnection.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

// The smaller pick of 500 still makes two pages of 250, so a page with more to follow and a last
// page both occur.
const int Records = BenchSize::Pick(10000, 500);
constexpr int PageSize = 250;

// The number is padded with zeros to eight digits inside the KSeF number, which keeps its length
// constant: 42 gives "0100", six zeros and "42". The std::min keeps the unsigned subtraction from
// wrapping once a number has more than eight digits.
std::string Record(int number)
{
    const std::string n = std::to_string(number);
    return "{\"ksefNumber\":\"5265877635-20260314-0100" + std::string(8 - std::min<std::size_t>(8, n.size()), '0') + n +
           "-AF\",\"invoiceNumber\":\"FV " + n + "/03/2026\",\"issueDate\":\"2026-03-14\","
           "\"invoicingDate\":\"2026-03-14T10:00:00.000+01:00\",\"acquisitionDate\":\"2026-03-14T10:00:01.000+01:00\","
           "\"seller\":{\"nip\":\"5265877635\",\"name\":\"Przedsiębiorstwo Źdźbło Sp. z o.o.\"},"
           "\"buyer\":{\"identifier\":{\"type\":\"Nip\",\"value\":\"6570011469\"},"
           "\"name\":\"Hurtownia Świętokrzyska S.A.\"},\"netAmount\":" + n + ".5,\"grossAmount\":" + n +
           ".62,\"vatAmount\":23.12,\"currency\":\"PLN\",\"invoicingMode\":\"Online\",\"invoiceType\":\"Vat\","
           "\"formCode\":{\"systemCode\":\"FA (3)\",\"schemaVersion\":\"1-0E\",\"value\":\"FA\"},"
           "\"isSelfInvoicing\":false,\"hasAttachment\":false,\"invoiceHash\":\"a+b/c" + n + "=\"}";
}

// Built on the first call and shared afterwards, so both benchmarks read the very same strings.
const std::vector<std::string>& Pages()
{
    static const std::vector<std::string> pages = [] {
        std::vector<std::string> made;
        for (int first = 0; first < Records; first += PageSize) {
            // With 500 records the page starting at 0 says true, as 250 < 500, and the one
            // starting at 250 says false, as 500 < 500 fails.
            std::string page = "{\"hasMore\":" + std::string(first + PageSize < Records ? "true" : "false") +
                               ",\"isTruncated\":false,\"invoices\":[";
            // The std::min cuts the last page short when the record count is no multiple of the
            // page size.
            for (int number = first; number < std::min(Records, first + PageSize); ++number) {
                page += (number == first ? "" : ",") + Record(number);
            }
            made.push_back(page + "]}");
        }
        return made;
    }();
    return pages;
}

// Seconds per run of the bare fill, the divisor of ratio_to_fill; zero until that benchmark has
// run.
double g_fillSeconds = 0;

double Seconds(std::chrono::steady_clock::time_point started)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
}

// Takes the sum over all iterations, so it is called after the loop: 0.6 s over 3 iterations gives
// 200 ms, and a ratio of 2 against a fill of 0.1 s.
void Report(benchmark::State& state, double seconds, std::size_t rows)
{
    const double perRun = seconds / static_cast<double>(state.iterations());
    state.counters["ms"] = perRun * 1000;
    state.counters["rows"] = static_cast<double>(rows);
    // When a filter runs the window benchmark alone there is no fill time, and the ratio is left
    // out instead of dividing by zero.
    if (g_fillSeconds > 0) {
        state.counters["ratio_to_fill"] = perRun / g_fillSeconds;
    }
}

void BM_KsefMetadataBareFill(benchmark::State& state)
{
    double seconds = 0;
    std::size_t rows = 0;
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        // A new object per iteration makes each fill start empty; it is destroyed after the clock
        // is read, so its release is not in the sum.
        Ksef::TKsefInvoicesMetadata metadata;
        for (const std::string& page : Pages()) {
            metadata.AddFromJson(page);
        }
        seconds += Seconds(started);
        rows = metadata.Invoices.size();
        benchmark::DoNotOptimize(metadata.Invoices.data());
    }
    // Stored before the report, so the bare fill shows a ratio of 1. The library may call this
    // function several times with growing iteration counts; the last call's value stays.
    g_fillSeconds = seconds / static_cast<double>(state.iterations());
    Report(state, seconds, rows);
}

// One window serves all iterations, so its construction stays out of the timing while each pass
// shows the pages again.
void BM_KsefMetadataWindowShowAndFirstPaint(benchmark::State& state)
{
    // The window's KSeF session is never asked: the pages come in directly.
    ClientTest::TRecordingServerConnection connection;
    Companysettings::TMySettings settings;
    Ksefwindows::TKsefSession session(connection, settings, [] { return Ksef2client::TKsef2Settings{}; },
                                      [](bool) {});
    Ksefwindows::TKsef2InvoicesMetadataWnd window(session);
    window.resize(1280, 800);
    double seconds = 0;
    std::size_t rows = 0;
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        window.ShowPages(Pages(), false);
        QImage image(window.size(), QImage::Format_ARGB32_Premultiplied);
        // Declared after the image so that it is destroyed first; a painter must not outlive the
        // device it paints on.
        QPainter painter(&image);
        window.render(&painter);
        seconds += Seconds(started);
        // The count comes from the table's model after the timing; the lookup depends on the
        // view's object name inside the window.
        rows = static_cast<std::size_t>(window.findChild<QTableView*>(QStringLiteral("InvoicesFrame"))->model()->rowCount());
    }
    Report(state, seconds, rows);
}

} // namespace

// Benchmarks run in the order of registration, and the window's ratio needs the fill time measured
// here.
BENCHMARK(BM_KsefMetadataBareFill)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KsefMetadataWindowShowAndFirstPaint)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Qt needs the application object before any widget is made, and the window, local to its
    // benchmark, is gone before it.
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
