#pragma once

#include "manager/ServiceController.h"
#include "manager/dbstorage/ArchiveFile.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>

namespace Kvmanager {

// What a database operation ended with, for the window to show.
struct TOperationResult
{
    bool Succeeded = false;
    // The user pressed "Anuluj"; nothing was changed.
    bool Aborted = false;
    // The message is information although nothing was done (an abort before anything changed).
    bool Notice = false;
    // The box to show: information on success or notice, error otherwise; empty when nothing is to
    // be shown.
    std::string Message{};
    // Not empty when the service, running before a restore, did not come back afterwards.
    std::string ServiceProblem{};
};

// Backup, restore and imports of the data folder's database kv.dat by the server's own database object run in
// this process (its log off, kvserver.ini only read), on the same file that the service opens.
//
// A backup reads the database while the service keeps running. A restore or an import stops a
// running or paused service first and waits, within the limit, until it has stopped; if it does not, the restore is
// abandoned and the database is not touched. A service that was running is started again afterwards
// and awaited; if it does not come back, ServiceProblem says so. SQLite's side files that this
// process leaves take the database file's owner, so the service can open them.
//
// A data folder without a database is refused by both: opening it would make a new, empty one.
//
// Runs on the caller's thread (the GUI thread, which stays responsive only through OnProgress).
class TDatabaseOperations
{
public:
    static constexpr const char* DatabaseFile = "kv.dat";

    TDatabaseOperations(std::filesystem::path dataFolder, TServiceController* service,
                        std::chrono::milliseconds serviceLimit = std::chrono::seconds(30));

    // (done, total) after each archived or restored row; returning true aborts the operation.
    std::function<bool(std::uint64_t, std::uint64_t)> OnProgress;
    // The step a restore is at ("Zatrzymywanie usługi...", ...).
    std::function<void(const std::string&)> OnStatus;
    // True once the user asked to stop; asked when the predecessor's data have been read.
    std::function<bool()> Aborted;
    // What the predecessor's archive may hold; a larger one is refused before the service stops.
    Dbstorage::TArchiveLimits PredecessorLimits;

    // A compressed archive written to the file, which appears only when complete.
    TOperationResult Backup(const std::filesystem::path& archive);
    TOperationResult BackupToStream(std::ostream& archive);
    TOperationResult Restore(const std::filesystem::path& archive);
    TOperationResult RestoreFromStream(std::istream& archive);
    // Replaces the business data (users and settings stay) by the predecessor's data file or archive,
    // plain or zipped, brought up to the current data model, then defragments the database. The
    // source is read whole before the service is stopped: a file that is no archive stops nothing.
    TOperationResult ImportPredecessorData(const std::filesystem::path& source);
    // The statutory interest rates replaced by the CSV file's, or by the table shipped with the program.
    TOperationResult ImportInterestRates(const std::filesystem::path& csv);
    TOperationResult RestoreDefaultInterestRates();

    // The service state recorded by the last restore before it stopped the service (1 without one).
    int ServiceStateBefore() const { return FServiceStateBefore; }

private:
    template <typename TWrite> TOperationResult RunBackup(TWrite write);
    // Runs the work, which answers its success message, on the in-process server with the service
    // stopped; the status while connecting, and the text a failure's message follows.
    template <typename TWork>
    TOperationResult RunWithServiceStopped(TWork work, const std::string& connecting, const std::string& failedPrefix);
    // False, with the message in result, when the service does not stop within the limit.
    bool StopServiceForOperation(TOperationResult& result);
    void RestartServiceAfterOperation(TOperationResult& result);
    void Status(const std::string& text) const;

    std::filesystem::path FDataFolder;
    TServiceController* FService;
    std::chrono::milliseconds FServiceLimit;
    int FServiceStateBefore = ServiceStopped;
};

} // namespace Kvmanager
