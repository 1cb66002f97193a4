/*
 * Runs backups, restores and imports on the data folder's database through a short-lived
 * TInProcessServer and turns their outcome, exceptions included, into a TOperationResult. Backups
 * go through RunBackup, which leaves the service alone. The operations that change data go through
 * RunWithServiceStopped, which stops the service, does the work, mends the side files and restarts
 * the service. Each public operation first refuses a folder without a database, and the imports
 * from a file also read their source before the service is stopped. FServiceStateBefore carries
 * the service's earlier state from the stop step to the restart step.
 */
#include "manager/DatabaseOperations.h"

#include "manager/InProcessServer.h"
#include "manager/StagingImportList.h"
#include "manager/dbstorage/CurrencyMapping.h"
#include "manager/dbstorage/StagingStore.h"
#include "server/framework/backup/StorageErrors.h"

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <sstream>

namespace Kvmanager {

namespace {

constexpr const char* BackupFailed =
    "Wystąpił błąd, archiwum bazy danych nie zostało utworzone lub nie jest poprawne. Komunikat błędu: ";
constexpr const char* RestoreFailed = "Wystąpił błąd, baza danych nie została przywrócona. Komunikat błędu: ";
constexpr const char* RestoreConnecting = "Podłączanie do bazy danych...";
constexpr const char* ImportConnecting = "Podłączanie się do bazy danych...";
constexpr const char* ImportFailed = "Błąd podczas wykonywania operacji. Komunikat błędu: ";
constexpr const char* LoadingFailed =
    "Nie można wczytać archiwum, baza danych nie została zmodyfikowana. Komunikat błędu :";
// The type of the statutory interest rates (tb_interestrates).
constexpr std::uint32_t InterestRateType = 90;

// The write-ahead files this process may leave take the owner and mode of the database file.
void GiveSideFilesTheDatabaseOwner(const std::filesystem::path& database)
{
    struct stat owner
    {
    };
    // Without a readable database file there is no owner to copy, so the side files stay as they
    // are.
    if (::stat(database.c_str(), &owner) != 0) {
        return;
    }
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        const std::string side = database.string() + suffix;
        if (::access(side.c_str(), F_OK) != 0) {
            continue;
        }
        if (::chown(side.c_str(), owner.st_uid, owner.st_gid) != 0) {
            // Only root changes owners; a manager run as the service's own user has nothing to mend.
        }
        // The mask drops the file type bits that stat reports: 0100640 becomes 0640. The mode is
        // set after the owner because a change of owner can clear the set-id bits.
        if (::chmod(side.c_str(), owner.st_mode & 07777) != 0) {
            // Nor can it change the mode of a file it does not own.
        }
    }
}

// The message refusing a folder without a database; empty when it has one. Opening the server on
// such a folder would make a new, empty database, owned by this process's user.
std::string MissingDatabaseMessage(const std::filesystem::path& folder)
{
    // The error_code overload does not throw, so a folder that cannot be examined is refused like
    // one without a database.
    std::error_code error;
    if (std::filesystem::is_regular_file(folder / TDatabaseOperations::DatabaseFile, error)) {
        return {};
    }
    return "W folderze danych " + folder.string() + " nie ma bazy danych (" +
           TDatabaseOperations::DatabaseFile + "). Operacji nie wykonano.";
}

} // namespace

// The service is kept as a plain pointer and not deleted here, so it must outlive this object.
// Null is allowed: operations then run without stopping or starting anything.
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

// Hands the opened server to write and maps what it throws to a result. Succeeded is set only
// after write has returned, so a failure while opening the server counts as a failed backup too.
template <typename TWrite> TOperationResult TDatabaseOperations::RunBackup(TWrite write)
{
    TOperationResult result;
    const std::filesystem::path database = FDataFolder / DatabaseFile;
    result.Message = MissingDatabaseMessage(FDataFolder);
    if (!result.Message.empty()) {
        return result;
    }
    try {
        // Local to the try block, so the server is destroyed before GiveSideFilesTheDatabaseOwner
        // looks at which side files remain.
        TInProcessServer server(FDataFolder, OnProgress);
        write(server);
        result.Succeeded = true;
        result.Message = "Archiwum bazy danych zostało pomyślnie utworzone.";
    } catch (const Velmoserver::EAbort&) {
        // Caught separately from other exceptions, so that a cancelled backup is not shown with
        // the BackupFailed text.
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

// Records the state, asks for a stop where needed and waits. An EServiceError from Stop or
// WaitForState is left to RunWithServiceStopped, which makes it the result's message and does not
// open the database.
bool TDatabaseOperations::StopServiceForOperation(TOperationResult& result)
{
    // Reset first, because the early returns below keep this value. A state left from an earlier
    // operation on the same object could otherwise make RestartServiceAfterOperation start the
    // service.
    FServiceStateBefore = ServiceStopped;
    if (FService == nullptr || !FService->IsInstalled()) {
        return true;
    }
    try {
        FServiceStateBefore = FService->GetState();
    } catch (const EServiceError&) {
        return true;
    }
    // In any other state no stop is requested, but unless the service is already stopped the wait
    // below still applies, for instance to one that is on its way down.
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

// Restarts only a service that was running; one that was paused stays stopped. A problem here goes
// to ServiceProblem, so Succeeded and Message still tell how the database work itself ended.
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

// The order matters: the service must be stopped before the server opens the database, and the
// server must be gone before the service starts again. If the stop fails, the method returns
// before the database is opened and without a restart. After that point a failure of the work is
// caught, so the steps below the try block run for it as well.
template <typename TWork>
TOperationResult TDatabaseOperations::RunWithServiceStopped(TWork work, const std::string& connecting,
                                                            const std::string& failedPrefix)
{
    TOperationResult result;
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
        Status(connecting);
        TInProcessServer server(FDataFolder, OnProgress);
        // The work's return value is the success message. If it throws, Succeeded stays false and
        // one of the handlers sets the message.
        result.Message = work(server);
        result.Succeeded = true;
    } catch (const Velmoserver::ECorruptedStorage&) {
        // A damaged archive gets this fixed text, without failedPrefix or the exception's own
        // message.
        result.Message = "Nieprawidłowe archiwum.";
    } catch (const Velmoserver::EAbort&) {
        result.Aborted = true;
        result.Message = "Operacja przerwana. Baza danych nie uległa modyfikacji.";
    } catch (const std::exception& failure) {
        result.Message = failedPrefix + failure.what();
    }
    // Done before the restart, so that the service does not meet side files that still belong to
    // this process's user.
    GiveSideFilesTheDatabaseOwner(database);
    RestartServiceAfterOperation(result);
    return result;
}

TOperationResult TDatabaseOperations::Restore(const std::filesystem::path& archive)
{
    // Checked before RunWithServiceStopped, so a wrong data folder does not interrupt the service.
    if (std::string missing = MissingDatabaseMessage(FDataFolder); !missing.empty()) {
        return {.Message = std::move(missing)};
    }
    return RunWithServiceStopped(
        [&](TInProcessServer& server) {
            Status("Przywracanie bazy danych...");
            server.ReadArchiveFromFile(archive);
            return std::string("Baza danych została pomyślnie przywrócona.");
        },
        RestoreConnecting, RestoreFailed);
}

TOperationResult TDatabaseOperations::RestoreFromStream(std::istream& archive)
{
    if (std::string missing = MissingDatabaseMessage(FDataFolder); !missing.empty()) {
        return {.Message = std::move(missing)};
    }
    return RunWithServiceStopped(
        [&](TInProcessServer& server) {
            Status("Przywracanie bazy danych...");
            server.ReadArchive(archive);
            return std::string("Baza danych została pomyślnie przywrócona.");
        },
        RestoreConnecting, RestoreFailed);
}

// Works in two stages: the source is loaded into the staging store while the service may still
// run, then the stored records are imported with the service stopped. A load failure or an early
// cancel returns between the two, with the database untouched.
TOperationResult TDatabaseOperations::ImportPredecessorData(const std::filesystem::path& source)
{
    if (std::string missing = MissingDatabaseMessage(FDataFolder); !missing.empty()) {
        return {.Message = std::move(missing)};
    }
    Status("Wczytywanie danych źródłowych...");
    // The records wait in a staging file, not in memory, until the import has taken them.
    std::unique_ptr<Dbstorage::TStagingStore> staging;
    // The store is created inside the try block, so a failure to set it up is reported like an
    // unreadable source.
    try {
        staging = std::make_unique<Dbstorage::TStagingStore>();
        staging->LoadArchiveFromFile(source, PredecessorLimits);
    } catch (const std::exception& failure) {
        return {.Message = std::string(LoadingFailed) + failure.what()};
    }
    // The last point where a cancel costs no service stop; later ones come through OnProgress. An
    // unset callback means no cancel.
    if (Aborted && Aborted()) {
        return {.Aborted = true,
                .Notice = true,
                .Message = "Operacja przerwana na żądanie, baza danych nie została zmodyfikowana."};
    }
    return RunWithServiceStopped(
        [&](TInProcessServer& server) {
            // The import keeps this system's currency table: the documents follow it by ISO code.
            Dbstorage::MapCurrenciesByIso(*staging, server.CurrencyIdsByIso());
            // The currency ids must be mapped before this step, since the import reads the records
            // from the same staging store. A cancelled import throws EAbort, which skips the
            // defragmentation.
            Status("Importowanie rekordów...");
            server.ImportObjectList(TStagingImportList(*staging));
            Status("Defragmentowanie bazy danych...");
            server.Vacuum();
            return std::string("Import danych z programu Lumeo zakończony pomyślnie.");
        },
        ImportConnecting, ImportFailed);
}

TOperationResult TDatabaseOperations::ImportInterestRates(const std::filesystem::path& csv)
{
    if (std::string missing = MissingDatabaseMessage(FDataFolder); !missing.empty()) {
        return {.Message = std::move(missing)};
    }
    std::ifstream file(csv, std::ios::binary);
    std::stringstream rates;
    // Inserting a stream buffer that yields no characters sets the fail bit, so an empty file is
    // refused here with the same message as an unreadable one.
    if (!file || !(rates << file.rdbuf())) {
        return {.Message = "Nie można odczytać pliku " + csv.string() + "."};
    }
    return RunWithServiceStopped(
        [&](TInProcessServer& server) {
            Status("Importowanie stawek odsetek ustawowych...");
            server.ImportCsvTable(InterestRateType, rates);
            return std::string("Operacja importu tabeli stawek odsetek ustawowych zakończona pomyślnie.");
        },
        ImportConnecting, "");
}

// Has no source to read beforehand, so the missing database is the only refusal before the service
// is stopped. With an empty prefix, a failure shows the exception's text alone.
TOperationResult TDatabaseOperations::RestoreDefaultInterestRates()
{
    if (std::string missing = MissingDatabaseMessage(FDataFolder); !missing.empty()) {
        return {.Message = std::move(missing)};
    }
    return RunWithServiceStopped(
        [&](TInProcessServer& server) {
            Status("Przywracanie domyślnej tabeli stawek odsetek ustawowych...");
            server.RestoreDefaultInterestRates();
            return std::string(
                "Operacja przywracania domyślnej tabeli stawek odsetek ustawowych zakończona pomyślnie.");
        },
        ImportConnecting, "");
}

} // namespace Kvmanager
