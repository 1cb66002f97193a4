// Opening the heaviest sales list (query 35, 100,000 VAT invoices) in the client's result frame:
// the reply is made once by the server in process; then each case runs on the same reply. Counters:
// ms per run, rows and ratio_to_parse (to the bare parse by the data core's reader, which runs
// first). Targets: the whole open (parse, model, first paint of a 1280 x 800 list) within 2x the
// bare parse and faster than filling a QStandardItemModel from the parse.
#include "bench/support/BenchSize.h"
#include "bench/support/InvoicesBenchServer.h"
#include "bench/support/ParseRatio.h"
#include "client/framework/results/ResultModel.h"
#include "client/framework/results/SelectResultFrame.h"
#include "shared/datacore/requests/SelectQuery.h"
#include "testsupport/client/RecordingServerConnection.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QStandardItemModel>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using namespace Velmocommons;

const int Invoices = BenchSize::Pick(100000, 1000);
constexpr std::int32_t SalesDocuments = 35;
const std::string Parameters = "&0=&1=2024-01-01&2=2024-12-31&3=1&4=0&5=0";

// The server's reply to the list's query, made once.
const std::string& Reply()
{
    static const std::string reply = ServerBench::ReplyText(
        ServerBench::TInvoicesBenchServer("list", Invoices).SelectLines(SalesDocuments, Parameters));
    return reply;
}

using BenchSupport::ReportToParse;
using BenchSupport::Seconds;

// Paints the list as the screen would show it first.
void Paint(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    widget.render(&painter);
}

// A frame over the query, 1280 x 800, ordered on the client.
struct TOpenList
{
    // The reply is read into the query directly, so the frame's connection is never asked.
    ClientTest::TRecordingServerConnection connection;
    Datacore::TSelectQuery query;
    TSelectResultFrame frame{connection};

    TOpenList()
    {
        frame.Query = &query;
        frame.ClientSort = true;
        frame.AlignByType = true;
        frame.resize(1280, 800);
        query.result.ReadXml(Reply());
        frame.LoadResults();
    }
};

// Keeps the rows whose column holds the typed text; compares bytes, allocates nothing.
class TTypedText : public TResultRowFilter
{
public:
    std::string text;
    int column = -1;
    void BindResult(const Datacore::TSelectResult& result) override
    {
        column = result.GetColumnCount() > 1 ? 1 : -1;
    }
    bool IsShown(const Datacore::TSelectRecord& record) const override
    {
        const Datacore::TSelectField* field = column < 0 ? nullptr : record.GetField(column);
        return text.empty() || (field != nullptr && field->GetText().find(text) != std::string::npos);
    }
};

void BM_ListBareParse(benchmark::State& state)
{
    const std::string& reply = Reply();
    double seconds = 0;
    int rows = 0;
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        Datacore::TSelectResult result;
        result.ReadXml(reply);
        rows = result.GetRecordCount();
        seconds += Seconds(started);
    }
    BenchSupport::ParseSeconds() = seconds / static_cast<double>(state.iterations());
    ReportToParse(state, seconds, rows);
}

void BM_ListStandardItemModel(benchmark::State& state)
{
    double seconds = 0;
    int rows = 0;
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        Datacore::TSelectResult result;
        result.ReadXml(Reply());
        QStandardItemModel model(result.GetRecordCount(), result.GetColumnCount());
        for (int row = 0; row < result.GetRecordCount(); ++row) {
            const Datacore::TSelectRecord* record = result.GetRecord(row);
            for (int column = 0; column < result.GetColumnCount(); ++column) {
                model.setItem(row, column,
                              new QStandardItem(QString::fromStdString(record->GetField(column)->GetText())));
            }
        }
        rows = model.rowCount();
        seconds += Seconds(started);
    }
    ReportToParse(state, seconds, rows);
}

void BM_ListOpenAndFirstPaint(benchmark::State& state)
{
    double seconds = 0;
    int rows = 0;
    for (auto _ : state) {
        ClientTest::TRecordingServerConnection connection;
        Datacore::TSelectQuery query;
        TSelectResultFrame frame{connection};
        frame.Query = &query;
        frame.AlignByType = true;
        frame.resize(1280, 800);
        const auto started = std::chrono::steady_clock::now();
        query.result.ReadXml(Reply());
        frame.LoadResults();
        Paint(frame);
        seconds += Seconds(started);
        rows = frame.GetRecordCount();
    }
    ReportToParse(state, seconds, rows);
}

void BM_ListJumpToLastRow(benchmark::State& state)
{
    TOpenList list;
    double seconds = 0;
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        list.frame.SelectIndexOnly(list.frame.GetRecordCount() - 1);
        Paint(list.frame);
        list.frame.SelectIndexOnly(0);
        Paint(list.frame);
        seconds += Seconds(started);
    }
    ReportToParse(state, seconds / 2, list.frame.GetRecordCount());
}

void BM_ListClientSort(benchmark::State& state)
{
    TOpenList list;
    const std::uint32_t column = list.frame.Model().Columns().at(1).id;
    double seconds = 0;
    bool ascending = false;
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        list.frame.SetSortOrder(column, ascending);
        seconds += Seconds(started);
        ascending = !ascending;
    }
    ReportToParse(state, seconds, list.frame.GetRecordCount());
}

void BM_ListFilterKeystroke(benchmark::State& state)
{
    TOpenList list;
    TTypedText typed;
    list.frame.AddRowFilter(&typed);
    double seconds = 0;
    bool longer = false;
    for (auto _ : state) {
        typed.text = longer ? "12" : "1";
        const auto started = std::chrono::steady_clock::now();
        list.frame.ReapplyFilters();
        seconds += Seconds(started);
        longer = !longer;
    }
    ReportToParse(state, seconds, list.frame.GetRecordCount());
}

BENCHMARK(BM_ListBareParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListStandardItemModel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListOpenAndFirstPaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListJumpToLastRow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListClientSort)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListFilterKeystroke)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
