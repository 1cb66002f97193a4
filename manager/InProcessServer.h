#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>

namespace Velmoserver {
class TBulkImportStorage;
} // namespace Velmoserver

namespace Kvmanager {

class TManagerKvServer;

// The business server's database object opened in this process on the data folder's kv.dat, for one
// archive operation: its log off, kvserver.ini read but never written, no listener. The progress
// handler gets (done, total) and returns true to abort, which ends the operation with
// Velmoserver::EAbort. Failures to open raise the server's exceptions.
class TInProcessServer
{
public:
    using TProgress = std::function<bool(std::uint64_t, std::uint64_t)>;

    TInProcessServer(const std::filesystem::path& dataFolder, TProgress progress);
    ~TInProcessServer();
    TInProcessServer(const TInProcessServer&) = delete;
    TInProcessServer& operator=(const TInProcessServer&) = delete;

    // Always compressed.
    void WriteArchiveToFile(const std::filesystem::path& archive);
    void WriteArchive(std::ostream& archive);
    void ReadArchiveFromFile(const std::filesystem::path& archive);
    void ReadArchive(std::istream& archive);
    // The data tables replaced by the objects in one transaction; Velmoserver::EAbort, with the
    // transaction rolled back, when the progress handler asked to stop.
    void ImportObjectList(const Velmoserver::TBulkImportStorage& storage);
    // The database's currency ids by ISO code in upper case.
    std::map<std::string, std::uint32_t> CurrencyIdsByIso() const;
    // False when the database could not be defragmented.
    bool Vacuum();
    void ImportCsvTable(std::uint32_t typeId, std::istream& csv);
    void RestoreDefaultInterestRates();

private:
    std::unique_ptr<TManagerKvServer> FServer;
    bool FAbortRequested = false;
};

} // namespace Kvmanager
