#pragma once

#include "manager/ServiceController.h"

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
    // The box to show: information on success, error otherwise; empty when nothing is to be shown.
    std::string Message;
    // Not empty when the service, running before a restore, did not come back afterwards.
    std::string ServiceProblem;
};

// Backup and restore of the data folder's database kv.dat by the server's own database object run in
// this process (its log off, kvserver.ini only read), on the same file that the service opens.
//
// A backup reads the database while the service keeps running. A restore stops a running or paused
// service first and waits, within the limit, until it has stopped; if it does not, the restore is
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

    // A compressed archive written to the file, which appears only when complete.
    TOperationResult Backup(const std::filesystem::path& archive);
    TOperationResult BackupToStream(std::ostream& archive);
    TOperationResult Restore(const std::filesystem::path& archive);
    TOperationResult RestoreFromStream(std::istream& archive);

    // The service state recorded by the last restore before it stopped the service (1 without one).
    int ServiceStateBefore() const { return FServiceStateBefore; }

private:
    template <typename TWrite> TOperationResult RunBackup(TWrite write);
    template <typename TRead> TOperationResult RunRestore(TRead read);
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
