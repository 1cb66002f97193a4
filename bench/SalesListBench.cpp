// The heaviest sales list, query 35 (all sales documents with the payment columns), over 100,000
// VAT invoices of three items each: through the server's request road (in process, from the form
// fields to the framed select XML) against running the very statement the server built directly
// through SQLite on the same file, with the same SQL functions; and over loopback HTTP through the
// client's own transport (libcurl, one kept-alive connection), as the client's list reads it.
// Counters: ms per run, rows and, for the server, ratio_to_sqlite (the SQLite case runs first); the
// HTTP case also ratio_to_in_process (the in-process case runs before it). KV_SALES_INVOICES=n runs
// it over n invoices instead, to see how the cost grows with them.
#include "bench/support/BenchKvServer.h"
#include "bench/support/BenchSize.h"
#include "bench/support/ServerBenchSupport.h"
#include "client/connection/transport/HttpTransport.h"
#include "server/business/server/GxServerThread.h"
#include "server/business/sqlfunctions/BusinessSqlFunctions.h"
#include "server/framework/db/SqlFunctions.h"
#include "server/framework/sessions/PasswordHash.h"
#include "server/host/KvServer.h"
#include "shared/foundation/application/MyApplication.h"
#include "testsupport/business/GxDocumentFixture.h"
#include "testsupport/server/ProtocolForm.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <stdexcept>

using namespace Velmoserver;

namespace {

int InvoiceCount()
{
    const char* count = std::getenv("KV_SALES_INVOICES");
    return count != nullptr && std::atoi(count) > 0 ? std::atoi(count) : BenchSize::Pick(100000, 1000);
}

const int SalesListInvoices = InvoiceCount();
constexpr std::int32_t SalesDocuments = 35;
// Every kind, the year of the fixture, the payment columns, no late-payment filter.
const std::string Parameters = "&0=&1=2024-01-01&2=2024-12-31&3=1&4=0&5=0";

std::mutex g_sqlMutex;
std::string g_builtSql;
double g_salesSqliteSeconds = 0;
double g_inProcessSeconds = 0;

// The business request object that keeps the statement it built for the benchmark's own run.
class TRecordingThread : public Gxserver::TGxServerThread
{
protected:
    std::string BuildQuerySql(std::int32_t queryId, const std::vector<std::string>& params, bool& handled) override
    {
        std::string sql = TGxServerThread::BuildQuerySql(queryId, params, handled);
        const std::lock_guard lock(g_sqlMutex);
        g_builtSql = sql;
        return sql;
    }
};

class TRecordingServer : public TKvServer
{
protected:
    std::unique_ptr<TVelmoServerThread> CreateRequestObject() override
    {
        return std::make_unique<TRecordingThread>();
    }
};

struct TSalesListBench
{
    std::filesystem::path Folder;
    TRecordingServer Server;
    std::string SessionId;
    Network::THttpTransport Transport;

    TSalesListBench()
        : Folder(std::filesystem::temp_directory_path() / ("kv-sales-bench-" + std::to_string(::getpid())))
    {
        ServerBench::InitializeBenchServer(Server, Folder);
        FillDatabase();
        Server.SetActive(true);
        const std::string reply = Post(TestSupport::ActionForm(Protocol::ActionLogin) + "&clientver=" +
                                       Velmocommons::MyApp().VersionSign() + "&login=bench&password=benchPass1");
        const std::size_t at = reply.find("sessionid=");
        if (at == std::string::npos) {
            throw std::runtime_error("The bench user cannot log in: " + reply);
        }
        SessionId = reply.substr(at + 10, reply.find("\r\n", at) - at - 10);
    }

    ~TSalesListBench()
    {
        Server.SetActive(false);
        std::filesystem::remove_all(Folder);
    }

    void FillDatabase() const
    {
        sqlite3* connection = nullptr;
        sqlite3_open((Folder / "kv.dat").c_str(), &connection);
        try {
            ServerBench::ExecuteSql(connection, "INSERT INTO tb_users (login, password, name, privileges, signature, active) VALUES "
                                "('bench', '" + HashPassword("benchPass1", 1000) + "', 'Bench', 1, 'B', 1)");
            ServerBench::ExecuteSql(connection, "BEGIN");
            std::vector<std::string> sql = ServerTest::DictionarySql();
            ServerTest::Append(sql, ServerTest::DocumentHeadSql(1, 1, SalesListInvoices));
            sql.push_back(ServerTest::PartRowsSql(1, "tb_regularinvoicedata", SalesListInvoices));
            sql.push_back(ServerTest::DocumentRowsSql(
                1, "tb_regularinvoices", "basic_document_data,basic_invoice_data,sale_document_data,regular_invoice_data",
                SalesListInvoices));
            ServerTest::Append(
                sql, ServerTest::DocumentItemsSql(1, "tb_reginvoicerecords", "invoice", SalesListInvoices));
            sql.push_back(ServerTest::InsertRows("tb_payments", "document_id, document_type, date, amount",
                                                 "10000 + n, 22, 1706659200, 10.0", SalesListInvoices / 2));
            for (const std::string& statement : sql) {
                ServerBench::ExecuteSql(connection, statement);
            }
            ServerBench::ExecuteSql(connection, "COMMIT");
        } catch (...) {
            sqlite3_close(connection);
            throw;
        }
        sqlite3_close(connection);
    }

    // The request as the listener hands it to the server, without the socket.
    std::string Post(const std::string& form)
    {
        const THttpRequestInfo request{"127.0.0.1", form};
        THttpResponseInfo response;
        Server.OnCommandGet(request, response);
        return std::move(response.Content);
    }

    std::string SelectForm() const
    {
        return TestSupport::ActionForm(Protocol::ActionSelectQuery) + "&query=" + std::to_string(SalesDocuments) +
               Parameters + "&sessionid=" + SessionId;
    }

    std::string Select() { return Post(SelectForm()); }

    // The same request over loopback HTTP, as the client sends it.
    std::string SelectOverHttp()
    {
        // A loaded machine may take long for a big reply: a benchmark measures, it does not time out.
        Network::TTransportOptions options;
        options.Timeout = std::chrono::minutes(5);
        return Transport.PostForm("http://127.0.0.1:" + std::to_string(Server.ListeningPort()) + "/", SelectForm(),
                                  options);
    }

    // The statement the server builds for the request.
    std::string BuiltSql()
    {
        if (Select().starts_with("FAIL")) {
            throw std::runtime_error("The sales list fails.");
        }
        const std::lock_guard lock(g_sqlMutex);
        return g_builtSql;
    }
};

TSalesListBench& SalesListBench()
{
    static TSalesListBench bench;
    return bench;
}

void BM_SalesListSqlite(benchmark::State& state)
{
    const std::string sql = SalesListBench().BuiltSql();
    sqlite3* connection = nullptr;
    sqlite3_open_v2((SalesListBench().Folder / "kv.dat").c_str(), &connection, SQLITE_OPEN_READONLY, nullptr);
    RegisterSqlFunctions(connection);
    Gxserver::RegisterBusinessSqlFunctions(connection, 0);
    double seconds = 0;
    std::int64_t rows = 0;
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(connection, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            state.SkipWithError(sqlite3_errmsg(connection));
            break;
        }
        rows = 0;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            for (int i = 0; i < sqlite3_column_count(statement); ++i) {
                benchmark::DoNotOptimize(sqlite3_column_text(statement, i));
            }
            ++rows;
        }
        sqlite3_finalize(statement);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    }
    sqlite3_close(connection);
    g_salesSqliteSeconds = seconds / static_cast<double>(state.iterations());
    state.counters["ms"] = g_salesSqliteSeconds * 1000;
    state.counters["rows"] = static_cast<double>(rows);
}

// One road of the request with the server's counters; answers the seconds per request.
template <typename TSelect> double MeasureSelect(benchmark::State& state, TSelect select)
{
    double seconds = 0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        const std::string reply = select();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        if (reply.starts_with("FAIL")) {
            state.SkipWithError(reply.c_str());
            break;
        }
        bytes = reply.size();
    }
    const double perRequest = seconds / static_cast<double>(state.iterations());
    state.counters["ms"] = perRequest * 1000;
    state.counters["reply_MB"] = static_cast<double>(bytes) / (1024 * 1024);
    if (g_salesSqliteSeconds > 0) {
        state.counters["ratio_to_sqlite"] = perRequest / g_salesSqliteSeconds;
    }
    return perRequest;
}

void BM_SalesListAction3(benchmark::State& state)
{
    g_inProcessSeconds = MeasureSelect(state, [] { return SalesListBench().Select(); });
}

void BM_SalesListAction3Http(benchmark::State& state)
{
    const double perRequest = MeasureSelect(state, [] { return SalesListBench().SelectOverHttp(); });
    if (g_inProcessSeconds > 0) {
        state.counters["ratio_to_in_process"] = perRequest / g_inProcessSeconds;
    }
}

} // namespace

BENCHMARK(BM_SalesListSqlite)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SalesListAction3)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SalesListAction3Http)->Unit(benchmark::kMillisecond)->Iterations(3);
