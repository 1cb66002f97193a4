// A busy office: range(0) clients over loopback keep-alive, each logged in as its own user, save
// two-item invoices numbered by themselves ("FV <n>/<client>", n from 1), load the invoice just saved
// and count the invoices, again and again without pauses, for a fixed spell. Two clients, then
// thirty, in one run: the thirty-client case puts its figures beside the two-client ones.
//
// Counters (ms): save, load and count p50 and p99, save_mean and save_max; in the thirty-client case
// load_p99_to_two and count_p99_to_two (the p99 against the two-client case's) and save_p99_to_mean;
// log_mb, the write-ahead log's size at the spell's end (its file only grows until it starts over).
// At the end every acknowledged save must be stored and each client's numbers must run from 1
// without a gap; the run fails otherwise.
#include "bench/support/BenchKvServer.h"
#include "bench/support/BenchSize.h"
#include "bench/support/Percentile.h"
#include "bench/support/ServerBenchSupport.h"
#include "server/framework/sessions/PasswordHash.h"
#include "shared/datacore/objects/BasicObjectList.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/foundation/application/MyApplication.h"
#include "shared/foundation/text/StrConv.h"
#include "testsupport/server/ProtocolForm.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <vector>

using namespace Velmoserver;
using namespace ServerBench;

namespace {

std::string ClerkLogin(int client)
{
    return "clerk" + std::to_string(client);
}

std::string InvoiceNumber(int client, int number)
{
    return "FV " + std::to_string(number) + "/" + std::to_string(client);
}

// The p99 of loads and counts of the two-client case, for the thirty-client case of the same run.
std::map<std::string, double> g_twoClientP99;

struct TLatencies
{
    std::vector<double> Save;
    std::vector<double> Load;
    std::vector<double> Count;
};

// kvserver's server on a fresh data folder with one clerk (a cheap hash: the run measures the
// office's work, not its logins) per client.
struct TOfficeServer
{
    std::filesystem::path Folder;
    TKvServer Server;
    int Port = 0;

    explicit TOfficeServer(int clients)
        : Folder(std::filesystem::temp_directory_path() / ("kv-office-bench-" + std::to_string(::getpid())))
    {
        InitializeBenchServer(Server, Folder);
        sqlite3* connection = nullptr;
        sqlite3_open((Folder / "kv.dat").c_str(), &connection);
        const std::string password = HashPassword("clerkPass1", 1000);
        std::string sql = "BEGIN;";
        for (int client = 0; client < clients; ++client) {
            sql += "INSERT INTO tb_users (login, password, name, privileges, signature, active) VALUES ('" +
                   ClerkLogin(client) + "', '" + password + "', 'Clerk', 1, 'C', 1);";
        }
        ExecuteSql(connection, sql + "COMMIT");
        sqlite3_close(connection);
        Server.SetActive(true);
        Port = Server.ListeningPort();
    }
    ~TOfficeServer()
    {
        Server.SetActive(false);
        std::filesystem::remove_all(Folder);
    }

    // The write-ahead log file's size in MB, 0 when there is none.
    double LogMegabytes() const
    {
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(Folder / "kv.dat-wal", error);
        return error ? 0 : static_cast<double>(size) / (1024 * 1024);
    }

    // The stored numbers of the invoices.
    std::vector<std::string> StoredNumbers() const
    {
        sqlite3* connection = nullptr;
        sqlite3_open((Folder / "kv.dat").c_str(), &connection);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(connection,
                           "SELECT d.serial_no FROM tb_regularinvoices i JOIN tb_basicdocumentdata d "
                           "ON d.id = i.basic_document_data",
                           -1, &statement, nullptr);
        std::vector<std::string> numbers;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            numbers.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        }
        sqlite3_finalize(statement);
        sqlite3_close(connection);
        return numbers;
    }
};

std::string SaveForm(int client, int number, const std::string& session)
{
    Gxdataspace::TRegularInvoice invoice;
    invoice.Header<"serial_no">().SetValue(InvoiceNumber(client, number));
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

// One clerk's work until done: its latencies, and the invoices it saved (its numbers 1..saved).
struct TClerk
{
    TLatencies Latencies;
    int Saved = 0;
    std::string Failure;

    void Work(int port, int client, const std::atomic<bool>& done)
    {
        httplib::Client connection("127.0.0.1", port);
        connection.set_keep_alive(true);
        connection.set_tcp_nodelay(true);
        connection.set_read_timeout(std::chrono::minutes(5));
        const auto post = [&](const std::string& form, std::vector<double>& latencies) {
            const TClock::time_point sent = TClock::now();
            const httplib::Result result = connection.Post("/", form, "application/x-www-form-urlencoded");
            latencies.push_back(std::chrono::duration<double, std::milli>(TClock::now() - sent).count());
            if (!result || result->status != 200 || result->body.starts_with("FAIL")) {
                Failure = result ? result->body : httplib::to_string(result.error());
                return std::string();
            }
            return result->body;
        };
        std::vector<double> ignored;
        const std::string login = post(TestSupport::ActionForm(Protocol::ActionLogin) +
                                           "&clientver=" + Velmocommons::MyApp().VersionSign() +
                                           "&login=" + ClerkLogin(client) + "&password=clerkPass1",
                                       ignored);
        const std::size_t at = login.find("sessionid=");
        if (at == std::string::npos) {
            Failure = "login: " + login;
            return;
        }
        const std::string session = login.substr(at + 10, login.find("\r\n", at) - at - 10);
        const std::string count = TestSupport::ActionForm(Protocol::ActionCountObjects) + "&objecttype=" +
                                  std::to_string(Gxdataspace::TRegularInvoice::TypeId) + "&sessionid=" + session;
        while (!done && Failure.empty()) {
            const std::string saved = post(SaveForm(client, Saved + 1, session), Latencies.Save);
            // The stored tree comes before the meta block, if any, and the digest line.
            const std::size_t digest = saved.rfind("\r\n", saved.size() - 3);
            Gxdataspace::TRegularInvoice stored;
            if (!Failure.empty() || digest == std::string::npos ||
                !stored.UpdateFromXmlText(saved.substr(0, std::min(saved.find("<meta>"), digest + 2)), false)) {
                Failure = "save: " + (Failure.empty() ? saved : Failure);
                return;
            }
            ++Saved;
            const std::string load = TestSupport::ActionForm(Protocol::ActionLoadObject) +
                                     "&objecttype=" + std::to_string(Gxdataspace::TRegularInvoice::TypeId) +
                                     "&id=" + std::to_string(stored.GetId()) + "&mode=0&sessionid=" + session;
            if (!post(load, Latencies.Load).starts_with("<?xml") || post(count, Latencies.Count).empty()) {
                Failure = "load or count: " + Failure;
            }
        }
    }
};

// Every acknowledged save stored, and each clerk's numbers 1..saved: none lost, none twice, no gap.
std::string CheckNumbering(const std::vector<TClerk>& clerks, const std::vector<std::string>& stored)
{
    std::set<std::string> expected;
    for (std::size_t client = 0; client < clerks.size(); ++client) {
        for (int number = 1; number <= clerks[client].Saved; ++number) {
            expected.insert(InvoiceNumber(static_cast<int>(client), number));
        }
    }
    const std::set<std::string> found(stored.begin(), stored.end());
    if (found.size() != stored.size()) {
        return "a number is stored twice";
    }
    if (found != expected) {
        return std::to_string(expected.size()) + " invoices acknowledged, " + std::to_string(found.size()) +
               " stored, and their numbers differ";
    }
    return {};
}

void BM_BusyOffice(benchmark::State& state)
{
    const int clients = static_cast<int>(state.range(0));
    const auto spell = std::chrono::milliseconds(BenchSize::Pick(15000, 300));
    for (auto _ : state) {
        TOfficeServer server(clients);
        std::vector<TClerk> clerks(static_cast<std::size_t>(clients));
        std::atomic<bool> done = false;
        std::vector<std::thread> threads;
        for (int client = 0; client < clients; ++client) {
            threads.emplace_back(
                [&, client] { clerks[static_cast<std::size_t>(client)].Work(server.Port, client, done); });
        }
        std::this_thread::sleep_for(spell);
        state.counters["log_mb"] = server.LogMegabytes();
        done = true;
        for (std::thread& thread : threads) {
            thread.join();
        }
        state.SetIterationTime(std::chrono::duration<double>(spell).count());
        TLatencies all;
        for (const TClerk& clerk : clerks) {
            if (!clerk.Failure.empty()) {
                state.SkipWithError(clerk.Failure.c_str());
                return;
            }
            all.Save.insert(all.Save.end(), clerk.Latencies.Save.begin(), clerk.Latencies.Save.end());
            all.Load.insert(all.Load.end(), clerk.Latencies.Load.begin(), clerk.Latencies.Load.end());
            all.Count.insert(all.Count.end(), clerk.Latencies.Count.begin(), clerk.Latencies.Count.end());
        }
        if (const std::string failure = CheckNumbering(clerks, server.StoredNumbers()); !failure.empty()) {
            state.SkipWithError(failure.c_str());
            return;
        }
        double saveTotal = 0;
        for (const double save : all.Save) {
            saveTotal += save;
        }
        const double saveMean = all.Save.empty() ? 0 : saveTotal / static_cast<double>(all.Save.size());
        state.counters["saves"] = static_cast<double>(all.Save.size());
        state.counters["save_mean_ms"] = saveMean;
        state.counters["save_p50_ms"] = BenchSupport::Percentile(all.Save, 0.5);
        state.counters["save_p99_ms"] = BenchSupport::Percentile(all.Save, 0.99);
        state.counters["save_max_ms"] = BenchSupport::Percentile(all.Save, 1.0);
        state.counters["load_p50_ms"] = BenchSupport::Percentile(all.Load, 0.5);
        state.counters["load_p99_ms"] = BenchSupport::Percentile(all.Load, 0.99);
        state.counters["count_p50_ms"] = BenchSupport::Percentile(all.Count, 0.5);
        state.counters["count_p99_ms"] = BenchSupport::Percentile(all.Count, 0.99);
        if (clients == 2) {
            g_twoClientP99["load"] = BenchSupport::Percentile(all.Load, 0.99);
            g_twoClientP99["count"] = BenchSupport::Percentile(all.Count, 0.99);
        } else if (g_twoClientP99["load"] > 0 && g_twoClientP99["count"] > 0) {
            state.counters["load_p99_to_two"] = BenchSupport::Percentile(all.Load, 0.99) / g_twoClientP99["load"];
            state.counters["count_p99_to_two"] = BenchSupport::Percentile(all.Count, 0.99) / g_twoClientP99["count"];
        }
        if (saveMean > 0) {
            state.counters["save_p99_to_mean"] = BenchSupport::Percentile(all.Save, 0.99) / saveMean;
        }
    }
}

} // namespace

BENCHMARK(BM_BusyOffice)->ArgName("clients")->Arg(2)->Arg(BenchSize::Pick(30, 4))->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
