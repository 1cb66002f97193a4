// A predefined query (ActionSelectQuery) of 100, 10,000 and 50,000 rows against iterating the same SQL
// directly through SQLite on the same file, in the same run. The server's request road is measured
// twice: in process (the request object from the form fields to the framed reply with its digest,
// as the listener hands it over) and over loopback HTTP through the client's own transport (libcurl,
// one kept-alive connection), as the client's lists read such replies, which adds the transfer.
// Counters: ms per request; for the server ratio_to_sqlite (the SQLite case of the same size runs
// first), reply_MB and peak_MB, the process's resident memory above its start while one request runs.
#include "bench/support/BenchKvServer.h"
#include "bench/support/BenchSize.h"
#include "bench/support/ProcessStatus.h"
#include "bench/support/ServerBenchSupport.h"
#include "client/connection/transport/HttpTransport.h"
#include "server/business/server/GxServerThread.h"
#include "server/framework/sessions/PasswordHash.h"
#include "server/host/KvServer.h"
#include "shared/datacore/objects/BasicDataObject.h"
#include "shared/foundation/application/MyApplication.h"
#include "testsupport/server/ProtocolForm.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>

using namespace Velmoserver;

namespace {

const int MaxRows = BenchSize::Pick(50000, 500);
const int MiddleRows = BenchSize::Pick(10000, 100);
const int FewRows = BenchSize::Pick(100, 10);
constexpr std::int32_t BenchQuery = 1;
const std::string BenchSql =
    "SELECT id AS '1#Id#3', name AS '2#Nazwa#6', code AS '3#Kod#6', price AS '4#Cena#5', amount AS "
    "'5#Ilość#4', created AS '6#Utworzono#7', due AS '7#Termin#8', note AS '8#Uwagi#10' FROM tb_benchrows";

std::map<std::int64_t, double> g_selectSqliteSeconds;

class TSelectBenchThread : public Gxserver::TGxServerThread
{
protected:
    std::string BuildQuerySql(std::int32_t queryId, const std::vector<std::string>&, bool& handled) override
    {
        handled = queryId == BenchQuery;
        return handled ? BenchSql : std::string();
    }
};

class TSelectBenchServer : public TKvServer
{
protected:
    std::unique_ptr<TVelmoServerThread> CreateRequestObject() override
    {
        return std::make_unique<TSelectBenchThread>();
    }
};

// The server on a fresh data folder with MaxRows rows and a logged-in administrator.
struct TSelectBench
{
    std::filesystem::path Folder;
    TSelectBenchServer Server;
    Network::THttpTransport Transport;
    std::string Url;
    std::string SessionId;

    TSelectBench()
        : Folder(std::filesystem::temp_directory_path() / ("kv-select-bench-" + std::to_string(::getpid())))
    {
        ServerBench::InitializeBenchServer(Server, Folder);
        FillDatabase();
        Server.SetActive(true);
        Url = "http://127.0.0.1:" + std::to_string(Server.ListeningPort()) + "/";
        const std::string reply =
            Post(TestSupport::ActionForm(Protocol::ActionLogin) +
                 "&clientver=" + Velmocommons::MyApp().VersionSign() + "&login=bench&password=benchPass1");
        const std::size_t at = reply.find("sessionid=");
        if (at == std::string::npos) {
            throw std::runtime_error("The bench user cannot log in: " + reply);
        }
        SessionId = reply.substr(at + 10, reply.find("\r\n", at) - at - 10);
    }

    ~TSelectBench()
    {
        Server.SetActive(false);
        std::filesystem::remove_all(Folder);
    }

    void FillDatabase() const
    {
        sqlite3* connection = nullptr;
        sqlite3_open((Folder / "kv.dat").c_str(), &connection);
        try {
            ServerBench::ExecuteSql(connection,
                    "INSERT INTO tb_users (login, password, name, privileges, signature, active) "
                    "VALUES ('bench', '" +
                        HashPassword("benchPass1", 1000) +
                        "', 'Bench', 1, 'B', 1);"
                        "CREATE TABLE tb_benchrows (id integer primary key, name varchar(64), code "
                        "varchar(32), price numeric, amount real, created int, due int, note text);"
                        "BEGIN;");
            sqlite3_stmt* insert = nullptr;
            sqlite3_prepare_v2(connection, "INSERT INTO tb_benchrows VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)",
                               -1, &insert, nullptr);
            for (int i = 1; i <= MaxRows; ++i) {
                const std::string name = "Produkt nr " + std::to_string(i) + " \"gęś\" & <syn>";
                const std::string code = "KOD-" + std::to_string(i * 7919 % 100000);
                const std::string note = i % 10 == 0 ? "Uwagi\r\ndo pozycji " + std::to_string(i) : "";
                sqlite3_bind_int(insert, 1, i);
                sqlite3_bind_text(insert, 2, name.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(insert, 3, code.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_double(insert, 4, (i % 1000) * 1.25);
                sqlite3_bind_double(insert, 5, i * 0.5);
                sqlite3_bind_int64(insert, 6, 1700000000 + i * 60);
                sqlite3_bind_int64(insert, 7, 1700000000 + i * 86400LL % 31536000);
                sqlite3_bind_text(insert, 8, note.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_step(insert);
                sqlite3_reset(insert);
            }
            sqlite3_finalize(insert);
            ServerBench::ExecuteSql(connection, "COMMIT;");
        } catch (...) {
            sqlite3_close(connection);
            throw;
        }
        sqlite3_close(connection);
    }

    std::string Post(const std::string& form)
    {
        // A loaded machine may take long for a big reply: a benchmark measures, it does not time out.
        Network::TTransportOptions options;
        options.Timeout = std::chrono::minutes(5);
        return Transport.PostForm(Url, form, options);
    }

    static std::string SelectForm(std::int64_t rows, const std::string& sessionId)
    {
        return TestSupport::ActionForm(Protocol::ActionSelectQuery) + "&query=" + std::to_string(BenchQuery) +
               "&limit=0%3B" + std::to_string(rows) + "&sessionid=" + sessionId;
    }

    std::string Select(std::int64_t rows) { return Post(SelectForm(rows, SessionId)); }

    // The request as the listener hands it to the server, without the socket.
    std::string SelectInProcess(std::int64_t rows)
    {
        const THttpRequestInfo request{"127.0.0.1", SelectForm(rows, SessionId)};
        THttpResponseInfo response;
        Server.OnCommandGet(request, response);
        return std::move(response.Content);
    }
};

TSelectBench& SelectBench()
{
    static TSelectBench bench;
    return bench;
}

using BenchProcess::StatusKilobytes;

// The resident memory the work adds at its highest: freed memory returned first, the high-water
// mark reset (Linux's clear_refs 5), then the mark after the work against the start.
template <typename TWork> double PeakMegabytes(TWork work)
{
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    const std::int64_t start = StatusKilobytes("VmRSS:");
    work();
    return static_cast<double>(StatusKilobytes("VmHWM:") - start) / 1024;
}

void BM_ServerSelectSqlite(benchmark::State& state)
{
    const std::int64_t rows = state.range(0);
    const std::string sql = BenchSql + " LIMIT 0, " + std::to_string(rows);
    sqlite3* connection = nullptr;
    sqlite3_open_v2((SelectBench().Folder / "kv.dat").c_str(), &connection, SQLITE_OPEN_READONLY, nullptr);
    double seconds = 0;
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(connection, sql.c_str(), -1, &statement, nullptr);
        std::size_t bytes = 0;
        std::int64_t read = 0;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            for (int i = 0; i < sqlite3_column_count(statement); ++i) {
                benchmark::DoNotOptimize(sqlite3_column_text(statement, i));
                bytes += static_cast<std::size_t>(sqlite3_column_bytes(statement, i));
            }
            ++read;
        }
        sqlite3_finalize(statement);
        benchmark::DoNotOptimize(bytes);
        if (read != rows) {
            state.SkipWithError("rows missing");
            break;
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    }
    sqlite3_close(connection);
    g_selectSqliteSeconds[rows] = seconds / static_cast<double>(state.iterations());
    state.counters["ms"] = g_selectSqliteSeconds[rows] * 1000;
}

// One road of a request with the counters of the server's cases.
template <typename TRequest> void MeasureServer(benchmark::State& state, TRequest request)
{
    const std::int64_t rows = state.range(0);
    std::size_t replyBytes = 0;
    const double peak = PeakMegabytes([&] { replyBytes = request(rows).size(); });
    double seconds = 0;
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        const std::string reply = request(rows);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        if (reply.starts_with("FAIL")) {
            state.SkipWithError(reply.c_str());
            break;
        }
        benchmark::DoNotOptimize(reply.data());
    }
    const double perRequest = seconds / static_cast<double>(state.iterations());
    state.counters["ms"] = perRequest * 1000;
    state.counters["reply_MB"] = static_cast<double>(replyBytes) / (1024 * 1024);
    state.counters["peak_MB"] = peak;
    if (const auto raw = g_selectSqliteSeconds.find(rows);
        raw != g_selectSqliteSeconds.end() && raw->second > 0) {
        state.counters["ratio_to_sqlite"] = perRequest / raw->second;
    }
}

void BM_ServerSelectAction3(benchmark::State& state)
{
    MeasureServer(state, [](std::int64_t rows) { return SelectBench().SelectInProcess(rows); });
}

void BM_ServerSelectAction3Http(benchmark::State& state)
{
    MeasureServer(state, [](std::int64_t rows) { return SelectBench().Select(rows); });
}

} // namespace

BENCHMARK(BM_ServerSelectSqlite)->Arg(FewRows)->Arg(MiddleRows)->Arg(MaxRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ServerSelectAction3)->Arg(FewRows)->Arg(MiddleRows)->Arg(MaxRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ServerSelectAction3Http)
    ->Arg(FewRows)
    ->Arg(MiddleRows)
    ->Arg(MaxRows)
    ->Unit(benchmark::kMillisecond);
