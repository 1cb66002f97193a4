// Opening the heaviest sales list (query 35, 100,000 VAT invoices) in the client's result frame:
// the reply is made once by the server in process; then each case runs on the same reply. Counters:
// ms per run, rows and ratio_to_parse (to the bare parse by the data core's reader, which runs
// first). Targets: the whole open (parse, model, first paint of a 1280 x 800 list) within 2x the
// bare parse and faster than filling a QStandardItemModel from the parse.
#include "bench/support/BenchKvServer.h"
#include "bench/support/BenchSize.h"
#include "bench/support/ServerBenchSupport.h"
#include "client/connection/requests/CheckedReply.h"
#include "client/framework/results/ResultModel.h"
#include "client/framework/results/SelectResultFrame.h"
#include "server/framework/sessions/PasswordHash.h"
#include "server/host/KvServer.h"
#include "shared/datacore/requests/SelectQuery.h"
#include "shared/foundation/application/MyApplication.h"
#include "testsupport/business/GxDocumentFixture.h"
#include "testsupport/client/RecordingServerConnection.h"
#include "testsupport/server/ProtocolForm.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QStandardItemModel>
#include <QTableView>

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>

namespace {

using namespace Velmocommons;

const int Invoices = BenchSize::Pick(100000, 1000);
constexpr std::int32_t SalesDocuments = 35;
const std::string Parameters = "&0=&1=2024-01-01&2=2024-12-31&3=1&4=0&5=0";

// The server's reply to the list's query, made once.
const std::string& Reply()
{
    static const std::string reply = [] {
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path() / ("kv-list-bench-" + std::to_string(::getpid()));
        Velmoserver::TKvServer server;
        ServerBench::InitializeBenchServer(server, folder);
        sqlite3* connection = nullptr;
        sqlite3_open((folder / "kv.dat").c_str(), &connection);
        ServerBench::ExecuteSql(connection,
                                "INSERT INTO tb_users (login, password, name, privileges, signature, "
                                "active) VALUES ('bench', '" +
                                    Velmoserver::HashPassword("benchPass1", 1000) + "', 'Bench', 1, 'B', 1)");
        ServerBench::ExecuteSql(connection, "BEGIN");
        std::vector<std::string> sql = ServerTest::DictionarySql();
        ServerTest::Append(sql, ServerTest::DocumentHeadSql(1, 1, Invoices));
        sql.push_back(ServerTest::PartRowsSql(1, "tb_regularinvoicedata", Invoices));
        sql.push_back(ServerTest::DocumentRowsSql(
            1, "tb_regularinvoices",
            "basic_document_data,basic_invoice_data,sale_document_data,regular_invoice_data", Invoices));
        ServerTest::Append(sql, ServerTest::DocumentItemsSql(1, "tb_reginvoicerecords", "invoice", Invoices));
        for (const std::string& statement : sql) {
            ServerBench::ExecuteSql(connection, statement);
        }
        ServerBench::ExecuteSql(connection, "COMMIT");
        sqlite3_close(connection);
        server.SetActive(true);
        const auto post = [&server](const std::string& form) {
            Velmoserver::THttpResponseInfo response;
            server.OnCommandGet(Velmoserver::THttpRequestInfo{"127.0.0.1", form}, response);
            return std::move(response.Content);
        };
        const std::string login =
            post(TestSupport::ActionForm(Protocol::ActionLogin) + "&clientver=" + MyApp().VersionSign() +
                 "&login=bench&password=benchPass1");
        const std::size_t at = login.find("sessionid=");
        if (at == std::string::npos) {
            throw std::runtime_error("The bench user cannot log in: " + login);
        }
        const std::string session = login.substr(at + 10, login.find("\r\n", at) - at - 10);
        std::string select = post(TestSupport::ActionForm(Protocol::ActionSelectQuery) + "&query=" +
                                  std::to_string(SalesDocuments) + Parameters + "&sessionid=" + session);
        server.SetActive(false);
        std::filesystem::remove_all(folder);
        // The lines the client's connection hands the query, as it checks the reply.
        const Network::TCheckedReply checked = Network::CheckReply(std::move(select), false);
        if (checked.IsFailure) {
            throw std::runtime_error("The sales list fails: " + checked.FailureMessage);
        }
        std::string xml;
        for (const std::string& line : checked.Lines) {
            xml += line + "\r\n";
        }
        return xml;
    }();
    return reply;
}

double g_parseSeconds = 0;

double Seconds(std::chrono::steady_clock::time_point started)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
}

void Report(benchmark::State& state, double seconds, int rows)
{
    const double perRun = seconds / static_cast<double>(state.iterations());
    state.counters["ms"] = perRun * 1000;
    state.counters["rows"] = rows;
    if (g_parseSeconds > 0) {
        state.counters["ratio_to_parse"] = perRun / g_parseSeconds;
    }
}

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
    g_parseSeconds = seconds / static_cast<double>(state.iterations());
    Report(state, seconds, rows);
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
    Report(state, seconds, rows);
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
    Report(state, seconds, rows);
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
    Report(state, seconds / 2, list.frame.GetRecordCount());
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
    Report(state, seconds, list.frame.GetRecordCount());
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
    Report(state, seconds, list.frame.GetRecordCount());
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
