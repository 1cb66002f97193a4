// Backup and restore of kvserver's database with 50,000 and 200,000 rows (framework tables: object
// history, log-in history and free-text dictionary entries), side by side with SQLite's online
// backup API copying the same file in the same run. KV_BACKUP_ROWS adds a size run only on demand,
// since its fill alone takes minutes: 12000000 rows make a database of about 0.9 GB. Counters:
// ratio_to_online (the archive's time over the online backup's, when that ran first for the same
// size), archive_MiB, and peak_heap_MiB: the highest heap in use (glibc's in-use chunks plus mmapped
// blocks, from mallinfo2) above its level before the operation, sampled every millisecond by a
// watcher thread during one run.
#include "bench/support/BenchSize.h"
#include "bench/support/HeapPeak.h"
#include "server/host/KvServer.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

using namespace Velmoserver;

namespace {

constexpr double BytesPerMiB = 1024.0 * 1024.0;
const std::int64_t SmallRows = BenchSize::Pick<std::int64_t>(50000, 400);
const std::int64_t LargeRows = BenchSize::Pick<std::int64_t>(200000, 1600);

std::int64_t DemandedRows()
{
    const char* rows = std::getenv("KV_BACKUP_ROWS");
    return rows != nullptr && std::atoll(rows) > 0 ? std::atoll(rows) : 0;
}

std::map<std::int64_t, double> g_onlineSeconds;

void Check(int result, sqlite3* connection)
{
    if (result != SQLITE_OK && result != SQLITE_DONE) {
        throw std::runtime_error(sqlite3_errmsg(connection));
    }
}

// A data folder whose database holds the rows: half object history, a quarter log-in history, a
// quarter dictionary entries with a Polish text each.
struct TBenchDatabase
{
    std::filesystem::path Folder;
    TKvServer Server;

    explicit TBenchDatabase(std::int64_t rows)
        : Folder(std::filesystem::temp_directory_path() /
                 ("kv-backup-bench-" + std::to_string(::getpid()) + "-" + std::to_string(rows)))
    {
        std::filesystem::remove_all(Folder);
        std::filesystem::create_directories(Folder);
        std::ofstream(Folder / "kvserver.ini") << "[HTTPSERVER]\nPort=0\n";
        Server.SetDataDirectory(Folder);
        Server.SetConfigurationPath(Folder / "kvserver.ini");
        Server.SetDatabasePath((Folder / "kv.dat").string());
        Server.Initialize(false);
        Fill(rows);
    }
    ~TBenchDatabase() { std::filesystem::remove_all(Folder); }

    void Fill(std::int64_t rows)
    {
        const std::unique_ptr<TSqliteConnection> connection = Server.OpenConnection();
        sqlite3* db = connection->Handle();
        connection->Execute("BEGIN");
        const auto insert = [&](const char* sql, std::int64_t count, auto bind) {
            const TSqliteStatement statement = connection->Prepare(sql);
            for (std::int64_t n = 0; n < count; ++n) {
                sqlite3_reset(statement.get());
                bind(statement.get(), n);
                Check(sqlite3_step(statement.get()), db);
            }
        };
        const std::int64_t time = 1700000000;
        insert("insert into tb_objectshistory values (NULL, ?1, ?2, ?3, ?3, ?3, 1, 2, 3)", rows / 2,
               [&](sqlite3_stmt* s, std::int64_t n) {
                   sqlite3_bind_int64(s, 1, 16 + n % 40);
                   sqlite3_bind_int64(s, 2, n);
                   sqlite3_bind_int64(s, 3, time + n);
               });
        insert("insert into tb_history values (NULL, 1, ?1, '192.168.10.20', ?2)", rows / 4,
               [&](sqlite3_stmt* s, std::int64_t n) {
                   sqlite3_bind_int64(s, 1, n % 50);
                   sqlite3_bind_int64(s, 2, time + n);
               });
        const std::string text = "Faktura za usługi księgowe — Zażółć gęślą jaźń, Łódź";
        insert("insert into tb_memodicts values (NULL, ?1, ?2)", rows - rows / 2 - rows / 4,
               [&](sqlite3_stmt* s, std::int64_t n) {
                   sqlite3_bind_int64(s, 1, n % 12);
                   const std::string value = text + " " + std::to_string(n);
                   sqlite3_bind_text(s, 2, value.c_str(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
               });
        connection->Execute("COMMIT");
    }

    std::string DatabasePath() const { return Server.DatabasePath(); }
    std::filesystem::path Archive() const { return Folder / "bench.bck"; }
    std::filesystem::path Copy() const { return Folder / "copy.dat"; }
};

TBenchDatabase& Database(std::int64_t rows)
{
    static std::map<std::int64_t, std::unique_ptr<TBenchDatabase>> databases;
    auto& database = databases[rows];
    if (!database) {
        database = std::make_unique<TBenchDatabase>(rows);
    }
    return *database;
}

using BenchHeap::PeakHeapOf;

// Runs the work once per iteration and sets the counters; the time of one run in seconds.
template <typename Work> double Measure(benchmark::State& state, Work work)
{
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        work();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    return seconds / static_cast<double>(state.iterations());
}

void SetArchiveCounters(benchmark::State& state, double seconds, const TBenchDatabase& database,
                        std::int64_t peak)
{
    const auto online = g_onlineSeconds.find(state.range(0));
    if (online != g_onlineSeconds.end()) {
        state.counters["ratio_to_online"] = seconds / online->second;
    }
    state.counters["archive_MiB"] =
        static_cast<double>(std::filesystem::file_size(database.Archive())) / BytesPerMiB;
    state.counters["peak_heap_MiB"] = static_cast<double>(peak) / BytesPerMiB;
}

void BM_BackupOnlineBackupApi(benchmark::State& state)
{
    TBenchDatabase& database = Database(state.range(0));
    const double seconds = Measure(state, [&] {
        std::filesystem::remove(database.Copy());
        sqlite3* source = nullptr;
        sqlite3* target = nullptr;
        sqlite3_open_v2(database.DatabasePath().c_str(), &source, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_open_v2(database.Copy().c_str(), &target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr);
        sqlite3_backup* backup = sqlite3_backup_init(target, "main", source, "main");
        Check(backup == nullptr ? SQLITE_ERROR : sqlite3_backup_step(backup, -1), target);
        Check(sqlite3_backup_finish(backup), target);
        sqlite3_close_v2(target);
        sqlite3_close_v2(source);
    });
    g_onlineSeconds[state.range(0)] = seconds;
    state.counters["copy_MiB"] =
        static_cast<double>(std::filesystem::file_size(database.Copy())) / BytesPerMiB;
}

void BM_BackupWriteArchive(benchmark::State& state)
{
    TBenchDatabase& database = Database(state.range(0));
    const bool compress = state.range(1) != 0;
    const auto write = [&] { database.Server.WriteArchiveToFile(database.Archive(), compress); };
    const double seconds = Measure(state, write);
    SetArchiveCounters(state, seconds, database, PeakHeapOf(write));
}

void BM_BackupRestoreArchive(benchmark::State& state)
{
    TBenchDatabase& database = Database(state.range(0));
    const bool compress = state.range(1) != 0;
    database.Server.WriteArchiveToFile(database.Archive(), compress);
    const auto restore = [&] { database.Server.ReadArchiveFromFile(database.Archive()); };
    const double seconds = Measure(state, restore);
    SetArchiveCounters(state, seconds, database, PeakHeapOf(restore));
}

// The sizes, each plain and, when zipped, compressed too; the demanded size plain only.
void Sizes(benchmark::internal::Benchmark* benchmark, bool zipped)
{
    benchmark->ArgNames({"rows", "zip"});
    for (const std::int64_t rows : {SmallRows, LargeRows}) {
        benchmark->Args({rows, 0});
        if (zipped) {
            benchmark->Args({rows, 1});
        }
    }
    if (DemandedRows() > 0) {
        benchmark->Args({DemandedRows(), 0});
    }
    benchmark->Unit(benchmark::kMillisecond)->UseRealTime();
}

void PlainSizes(benchmark::internal::Benchmark* benchmark)
{
    Sizes(benchmark, false);
}

void PlainAndZippedSizes(benchmark::internal::Benchmark* benchmark)
{
    Sizes(benchmark, true);
}

} // namespace

BENCHMARK(BM_BackupOnlineBackupApi)->Apply(PlainSizes);
BENCHMARK(BM_BackupWriteArchive)->Apply(PlainAndZippedSizes);
BENCHMARK(BM_BackupRestoreArchive)->Apply(PlainAndZippedSizes);
