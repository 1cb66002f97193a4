// The predecessor import of a zipped archive of 200,000 records (customers and products, half each).
// Reading: the storage's LoadArchiveFromFile into memory (unzip, every count and id checked,
// indices, conversion) and the import's staging of the same archive on disk, each beside the bare
// work of unzipping and reading the same records with the data core's stream reader in a loop;
// counter ratio_to_stream_loop. Importing: ImportObjectList of the staged records into kv.dat beside
// the server's restore of an archive of the same rows; counter ratio_to_restore. Peak heap: the whole
// import as the manager runs it (staging, conversion, import, defragmenting) at two archive sizes,
// peak_heap_MiB above the level before it, which must not grow with the size: ratio_to_smallest, the
// peak over the smallest size's, stays near 1.
#include "bench/support/BenchSize.h"
#include "bench/support/HeapPeak.h"
#include "manager/DatabaseOperations.h"
#include "manager/InProcessServer.h"
#include "manager/StagingImportList.h"
#include "manager/dbstorage/ArchiveFile.h"
#include "manager/dbstorage/Gxdbstorage.h"
#include "manager/dbstorage/tests/ArchiveSections.h"
#include "shared/datacore/objects/DataObjectFactory.h"
#include "shared/datamodel/factory/GxDataObjectFactory.h"
#include "testsupport/predecessor/PredecessorArchive.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

namespace {

constexpr const char* Signature = "GX410ORV26_BCK";
const std::int64_t Records = BenchSize::Pick<std::int64_t>(200000, 400);

double g_streamLoopSeconds = 0;
double g_restoreSeconds = 0;
std::int64_t g_smallestPeak = 0;

// The folder with the zipped archive and a data folder for kv.dat, made once per process.
struct TBenchFolder
{
    std::filesystem::path Folder;

    TBenchFolder()
        : Folder(std::filesystem::temp_directory_path() / ("kv-predecessor-bench-" + std::to_string(::getpid())))
    {
        Gxdataspace::RegisterDataModel();
        std::filesystem::remove_all(Folder);
        std::filesystem::create_directories(Data());
        std::ofstream(Data() / "kvserver.ini") << "[HTTPSERVER]\nPort=0\n";
        TestSupport::TPredecessorArchive archive(Signature, 46000.5, ArchiveSectionsSupport::ArchivedTypes(Signature));
        for (std::int64_t id = 1; id <= Records; ++id) {
            const bool customer = id % 2 == 0;
            Datacore::TBasicDataObject& record = archive.Add(customer ? 16 : 17, static_cast<std::uint32_t>(id));
            record.FindProperty(customer ? 422 : 462)->SetAsString("Nazwa zażółć " + std::to_string(id));
        }
        archive.Save(Archive(), true);
    }
    ~TBenchFolder() { std::filesystem::remove_all(Folder); }

    std::filesystem::path Archive() const { return Folder / "lm.bck"; }
    std::filesystem::path Data() const { return Folder / "data"; }
};

TBenchFolder& Bench()
{
    static TBenchFolder folder;
    return folder;
}

template <typename TWork> double Measure(benchmark::State& state, TWork work)
{
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        work();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    return seconds / static_cast<double>(state.iterations());
}

// Unzipping and the data core's reader alone: the sections walked by their headers, each record made
// and read, nothing checked, indexed or converted.
void BM_PredecessorStreamReaderLoop(benchmark::State& state)
{
    const std::vector<std::uint32_t> sections = ArchiveSectionsSupport::ArchivedTypes(Signature);
    const std::filesystem::path path = Bench().Archive();
    g_streamLoopSeconds = Measure(state, [&] {
        Dbstorage::TArchiveFileSource source(path, Dbstorage::TArchiveLimits().MaxBytes);
        Datacore::TStreamReader stream([&source](char* buffer, std::size_t size) { return source.Read(buffer, size); },
                                       source.Size(), 1 << 20);
        stream.ReadBytes(30);
        std::vector<std::unique_ptr<Datacore::TBasicDataObject>> records;
        for (const std::uint32_t type : sections) {
            const std::string tag(stream.ReadBytes(10));
            const auto count = stream.ReadInt<std::uint32_t>();
            stream.ReadInt<std::uint32_t>();
            for (std::uint32_t i = 0; i < count; ++i) {
                records.push_back(Datacore::CreateDataObject(type, true));
                records.back()->LoadFromStream(stream, tag);
            }
        }
        benchmark::DoNotOptimize(records.size());
    });
    state.counters["records"] = static_cast<double>(Records);
}

void BM_PredecessorLoadArchive(benchmark::State& state)
{
    const std::filesystem::path path = Bench().Archive();
    const double seconds = Measure(state, [&] {
        Dbstorage::TDBStorage storage;
        storage.LoadArchiveFromFile(path);
        benchmark::DoNotOptimize(storage.GetObjectCount(16));
    });
    if (g_streamLoopSeconds > 0) {
        state.counters["ratio_to_stream_loop"] = seconds / g_streamLoopSeconds;
    }
}

void BM_PredecessorStageArchive(benchmark::State& state)
{
    const std::filesystem::path path = Bench().Archive();
    const double seconds = Measure(state, [&] {
        Dbstorage::TStagingStore staged;
        staged.LoadArchiveFromFile(path, {});
        benchmark::DoNotOptimize(staged.GetRecordCount(0));
    });
    if (g_streamLoopSeconds > 0) {
        state.counters["ratio_to_stream_loop"] = seconds / g_streamLoopSeconds;
    }
}

// The server's restore of an archive that holds the imported rows.
void BM_PredecessorServerRestore(benchmark::State& state)
{
    Dbstorage::TStagingStore staged;
    staged.LoadArchiveFromFile(Bench().Archive(), {});
    Kvmanager::TInProcessServer server(Bench().Data(), {});
    server.ImportObjectList(Kvmanager::TStagingImportList(staged));
    const std::filesystem::path archive = Bench().Folder / "kv.bck";
    server.WriteArchiveToFile(archive);
    g_restoreSeconds = Measure(state, [&] { server.ReadArchiveFromFile(archive); });
}

void BM_PredecessorImportObjectList(benchmark::State& state)
{
    Dbstorage::TStagingStore staged;
    staged.LoadArchiveFromFile(Bench().Archive(), {});
    Kvmanager::TInProcessServer server(Bench().Data(), {});
    const double seconds = Measure(state, [&] { server.ImportObjectList(Kvmanager::TStagingImportList(staged)); });
    if (g_restoreSeconds > 0) {
        state.counters["ratio_to_restore"] = seconds / g_restoreSeconds;
    }
}

// A zipped archive of the records, half customers and half products, in a folder of its own beside
// a data folder that holds kv.dat.
std::filesystem::path SizedArchive(std::int64_t records)
{
    const std::filesystem::path folder = Bench().Folder / ("sized-" + std::to_string(records));
    std::filesystem::create_directories(folder / "data");
    std::ofstream(folder / "data" / "kvserver.ini") << "[HTTPSERVER]\nPort=0\n";
    { Kvmanager::TInProcessServer(folder / "data", {}); }
    TestSupport::TPredecessorArchive archive(Signature, 46000.5, ArchiveSectionsSupport::ArchivedTypes(Signature));
    for (std::int64_t id = 1; id <= records; ++id) {
        const bool customer = id % 2 == 0;
        Datacore::TBasicDataObject& record = archive.Add(customer ? 16 : 17, static_cast<std::uint32_t>(id));
        record.FindProperty(customer ? 422 : 462)->SetAsString("Nazwa zażółć " + std::to_string(id));
    }
    archive.Save(folder / "lm.bck", true);
    return folder / "lm.bck";
}

void BM_PredecessorImportPeakHeap(benchmark::State& state)
{
    const std::int64_t records = BenchSize::Pick<std::int64_t>(state.range(0), state.range(0) / 250);
    const std::filesystem::path archive = SizedArchive(records);
    Kvmanager::TDatabaseOperations operations(archive.parent_path() / "data", nullptr);
    std::int64_t peak = 0;
    for (auto _ : state) {
        peak = std::max(peak, BenchHeap::PeakHeapOf([&] {
            const Kvmanager::TOperationResult result = operations.ImportPredecessorData(archive);
            if (!result.Succeeded) {
                state.SkipWithError(result.Message.c_str());
            }
        }));
    }
    state.counters["records"] = static_cast<double>(records);
    state.counters["archive_MiB"] = static_cast<double>(std::filesystem::file_size(archive)) / (1 << 20);
    state.counters["peak_heap_MiB"] = static_cast<double>(peak) / (1 << 20);
    if (g_smallestPeak == 0) {
        g_smallestPeak = peak;
    }
    state.counters["ratio_to_smallest"] = static_cast<double>(peak) / static_cast<double>(g_smallestPeak);
}

} // namespace

BENCHMARK(BM_PredecessorImportPeakHeap)->Arg(200000)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PredecessorStreamReaderLoop)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PredecessorLoadArchive)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PredecessorStageArchive)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PredecessorServerRestore)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PredecessorImportObjectList)->Unit(benchmark::kMillisecond)->UseRealTime();
