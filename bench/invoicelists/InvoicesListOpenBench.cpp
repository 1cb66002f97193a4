// Opening the invoices list as a user feels it: the list window made, its query run on a real
// kvserver on 127.0.0.1 over 10,000 and 100,000 VAT invoices of the current month, and its rows
// shown (laid out and painted offscreen at 1200 x 640), beside the floor in the same run: the same
// query over the same connection, its reply parsed, with no window. Counters: ms per run, rows and
// ratio_to_query. Targets: 10,000 invoices shown within 250 ms, 100,000 within 1.5 s.
#include "bench/support/BenchSize.h"
#include "bench/support/ParseRatio.h"
#include "bench/support/WindowBenchMain.h"
#include "client/commons/store/ObjectStore.h"
#include "client/framework/results/SelectResultFrame.h"
#include "client/framework/windows/WindowManager.h"
#include "client/invoicelists/windows/InvoicesListWnd.h"
#include "shared/companysettings/MySettings.h"
#include "shared/datacore/requests/SelectQuery.h"
#include "testsupport/business/GxDocumentFixture.h"
#include "testsupport/client/GuiTestSupport.h"
#include "testsupport/client/LoggedInKvServer.h"

#include <QCoreApplication>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <chrono>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace InvoicesListOpenBench {

using BenchSupport::Seconds;

// A kvserver holding count VAT invoices issued this month, the administrator logged in.
class TInvoicesServer
{
public:
    explicit TInvoicesServer(int count)
    {
        if (!server.Ready())
            throw std::runtime_error("kvserver did not start: " + server.Output());
        sqlite3* database = nullptr;
        sqlite3_open((server.FServer.DataFolder() / "kv.dat").c_str(), &database);
        std::vector<std::string> sql{"BEGIN"};
        ServerTest::Append(sql, ServerTest::DictionarySql());
        ServerTest::Append(sql, ServerTest::DocumentHeadSql(1, 1, count));
        sql.push_back(ServerTest::PartRowsSql(1, "tb_regularinvoicedata", count));
        sql.push_back(ServerTest::DocumentRowsSql(
            1, "tb_regularinvoices", "basic_document_data,basic_invoice_data,sale_document_data,regular_invoice_data",
            count));
        ServerTest::Append(sql, ServerTest::DocumentItemsSql(1, "tb_reginvoicerecords", "invoice", count));
        // Into the month the list opens on, the current one, and every one numbered: drafts are not listed.
        sql.push_back("UPDATE tb_basicdocumentdata SET date_of_issue = "
                      "CAST(strftime('%s', 'now', 'start of month') AS INTEGER) + (id % 20) * 86400, "
                      "serial_no = CASE WHEN serial_no = '' THEN 'D/' || id || '/2024' ELSE serial_no END");
        sql.push_back("COMMIT");
        for (const std::string& statement : sql) {
            char* error = nullptr;
            if (sqlite3_exec(database, statement.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
                const std::string message = error != nullptr ? error : "unknown";
                sqlite3_free(error);
                sqlite3_close(database);
                throw std::runtime_error("The invoices cannot be stored: " + message);
            }
        }
        sqlite3_close(database);
    }

    ClientTest::TLoggedInKvServer server;
};

struct TFixture
{
    TFixture()
    {
        GuiTest::UseClientLanguages(0);
        settings.InvoiceType = 0;
        area.resize(1200, 640);
        xdi.MdiArea = &area;
        xdi.SetMode(1);
        area.show();
        QCoreApplication::processEvents();
    }

    // One server at a time: the shared program holds one database.
    TInvoicesServer& Server(int count)
    {
        if (invoices != count) {
            server.reset();
            server = std::make_unique<TInvoicesServer>(count);
            invoices = count;
        }
        return *server;
    }

    Companysettings::TMySettings settings;
    QMdiArea area;
    Velmocommons::TXDI xdi;
    std::unique_ptr<TInvoicesServer> server;
    int invoices = 0;
};

std::unique_ptr<TFixture> TheFixture;

// The floor at each size, from its run first: the query's seconds per run and the rows it answers.
struct TFloor
{
    double seconds = 0;
    int rows = 0;
};

std::map<int, TFloor>& Floors()
{
    static std::map<int, TFloor> floors;
    return floors;
}

void Report(benchmark::State& state, double seconds, int rows, int count)
{
    const double perRun = seconds / static_cast<double>(state.iterations());
    state.counters["ms"] = perRun * 1000;
    state.counters["rows"] = rows;
    if (Floors()[count].seconds > 0)
        state.counters["ratio_to_query"] = perRun / Floors()[count].seconds;
}

void Paint(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    widget.render(&painter);
}

// Opens the list as Ctrl+L does and waits until its rows are painted; the open window is kept.
Clientinvoicelists::TInvoicesListWnd& OpenList(TFixture& fixture, Velmocommons::TListWindow*& window)
{
    Clientcommons::TServerConnection& connection = fixture.server->server.recorder;
    fixture.xdi.ShowWindow(
        window, [&] { return new Clientinvoicelists::TInvoicesListWnd(connection, fixture.settings); }, 0);
    auto& list = *static_cast<Clientinvoicelists::TInvoicesListWnd*>(window);
    QCoreApplication::processEvents();
    Paint(*fixture.area.activeSubWindow());
    return list;
}

void CloseList(TFixture& fixture, Velmocommons::TListWindow*& window)
{
    fixture.area.closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    window = nullptr;
}

void BM_InvoicesQueryAlone(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    TFixture& fixture = *TheFixture;
    TInvoicesServer& server = fixture.Server(count);
    // The query and parameters the list's view asks.
    Velmocommons::TListWindow* window = nullptr;
    Clientinvoicelists::TInvoicesListWnd& list = OpenList(fixture, window);
    const std::uint32_t queryId = list.Query.GetQueryId();
    const std::vector<std::string> parameters = list.ViewPlan().parameters;
    CloseList(fixture, window);
    Clientcommons::TObjectStore store(server.server.recorder);
    double seconds = 0;
    int rows = 0;
    for (auto _ : state) {
        Datacore::TSelectQuery query;
        query.SetQueryId(queryId);
        query.SetParameters(&parameters);
        const auto started = std::chrono::steady_clock::now();
        store.Select(query);
        seconds += Seconds(started);
        rows = query.result.GetRecordCount();
    }
    Floors()[count] = {seconds / static_cast<double>(state.iterations()), rows};
    Report(state, seconds, rows, count);
}

void BM_InvoicesListOpensAndShowsRows(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    TFixture& fixture = *TheFixture;
    fixture.Server(count);
    double seconds = 0;
    int rows = 0;
    for (auto _ : state) {
        Velmocommons::TListWindow* window = nullptr;
        const auto started = std::chrono::steady_clock::now();
        Clientinvoicelists::TInvoicesListWnd& list = OpenList(fixture, window);
        seconds += Seconds(started);
        rows = list.Frame().GetRecordCount();
        CloseList(fixture, window);
    }
    if (rows != Floors()[count].rows)
        state.SkipWithError("the list did not show every invoice");
    Report(state, seconds, rows, count);
}

const int Small = BenchSize::Pick(10000, 100);
const int Large = BenchSize::Pick(100000, 300);

BENCHMARK(BM_InvoicesQueryAlone)->Arg(Small)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InvoicesListOpensAndShowsRows)->Arg(Small)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InvoicesQueryAlone)->Arg(Large)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InvoicesListOpensAndShowsRows)->Arg(Large)->Unit(benchmark::kMillisecond);

} // namespace InvoicesListOpenBench

int main(int argc, char** argv)
{
    return BenchSupport::RunWindowBenchmarks(argc, argv, InvoicesListOpenBench::TheFixture);
}
