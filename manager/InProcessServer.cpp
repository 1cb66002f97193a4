/*
 * Wraps a server object living in this process, set up on a data folder by the constructor and
 * ready for use once that returns. Most methods pass straight to it; ImportObjectList also turns a
 * cancelled import into an exception. One progress handler serves archiving, restoring and
 * importing, and records a cancel in FAbortRequested.
 */
#include "manager/InProcessServer.h"

#include "server/framework/backup/StorageErrors.h"
#include "server/host/KvServer.h"

namespace Kvmanager {

// The kvserver's object without its one write to the settings file: the manager only reads it.
class TManagerKvServer : public Velmoserver::TKvServer
{
protected:
    // Left empty on purpose: an inherited call that would write the settings file does nothing.
    void UpdateConfigurationFile() override {}
};

TInProcessServer::TInProcessServer(const std::filesystem::path& dataFolder, TProgress progress)
    : FServer(std::make_unique<TManagerKvServer>())
{
    // Keeps its own copy of progress but refers to this object for the flag. An empty progress
    // never aborts.
    const auto handler = [this, progress](Velmoserver::TVelmoServer*, std::uint64_t done, std::uint64_t total,
                                          bool& abort) {
        if (progress && progress(done, total)) {
            abort = true;
            FAbortRequested = true;
        }
    };
    FServer->OnArchiveProgress = handler;
    FServer->OnRestoreProgress = handler;
    FServer->OnImportProgress = handler;
    FServer->SetDataDirectory(dataFolder);
    FServer->SetConfigurationPath(dataFolder / "kvserver.ini");
    FServer->SetDatabasePath((dataFolder / "kv.dat").string());
    // Comes last, after the handlers and paths it may rely on have been set.
    FServer->Initialize(false);
}

TInProcessServer::~TInProcessServer() = default;

void TInProcessServer::WriteArchiveToFile(const std::filesystem::path& archive)
{
    FServer->WriteArchiveToFile(archive, true);
}

void TInProcessServer::WriteArchive(std::ostream& archive)
{
    FServer->WriteArchive(archive, true);
}

void TInProcessServer::ReadArchiveFromFile(const std::filesystem::path& archive)
{
    FServer->ReadArchiveFromFile(archive);
}

void TInProcessServer::ReadArchive(std::istream& archive)
{
    FServer->ReadArchive(archive);
}

void TInProcessServer::ImportObjectList(const Velmoserver::TBulkImportStorage& storage)
{
    // Cleared first, because a flag left by an earlier cancelled operation would make a completed
    // import throw.
    FAbortRequested = false;
    FServer->ImportObjectList(storage);
    // The import ends quietly on an abort, its transaction rolled back.
    if (FAbortRequested) {
        // Gives the caller the same signal as other cancelled work; otherwise a rolled back import
        // would look like a success.
        throw Velmoserver::EAbort();
    }
}

std::map<std::string, std::uint32_t> TInProcessServer::CurrencyIdsByIso() const
{
    return FServer->CurrencyIdsByIso();
}

bool TInProcessServer::Vacuum()
{
    return FServer->Vacuum();
}

void TInProcessServer::ImportCsvTable(std::uint32_t typeId, std::istream& csv)
{
    FServer->ImportCsvTable(typeId, csv);
}

void TInProcessServer::RestoreDefaultInterestRates()
{
    FServer->RestoreDefaultInterestRates();
}

} // namespace Kvmanager
