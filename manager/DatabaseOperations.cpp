#include "manager/DatabaseOperations.h"

#include "manager/InProcessServer.h"
#include "server/framework/backup/StorageErrors.h"

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

namespace Kvmanager {

namespace {

constexpr const char* BackupFailed =
    "Wystąpił błąd, archiwum bazy danych nie zostało utworzone lub nie jest poprawne. Komunikat błędu: ";
constexpr const char* RestoreFailed = "Wystąpił błąd, baza danych nie została przywrócona. Komunikat błędu: ";

// The write-ahead files this process may leave take the owner of the database file.
void GiveSideFilesTheDatabaseOwner(const std::filesystem::path& database)
{
    struct stat owner
    {
    };
    if (::stat(database.c_str(), &owner) != 0) {
        return;
    }
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        const std::string side = database.string() + suffix;
        if (::access(side.c_str(), F_OK) == 0 && ::chown(side.c_str(), owner.st_uid, owner.st_gid) != 0) {
            // Only root changes owners; a manager run as the service's own user has nothing to mend.
        }
    }
}

// The message refusing a folder without a database; empty when it has one. Opening the server on
// such a folder would make a new, empty database, owned by this process's user.
std::string MissingDatabaseMessage(const std::filesystem::path& folder)
{
    std::error_code error;
    if (std::filesystem::is_regular_file(folder / TDatabaseOperations::DatabaseFile, error)) {
        return {};
    }
    return "W folderze danych " + folder.string() + " nie ma bazy danych (" +
           TDatabaseOperations::DatabaseFile + "). Operacji nie wykonano.";
}

} // namespace

TDatabaseOperations::TDatabaseOperations(std::filesystem::path dataFolder, TServiceController* service,
                                         std::chrono::milliseconds serviceLimit)
    : FDataFolder(std::move(dataFolder)), FService(service), FServiceLimit(serviceLimit)
{
}

void TDatabaseOperations::Status(const std::string& text) const
{
    if (OnStatus) {
        OnStatus(text);
    }
}

template <typename TWrite> TOperationResult TDatabaseOperations::RunBackup(TWrite write)
{
    TOperationResult result;
    const std::filesystem::path database = FDataFolder / DatabaseFile;
    result.Message = MissingDatabaseMessage(FDataFolder);
    if (!result.Message.empty()) {
        return result;
    }
    try {
        TInProcessServer server(FDataFolder, OnProgress);
        write(server);
        result.Succeeded = true;
        result.Message = "Archiwum bazy danych zostało pomyślnie utworzone.";
    } catch (const Velmoserver::EAbort&) {
        result.Aborted = true;
        result.Message = "Operacja przerwana.";
    } catch (const std::exception& failure) {
        result.Message = std::string(BackupFailed) + failure.what();
    }
    GiveSideFilesTheDatabaseOwner(database);
    return result;
}

TOperationResult TDatabaseOperations::Backup(const std::filesystem::path& archive)
{
    return RunBackup([&](TInProcessServer& server) { server.WriteArchiveToFile(archive); });
}

TOperationResult TDatabaseOperations::BackupToStream(std::ostream& archive)
{
    return RunBackup([&](TInProcessServer& server) { server.WriteArchive(archive); });
}

bool TDatabaseOperations::StopServiceForOperation(TOperationResult& result)
{
    FServiceStateBefore = ServiceStopped;
    if (FService == nullptr || !FService->IsInstalled()) {
        return true;
    }
    try {
        FServiceStateBefore = FService->GetState();
    } catch (const EServiceError&) {
        return true;
    }
    if (FServiceStateBefore == ServiceRunning || FServiceStateBefore == ServicePaused) {
        FService->Stop();
    }
    if (FServiceStateBefore != ServiceStopped && !FService->WaitForState(ServiceStopped, FServiceLimit)) {
        result.Message = "Usługa serwera nie zatrzymała się w wyznaczonym czasie. Przywracanie zostało "
                         "zaniechane, baza danych nie uległa modyfikacji.";
        return false;
    }
    return true;
}

void TDatabaseOperations::RestartServiceAfterOperation(TOperationResult& result)
{
    if (FServiceStateBefore != ServiceRunning || FService == nullptr || !FService->IsInstalled()) {
        return;
    }
    Status("Ponowne uruchamianie usługi...");
    try {
        FService->Start();
        if (!FService->WaitForState(ServiceRunning, FServiceLimit)) {
            result.ServiceProblem = "Usługa serwera nie uruchomiła się ponownie w wyznaczonym czasie.";
        }
    } catch (const EServiceError& error) {
        result.ServiceProblem =
            std::string("Usługa serwera nie została ponownie uruchomiona: ") + error.what();
    }
}

template <typename TRead> TOperationResult TDatabaseOperations::RunRestore(TRead read)
{
    TOperationResult result;
    result.Message = MissingDatabaseMessage(FDataFolder);
    if (!result.Message.empty()) {
        return result;
    }
    Status("Zatrzymywanie usługi...");
    try {
        if (!StopServiceForOperation(result)) {
            return result;
        }
    } catch (const EServiceError& error) {
        result.Message = error.what();
        return result;
    }
    const std::filesystem::path database = FDataFolder / DatabaseFile;
    try {
        Status("Podłączanie do bazy danych...");
        TInProcessServer server(FDataFolder, OnProgress);
        Status("Przywracanie bazy danych...");
        read(server);
        result.Succeeded = true;
        result.Message = "Baza danych została pomyślnie przywrócona.";
    } catch (const Velmoserver::ECorruptedStorage&) {
        result.Message = "Nieprawidłowe archiwum.";
    } catch (const Velmoserver::EAbort&) {
        result.Aborted = true;
        result.Message = "Operacja przerwana. Baza danych nie uległa modyfikacji.";
    } catch (const std::exception& failure) {
        result.Message = std::string(RestoreFailed) + failure.what();
    }
    GiveSideFilesTheDatabaseOwner(database);
    RestartServiceAfterOperation(result);
    return result;
}

TOperationResult TDatabaseOperations::Restore(const std::filesystem::path& archive)
{
    return RunRestore([&](TInProcessServer& server) { server.ReadArchiveFromFile(archive); });
}

TOperationResult TDatabaseOperations::RestoreFromStream(std::istream& archive)
{
    return RunRestore([&](TInProcessServer& server) { server.ReadArchive(archive); });
}

} // namespace Kvmanager
