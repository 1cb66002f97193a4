// Authenticated loads (action 6, read-only) over loopback keep-alive from 16 client threads, each in a
// session of its own logged in before the run: the whole road of a logged-in request (session file,
// session check and touch, rights from the user's record, the object's tree and its XML) against the
// bare cpp-httplib handler of the same listener settings, in the same run. Objects: a small one (one
// event name of tb_sysevents) and business invoices of 10 and 100 items with their data records,
// stored through action 4 as the client stores them. The server keeps a read-only reply until a
// commit to a table it was read from, and nothing but bookkeeping (session touches, access stamps)
// commits during a kept run, so the loads after each client's first send the kept reply; a fresh run commits to the file
// through a connection of its own before every load, so that no reply is kept. Each runs for 3
// seconds at least: a shorter run is swayed by a single late client. Counters: req_per_s, p99_ms and,
// for the server, ratio_to_bare. The fresh loads' floor is the lean handler (support/LeanLoadServer.h):
// the same statements on SQLite alone, each load after the same commit of another program; the fresh
// case gives its rate against the floor's of the same items as ratio_to_lean. In the kept case beside
// commits another client commits every half millisecond (commits_per_s) through a connection of the
// server's own kind to a table that no load reads, or to the invoice's own table (as every commit
// counted before kept replies knew their tables), or another program makes the first commits: its
// ratio_to_kept sets it against the kept loads without commits. The listener case puts the server's listener with the bare reply
// beside the bare handler; the in-process threads case gives the loads to the server from 16 threads
// without the network: the two tell the listener's share from the server's own. The peak case loads a 1,000-item invoice afresh in process: ms,
// reply_MB and peak_MB, the resident memory one load adds at its highest. The in-process cases give one
// client's cost of a load of 10, 100 or 1,000 items, kept or fresh, in us_per_load, and the lean
// handler's fresh loads in process beside them (ratio_to_lean).
#include "bench/support/BenchKvServer.h"
#include "bench/support/BenchSize.h"
#include "bench/support/LeanLoadServer.h"
#include "bench/support/ProcessStatus.h"
#include "bench/support/ServerBenchSupport.h"
#include "server/framework/db/SqliteConnection.h"
#include "server/framework/schema/SchemaCatalogs.h"
#include "server/framework/sessions/PasswordHash.h"
#include "server/host/KvServer.h"
#include "shared/datacore/objects/BasicDataObject.h"
#include "shared/datacore/objects/BasicObjectList.h"
#include "shared/datamodel/sales/RegularInvoice.h"
#include "shared/foundation/application/MyApplication.h"
#include "shared/foundation/text/StrConv.h"
#include "testsupport/server/ProtocolForm.h"

#include <malloc.h>
#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <stdexcept>

using namespace Velmoserver;
using namespace ServerBench;

namespace {

double g_loadBareRate = 0;

std::string LoadUser(int thread)
{
    return "loader" + std::to_string(thread);
}

// kvserver's server on a fresh data folder with one logged-in administrator per client thread.
struct TLoadBenchServer
{
    std::filesystem::path Folder;
    TKvServer Server;
    int Port = 0;
    std::array<std::string, ClientThreads> Sessions;

    TLoadBenchServer()
        : Folder(std::filesystem::temp_directory_path() / ("kv-load-bench-" + std::to_string(::getpid())))
    {
        ServerBench::InitializeBenchServer(Server, Folder);
        AddUsers();
        Server.SetActive(true);
        Port = Server.ListeningPort();
        for (int thread = 0; thread < ClientThreads; ++thread) {
            Sessions[static_cast<std::size_t>(thread)] = LogIn(thread);
        }
    }
    ~TLoadBenchServer()
    {
        Server.SetActive(false);
        std::filesystem::remove_all(Folder);
    }

    void AddUsers() const
    {
        sqlite3* connection = nullptr;
        sqlite3_open((Folder / "kv.dat").c_str(), &connection);
        bool stored = true;
        for (int thread = 0; thread < ClientThreads && stored; ++thread) {
            sqlite3_stmt* statement = nullptr;
            sqlite3_prepare_v2(connection,
                               "INSERT INTO tb_users (login, password, name, privileges, signature, active) "
                               "VALUES (?1, ?2, 'Loader', 1, 'L', 1)",
                               -1, &statement, nullptr);
            const std::string login = LoadUser(thread);
            // A cheap hash: the run measures loading, not logging in.
            const std::string password = HashPassword(login, 1000);
            sqlite3_bind_text(statement, 1, login.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(statement, 2, password.c_str(), -1, SQLITE_TRANSIENT);
            stored = sqlite3_step(statement) == SQLITE_DONE;
            sqlite3_finalize(statement);
        }
        sqlite3_close(connection);
        if (!stored) {
            throw std::runtime_error("The bench users cannot be stored.");
        }
    }

    std::string LogIn(int thread) const
    {
        httplib::Client client("127.0.0.1", Port);
        const httplib::Result result =
            client.Post("/",
                        TestSupport::ActionForm(Protocol::ActionLogin) +
                            "&clientver=" + Velmocommons::MyApp().VersionSign() +
                            "&login=" + LoadUser(thread) + "&password=" + LoadUser(thread),
                        "application/x-www-form-urlencoded");
        const std::size_t start = result ? result->body.find("sessionid=") : std::string::npos;
        if (start == std::string::npos) {
            throw std::runtime_error("The bench user cannot log in: " + (result ? result->body : "no reply"));
        }
        return result->body.substr(start + 10, result->body.find("\r\n", start) - start - 10);
    }
};

// The load server with one regular invoice of the given number of items, inserted by the first
// session, and a table that fresh runs commit to.
struct TInvoiceBenchServer : TLoadBenchServer
{
    std::string InvoiceId;

    explicit TInvoiceBenchServer(int items) : InvoiceId(InsertInvoice(items))
    {
        sqlite3* connection = nullptr;
        sqlite3_open((Folder / "kv.dat").c_str(), &connection);
        ServerBench::ExecuteSql(
            connection, "CREATE TABLE tb_benchticks (n INTEGER); INSERT INTO tb_benchticks VALUES (0)");
        sqlite3_close(connection);
    }

    // A commit to the invoice's own row that changes nothing in it.
    std::string TouchSql() const
    {
        return "UPDATE " + InvoiceTable() + " SET id = id WHERE id = " + InvoiceId;
    }

    static std::string InvoiceTable()
    {
        return GetTablesArray().GetTableName(
            GetObjectsArray().GetObject(Gxdataspace::TRegularInvoice::TypeId)->MainTable);
    }

    std::string LoadForm(const std::string& session) const
    {
        return TestSupport::ActionForm(Protocol::ActionLoadObject) +
               "&objecttype=" + std::to_string(Gxdataspace::TRegularInvoice::TypeId) + "&id=" + InvoiceId +
               "&mode=0&sessionid=" + session;
    }

    std::string InsertInvoice(int items) const
    {
        Gxdataspace::TRegularInvoice invoice;
        invoice.Header<"serial_no">().SetValue("FV 1/12/2026");
        for (int item = 0; item < items; ++item) {
            invoice.GetRecords()->AddNew()->SetInserted(true);
        }
        std::string xml;
        invoice.WriteXml(xml, true, false);
        httplib::Client client("127.0.0.1", Port);
        const httplib::Result result = client.Post(
            "/",
            TestSupport::ActionForm(Protocol::ActionInsertObject) +
                "&objecttype=" + std::to_string(Gxdataspace::TRegularInvoice::TypeId) +
                "&objectxml=" + Velmocommons::EncodeHttpPost(Velmocommons::StrConv_Base64Encode(xml)) +
                "&sessionid=" + Sessions[0],
            "application/x-www-form-urlencoded");
        if (!result || !result->body.starts_with("<?xml")) {
            throw std::runtime_error("The bench invoice cannot be stored: " +
                                     (result ? result->body : "no reply"));
        }
        // The reply is the stored tree; the invoice is the newest row of its table.
        const std::string table = InvoiceTable();
        sqlite3* connection = nullptr;
        sqlite3_open((Folder / "kv.dat").c_str(), &connection);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(connection, ("SELECT MAX(id) FROM " + table).c_str(), -1, &statement, nullptr);
        const bool found = sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_int64(statement, 0) > 0;
        const std::string id = found ? std::to_string(sqlite3_column_int64(statement, 0)) : std::string();
        sqlite3_finalize(statement);
        sqlite3_close(connection);
        if (id.empty()) {
            throw std::runtime_error("The bench invoice is not in " + table + ".");
        }
        return id;
    }
};

void BM_ServerLoadBare(benchmark::State& state)
{
    static std::unique_ptr<TBareServer> server;
    const double rate = RunClients<TBareServer>(
        state, server, [] { return std::make_unique<TBareServer>(); },
        [](int) {
            return std::string(TestSupport::ActionForm(Protocol::ActionLoadObject) +
                               "&objecttype=4&id=1&mode=0");
        });
    if (state.thread_index() == 0) {
        g_loadBareRate = rate;
    }
}

// The server's own listener with the bare handler's fixed reply: what the listener costs apart from
// the requests' work.
struct TBareListener
{
    THttpListener Listener;
    int Port = 0;
    TBareListener()
        : Listener([](const THttpRequestInfo&, THttpResponseInfo& response) {
              response.Content = "OK\r\n" + Velmocommons::Md5HexOfAnsi("OK") + "\r\n";
          })
    {
        Listener.Start("127.0.0.1", 0, nullptr, {});
        Port = Listener.Port();
    }
};

void BM_ServerLoadListener(benchmark::State& state)
{
    static std::unique_ptr<TBareListener> server;
    const double rate = RunClients<TBareListener>(
        state, server, [] { return std::make_unique<TBareListener>(); },
        [](int) {
            return std::string(TestSupport::ActionForm(Protocol::ActionLoadObject) +
                               "&objecttype=4&id=1&mode=0");
        });
    if (state.thread_index() == 0 && g_loadBareRate > 0) {
        state.counters["ratio_to_bare"] = rate / g_loadBareRate;
    }
}

void BM_ServerLoadKvServer(benchmark::State& state)
{
    static std::unique_ptr<TLoadBenchServer> server;
    const double rate = RunClients<TLoadBenchServer>(
        state, server, [] { return std::make_unique<TLoadBenchServer>(); },
        [](int thread) {
            return TestSupport::ActionForm(Protocol::ActionLoadObject) +
                   "&objecttype=4&id=1&mode=0&sessionid=" +
                   server->Sessions[static_cast<std::size_t>(thread)];
        });
    if (state.thread_index() == 0 && g_loadBareRate > 0) {
        state.counters["ratio_to_bare"] = rate / g_loadBareRate;
    }
}

// Commits to the bench server's file through a connection of its own: a plain one, as another program
// would, so that the next load finds no kept reply; or one of the server's own kind, whose hooks stamp
// the table it writes (kept replies read from another table stay). One writer at a time, without a
// sync: the run measures loads.
class TCommitter
{
public:
    enum class TKind {
        OtherProgram,
        Own,
    };

    explicit TCommitter(const std::filesystem::path& database, TKind kind = TKind::OtherProgram,
                        std::string sql = "UPDATE tb_benchticks SET n = n + 1")
        : FSql(std::move(sql))
    {
        if (kind == TKind::Own) {
            FOwn = std::make_unique<TSqliteConnection>(database.string());
            FOwn->Execute("PRAGMA synchronous = OFF");
            return;
        }
        sqlite3_open(database.c_str(), &FConnection);
        sqlite3_busy_timeout(FConnection, 10000);
        ServerBench::ExecuteSql(FConnection, "PRAGMA synchronous = OFF");
    }
    ~TCommitter() { sqlite3_close(FConnection); }
    TCommitter(const TCommitter&) = delete;
    TCommitter& operator=(const TCommitter&) = delete;

    void Commit()
    {
        const std::lock_guard lock(FMutex);
        if (FOwn) {
            FOwn->Execute(FSql);
        } else {
            ServerBench::ExecuteSql(FConnection, FSql);
        }
    }

private:
    const std::string FSql;
    std::mutex FMutex;
    sqlite3* FConnection = nullptr;
    std::unique_ptr<TSqliteConnection> FOwn;
};

// The server slot of invoices of the given items. Every client thread asks for it at once, and an
// insert into the map while another thread reads it would corrupt the map: one at a time. A map's
// elements stay where they are, so the slot outlives the lock.
std::unique_ptr<TInvoiceBenchServer>& InvoiceServerSlot(int items)
{
    static std::mutex mutex;
    static std::map<int, std::unique_ptr<TInvoiceBenchServer>> servers;
    const std::lock_guard lock(mutex);
    return servers[items];
}

// How a run's loads find the server: with nothing committed, after a commit of another program
// before each load, or while another client commits from a thread of its own.
enum class TLoadRun {
    Kept,
    Fresh,
    KeptBesideCommits,
    // The same commits to the invoice's own table, which end its kept reply as every commit did
    // before kept replies knew their tables.
    KeptBesideCommitsToItsTable,
    // The same commits made by another program, which end every kept reply.
    KeptBesideCommitsOfAnotherProgram,
};

// The rates of kept loads without commits by items, for the kept loads beside commits after them.
std::map<int, double> g_keptRates;

// Commits through a committer every Pause until stopped, as a busy client saves; counts them.
class TCommitLoop
{
public:
    static constexpr std::chrono::microseconds Pause{500};

    explicit TCommitLoop(TCommitter& committer)
        : FStarted(TClock::now()), FThread([this, &committer](const std::stop_token& stop) {
              while (!stop.stop_requested()) {
                  committer.Commit();
                  ++FCommits;
                  std::this_thread::sleep_for(Pause);
              }
          })
    {
    }
    // Stops the loop; its commits a second.
    double Stop()
    {
        FThread.request_stop();
        FThread.join();
        return static_cast<double>(FCommits) / std::chrono::duration<double>(TClock::now() - FStarted).count();
    }

private:
    TClock::time_point FStarted;
    std::atomic<std::int64_t> FCommits = 0;
    std::jthread FThread;
};

// A run of loads of an invoice of the given items.
void RunInvoiceLoads(benchmark::State& state, int items, TLoadRun run)
{
    static std::unique_ptr<TCommitter> committer;
    static std::unique_ptr<TCommitLoop> commitLoop;
    std::unique_ptr<TInvoiceBenchServer>& server = InvoiceServerSlot(items);
    const double rate = RunClients<TInvoiceBenchServer>(
        state, server,
        [items, run] {
            auto started = std::make_unique<TInvoiceBenchServer>(items);
            const std::filesystem::path database = started->Folder / "kv.dat";
            if (run == TLoadRun::Fresh) {
                committer = std::make_unique<TCommitter>(database);
            } else if (run == TLoadRun::KeptBesideCommitsOfAnotherProgram) {
                committer = std::make_unique<TCommitter>(database);
            } else if (run == TLoadRun::KeptBesideCommitsToItsTable) {
                committer = std::make_unique<TCommitter>(database, TCommitter::TKind::Own, started->TouchSql());
            } else if (run == TLoadRun::KeptBesideCommits) {
                committer = std::make_unique<TCommitter>(database, TCommitter::TKind::Own);
            }
            if (run != TLoadRun::Kept && run != TLoadRun::Fresh) {
                commitLoop = std::make_unique<TCommitLoop>(*committer);
            }
            return started;
        },
        [&server](int thread) {
            return server->LoadForm(server->Sessions[static_cast<std::size_t>(thread)]);
        },
        false,
        run == TLoadRun::Fresh ? std::function<void(int)>([](int) { committer->Commit(); })
                               : std::function<void(int)>());
    if (state.thread_index() == 0) {
        if (commitLoop) {
            state.counters["commits_per_s"] = commitLoop->Stop();
            commitLoop.reset();
        }
        committer.reset();
        if (g_loadBareRate > 0) {
            state.counters["ratio_to_bare"] = rate / g_loadBareRate;
        }
    }
}

void BM_ServerLoadInvoice(benchmark::State& state)
{
    const int items = static_cast<int>(state.range(0));
    RunInvoiceLoads(state, items, TLoadRun::Kept);
    if (state.thread_index() == 0) {
        g_keptRates[items] = state.counters["req_per_s"];
    }
}

// Kept loads while another client of the server commits to a table that no load reads (commits 0);
// beside them the same commits to the invoice's own table (1) and those of another program (2).
void BM_ServerLoadInvoiceKeptBesideCommits(benchmark::State& state)
{
    const int items = static_cast<int>(state.range(0));
    constexpr TLoadRun runs[] = {TLoadRun::KeptBesideCommits, TLoadRun::KeptBesideCommitsToItsTable,
                                 TLoadRun::KeptBesideCommitsOfAnotherProgram};
    RunInvoiceLoads(state, items, runs[state.range(1)]);
    if (state.thread_index() == 0 && g_keptRates[items] > 0) {
        state.counters["ratio_to_kept"] = state.counters["req_per_s"] / g_keptRates[items];
    }
}

// The rates of the lean handler's fresh loads by items, for the server's fresh loads after them.
std::map<int, double> g_leanRates;

// The lean handler on the file of an invoice bench server, which stays for the sessions and data.
struct TLeanBench
{
    std::unique_ptr<TInvoiceBenchServer> Data;
    std::unique_ptr<TLeanLoadServer> Lean;
    int Port = 0;

    explicit TLeanBench(int items)
        : Data(std::make_unique<TInvoiceBenchServer>(items)),
          Lean(std::make_unique<TLeanLoadServer>(
              Data->Folder / "kv.dat",
              // The first loader's user: the bench adds its users after the administrator.
              RegularInvoiceLoadStatements(std::stoll(Data->InvoiceId), items, 2))),
          Port(Lean->Port)
    {
    }
};

// The floor of the fresh loads: the lean handler's loads, each after a commit of another program.
void BM_ServerLoadInvoiceFreshLean(benchmark::State& state)
{
    static std::unique_ptr<TLeanBench> bench;
    static std::unique_ptr<TCommitter> committer;
    const int items = static_cast<int>(state.range(0));
    const double rate = RunClients<TLeanBench>(
        state, bench,
        [items] {
            auto started = std::make_unique<TLeanBench>(items);
            committer = std::make_unique<TCommitter>(started->Data->Folder / "kv.dat");
            return started;
        },
        [](int thread) { return bench->Data->LoadForm(bench->Data->Sessions[static_cast<std::size_t>(thread)]); },
        false, [](int) { committer->Commit(); });
    if (state.thread_index() == 0) {
        committer.reset();
        g_leanRates[items] = rate;
        if (g_loadBareRate > 0) {
            state.counters["ratio_to_bare"] = rate / g_loadBareRate;
        }
    }
}

void BM_ServerLoadInvoiceFresh(benchmark::State& state)
{
    const int items = static_cast<int>(state.range(0));
    RunInvoiceLoads(state, items, TLoadRun::Fresh);
    if (state.thread_index() == 0 && g_leanRates[items] > 0) {
        state.counters["ratio_to_lean"] = state.counters["req_per_s"] / g_leanRates[items];
    }
}

using BenchProcess::StatusKilobytes;

void BM_ServerLoadInvoicePeak(benchmark::State& state)
{
    TInvoiceBenchServer server(BenchSize::Pick(1000, 20));
    TCommitter committer(server.Folder / "kv.dat");
    const THttpRequestInfo request{"127.0.0.1", server.LoadForm(server.Sessions[0])};
    const auto load = [&] {
        committer.Commit();
        THttpResponseInfo response;
        server.Server.OnCommandGet(request, response);
        return std::move(response.Content);
    };
    // Freed memory returned first, the high-water mark reset (Linux's clear_refs 5).
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    const std::int64_t start = StatusKilobytes("VmRSS:");
    const std::size_t replyBytes = load().size();
    const double peak = static_cast<double>(StatusKilobytes("VmHWM:") - start) / 1024;
    double seconds = 0;
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        const std::string reply = load();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        if (!reply.starts_with("<?xml")) {
            state.SkipWithError(reply.c_str());
            break;
        }
    }
    state.counters["ms"] = seconds * 1000 / static_cast<double>(state.iterations());
    state.counters["reply_MB"] = static_cast<double>(replyBytes) / (1024 * 1024);
    state.counters["peak_MB"] = peak;
}

// The lean handler's fresh loads of the items in process, as BM_ServerLoadInvoiceInProcess's: its
// floor, by items.
std::map<int, double> g_leanMicrosecondsInProcess;

// One client's fresh loads on the lean handler in process, each after a commit of another program.
// Counter us_per_load.
void BM_ServerLoadInvoiceInProcessLean(benchmark::State& state)
{
    const int items = static_cast<int>(state.range(0));
    TLeanBench bench(items);
    TCommitter committer(bench.Data->Folder / "kv.dat");
    const std::string session = bench.Data->Sessions[0];
    double seconds = 0;
    for (auto _ : state) {
        committer.Commit();
        const auto started = std::chrono::steady_clock::now();
        const std::string reply = bench.Lean->Load(session);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        if (!reply.starts_with("<?xml")) {
            state.SkipWithError(reply.c_str());
            break;
        }
    }
    state.counters["us_per_load"] = seconds * 1e6 / static_cast<double>(state.iterations());
    g_leanMicrosecondsInProcess[items] = state.counters["us_per_load"];
}

// One client's loads in process, one after another, without the network and the other clients: the
// server's own cost of a load, steadier than the rates on a busy machine. Counter us_per_load; for
// fresh loads ratio_to_lean, the lean handler's cost in process against it.
void BM_ServerLoadInvoiceInProcess(benchmark::State& state)
{
    const bool fresh = state.range(1) != 0;
    TInvoiceBenchServer server(static_cast<int>(state.range(0)));
    TCommitter committer(server.Folder / "kv.dat");
    const THttpRequestInfo request{"127.0.0.1", server.LoadForm(server.Sessions[0])};
    double seconds = 0;
    for (auto _ : state) {
        if (fresh) {
            committer.Commit();
        }
        THttpResponseInfo response;
        const auto started = std::chrono::steady_clock::now();
        server.Server.OnCommandGet(request, response);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        if (!response.Content.starts_with("<?xml")) {
            state.SkipWithError(response.Content.c_str());
            break;
        }
    }
    state.counters["us_per_load"] = seconds * 1e6 / static_cast<double>(state.iterations());
    const auto lean = g_leanMicrosecondsInProcess.find(static_cast<int>(state.range(0)));
    if (fresh && lean != g_leanMicrosecondsInProcess.end()) {
        state.counters["ratio_to_lean"] = lean->second / state.counters["us_per_load"];
    }
}

// The clients' loads handed to the server in process from ClientThreads threads at once, each in
// its own session: what the server's own locks allow without the listener. Counter req_per_s.
void BM_ServerLoadInvoiceInProcessThreads(benchmark::State& state)
{
    static std::unique_ptr<TInvoiceBenchServer> server;
    static std::unique_ptr<TCommitter> committer;
    static TClock::time_point started;
    static std::atomic<std::int64_t> loads = 0;
    const bool fresh = state.range(1) != 0;
    if (state.thread_index() == 0) {
        server = std::make_unique<TInvoiceBenchServer>(static_cast<int>(state.range(0)));
        committer = fresh ? std::make_unique<TCommitter>(server->Folder / "kv.dat") : nullptr;
        loads = 0;
    }
    std::optional<THttpRequestInfo> request;
    for (auto _ : state) {
        if (!request) {
            request = THttpRequestInfo{"127.0.0.1", server->LoadForm(server->Sessions[static_cast<std::size_t>(
                                                        state.thread_index())])};
            if (state.thread_index() == 0) {
                started = TClock::now();
            }
        }
        if (fresh) {
            committer->Commit();
        }
        THttpResponseInfo response;
        server->Server.OnCommandGet(*request, response);
        if (!response.Content.starts_with("<?xml")) {
            state.SkipWithError(response.Content.c_str());
            break;
        }
        ++loads;
    }
    if (state.thread_index() == 0) {
        const double seconds = std::chrono::duration<double>(TClock::now() - started).count();
        state.counters["req_per_s"] = static_cast<double>(loads) / seconds;
        committer.reset();
        server.reset();
    }
}

} // namespace

BENCHMARK(BM_ServerLoadBare)->Threads(ClientThreads)->UseRealTime()->MinTime(BenchSize::Pick(3.0, 0.001));
BENCHMARK(BM_ServerLoadListener)->Threads(ClientThreads)->UseRealTime()->MinTime(BenchSize::Pick(3.0, 0.001));
BENCHMARK(BM_ServerLoadKvServer)->Threads(ClientThreads)->UseRealTime()->MinTime(BenchSize::Pick(3.0, 0.001));
BENCHMARK(BM_ServerLoadInvoice)
    ->Arg(10)
    ->Arg(100)
    ->Threads(ClientThreads)
    ->UseRealTime()
    ->MinTime(BenchSize::Pick(3.0, 0.001));
BENCHMARK(BM_ServerLoadInvoiceKeptBesideCommits)
    ->ArgNames({"items", "commits"})
    ->ArgsProduct({{10, 100}, {0, 1, 2}})
    ->Threads(ClientThreads)
    ->UseRealTime()
    ->MinTime(BenchSize::Pick(3.0, 0.001));
BENCHMARK(BM_ServerLoadInvoiceFreshLean)
    ->Arg(10)
    ->Arg(100)
    ->Threads(ClientThreads)
    ->UseRealTime()
    ->MinTime(BenchSize::Pick(3.0, 0.001));
BENCHMARK(BM_ServerLoadInvoiceFresh)
    ->Arg(10)
    ->Arg(100)
    ->Threads(ClientThreads)
    ->UseRealTime()
    ->MinTime(BenchSize::Pick(3.0, 0.001));
BENCHMARK(BM_ServerLoadInvoiceInProcessLean)
    ->ArgNames({"items"})
    ->Arg(10)
    ->Arg(100)
    ->MinTime(BenchSize::Pick(2.0, 0.001));
BENCHMARK(BM_ServerLoadInvoiceInProcess)
    ->ArgNames({"items", "fresh"})
    ->ArgsProduct({{10, 100, BenchSize::Pick(1000, 20)}, {0, 1}})
    ->MinTime(BenchSize::Pick(2.0, 0.001));
BENCHMARK(BM_ServerLoadInvoiceInProcessThreads)
    ->ArgNames({"items", "fresh"})
    ->ArgsProduct({{10}, {0, 1}})
    ->Threads(ClientThreads)
    ->UseRealTime()
    ->MinTime(BenchSize::Pick(3.0, 0.001));
BENCHMARK(BM_ServerLoadInvoicePeak)->Unit(benchmark::kMillisecond)->MinTime(BenchSize::Pick(1.0, 0.001));
