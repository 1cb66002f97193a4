#pragma once

#include "server/framework/backup/DatabaseStorage.h"
#include "server/framework/db/AccessStampQueue.h"
#include "server/framework/db/CommitGroup.h"
#include "server/framework/db/ConnectionPool.h"
#include "server/framework/db/DatabaseLifecycle.h"
#include "server/framework/db/WriteBatch.h"
#include "server/framework/dispatch/ObjectReplyCache.h"
#include "server/framework/extensions/VelmoServerExtensionsList.h"
#include "server/framework/http/HttpListener.h"
#include "server/framework/http/VelmoServerLog.h"
#include "server/framework/http/VelmoServerSettings.h"
#include "server/framework/scheduling/SchedulerThread.h"
#include "server/framework/scheduling/Schedulers.h"
#include "server/framework/sessions/HeldReplies.h"
#include "server/framework/sessions/LoginThrottle.h"
#include "server/framework/sessions/PasswordCheckSlots.h"
#include "server/framework/sessions/ServerClock.h"
#include "server/framework/sessions/SessionTouch.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

namespace Datacore {
class TBasicDataObject;
} // namespace Datacore

namespace Velmoserver {

class TVelmoServerThread;

// The application server of a process: owns the HTTP(S) listener, the database file (its life is
// TDatabaseLifecycle's), the log and the settings, and turns every request into one request object.
// The business server derives from it and supplies the request objects, the settings, the
// configuration file, the catalogs and the business schema.
//
// Threads: Initialize and SetActive run on the service's thread before and after requests; while
// the listener is active the request threads only read the server's fields and write its log. A
// derived server stops the listener (SetActive(false)) before it is destroyed, as the requests under
// way still call its operations.
class TVelmoServer : public TDatabaseLifecycle
{
public:
    TVelmoServer() = default;
    ~TVelmoServer() override;
    TVelmoServer(const TVelmoServer&) = delete;
    TVelmoServer& operator=(const TVelmoServer&) = delete;

    virtual bool IsActive() const;
    // Starts or stops the listener (nothing when it is so already). Starting needs Initialize and,
    // with TLS on, the certificate and key of the settings; a failure is logged and raised
    // (Velmocommons::Exception) and leaves the listener inactive. Once the listener is up, the
    // configuration file is updated (UpdateConfigurationFile).
    virtual void SetActive(bool active);
    // One request: its request object processes it and is destroyed; nothing escapes.
    virtual void OnCommandGet(const THttpRequestInfo& request, THttpResponseInfo& response);

    // Prepares the server: log (its switch: logEnabled), settings (read, not yet written back),
    // database (created or upgraded, and maintained).
    // Returns at once when done already. Raises on failure; the server then stays uninitialized.
    virtual void Initialize(bool logEnabled);
    bool Initialized() const { return FInitialized; }

    std::int32_t Port() const { return FPort; }
    void SetPort(std::int32_t port) { FPort = port; }
    bool UseTls() const { return FUseTls; }
    void SetUseTls(bool useTls) { FUseTls = useTls; }
    // The listener's address; every interface unless set.
    const std::string& ListenAddress() const { return FListenAddress; }
    void SetListenAddress(std::string address) { FListenAddress = std::move(address); }
    // The port the listener is bound to while active (Port, or the free port taken for port 0).
    int ListeningPort() const;

    const std::string& DatabasePath() const override { return FDatabasePath; }
    void SetDatabasePath(std::string path) { FDatabasePath = std::move(path); }
    const std::filesystem::path& ConfigurationPath() const { return FConfigurationPath; }
    void SetConfigurationPath(std::filesystem::path path) { FConfigurationPath = std::move(path); }
    // The folder that holds "Logs".
    const std::filesystem::path& DataDirectory() const { return FDataDirectory; }
    void SetDataDirectory(std::filesystem::path folder) { FDataDirectory = std::move(folder); }

    std::int32_t SessionPolicy() const { return FSessionPolicy; }
    bool ObjectHistory() const { return FObjectHistory; }
    // The object history's access stamps waiting to be written; written once a second while the
    // listener is active, the rest when it stops.
    TAccessStampQueue& AccessStamps() { return FAccessStamps; }
    // The sessions' last accesses that found another writer at work, written as the access stamps are.
    TSessionTouchQueue& SessionTouches() { return FSessionTouches; }
    // Read-only object loads kept until the next commit.
    TObjectReplyCache& ObjectReplies() { return FObjectReplies; }
    // The clock of session and lock times: the system's unless set, before SetActive, to one that
    // outlives the server.
    const TServerClock& Clock() const { return *FClock; }
    void SetClock(const TServerClock& clock) { FClock = &clock; }

    // The failed logins of each client address and login, which slow down its further logins (times
    // from Clock).
    TLoginThrottle& LoginThrottle() { return FLoginThrottle; }
    // The password checks running at once, below the requests' priority and on no request worker:
    // of stored users' passwords (a few more wait in line, their requests parked), and of logins that
    // name no user against the stand-in hash (as many again, apart; none of them waits for a slot).
    TPasswordCheckSlots& PasswordChecks() { return FPasswordChecks; }
    TPasswordCheckSlots& StandInPasswordChecks() { return FStandInPasswordChecks; }

    // The idle request connections; emptied when the listener stops.
    TConnectionPool& ConnectionPool() { return FConnectionPool; }
    // The request transactions' turns at writing and their shared syncs.
    TCommitGroup& CommitGroup() { return FCommitGroup; }
    // The logins' rows, written a batch at a time.
    TWriteBatch& LoginWrites() { return FLoginWrites; }

    // The extensions of the data folder's "Ext" (the program folder's without a data folder), loaded
    // by Initialize and only read afterwards.
    TVelmoServerExtensionsList& Extensions() { return FExtensions; }
    const TVelmoServerExtensionsList& Extensions() const { return FExtensions; }
    // The first object of the type that an extension makes; null when none does. The data core asks
    // it for type ids its factories do not know once an extension is loaded.
    virtual std::unique_ptr<Datacore::TBasicDataObject> AskExtensions(unsigned typeId, bool flag);

    // Backup archives, restores and bulk imports of the server's database (VelmoServerStorage.cpp):
    // TDatabaseStorage's, with the progress events below; each raises when the server is not
    // initialized.
    virtual void WriteArchive(std::ostream& stream, bool compress);
    virtual void WriteArchiveToFile(const std::filesystem::path& path, bool compress);
    virtual void ReadArchive(std::istream& stream);
    virtual void ReadArchiveFromFile(const std::filesystem::path& path);
    virtual void ImportObjectList(const TBulkImportStorage& storage);
    virtual void ImportCsvTable(std::uint32_t typeId, std::istream& stream);
    // The edit locks, the sessions, the business server's choice and the tables extensions claim.
    bool IsTableSkippedInArchive(std::uint32_t tableId) const override;

    // Automatic backups (VelmoServerAutobackup.cpp). Initialize loads the schedule from section
    // "AUTOBACKUP" of the configuration file and writes it back; while the listener is active one
    // thread ticks the scheduler every 20 seconds, and the backups run on it.
    // nullptr when the server makes no automatic backups.
    Schedulers::TScheduler* Scheduler() const { return FScheduler.get(); }
    // Writes a compressed archive under the first free name; logs the outcome and raises nothing.
    virtual bool RunScheduledAutobackup();
    // A failure is logged as a warning.
    virtual void SaveAutobackupSchedule();
    virtual void OnScheduleChanged();
    // "Autobackup" of the data folder (created owner-only), then "backup_", the local time as
    // "YYYYmmdd_hhnn", " (index)" for an index of 1 and above, and ".bck".
    virtual std::filesystem::path GetAutobackupFileName(int index);

    // (sender, done, total, abort): setting abort stops the operation.
    using TProgressEvent = std::function<void(TVelmoServer*, std::uint64_t, std::uint64_t, bool&)>;
    // After each object imported (sender: the server), row archived (no sender) and row restored
    // (the server).
    TProgressEvent OnImportProgress;
    TProgressEvent OnArchiveProgress;
    TProgressEvent OnRestoreProgress;

    // nullptr before Initialize.
    TVelmoServerLog* Log() const { return FLog.get(); }
    const TVelmoServerSettings* Settings() const { return FSettings.get(); }

protected:
    virtual void CreateLog();
    // The business server's settings object, stored in FSettings.
    virtual void CreateSettings() = 0;
    // Reads the settings from the configuration file and copies the port and the TLS switch.
    virtual void LoadConfiguration() = 0;
    virtual void UpdateConfigurationFile() = 0;
    // A new request object of the business server.
    virtual std::unique_ptr<TVelmoServerThread> CreateRequestObject() = 0;

    [[noreturn]] virtual void RaiseNotInitialized();
    // The automatic-backup scheduler, stored in FScheduler; none here.
    virtual void CreateScheduler();

    void LogNotice(std::string_view text) override;
    void LogWarning(std::string_view text, std::string_view message) override;
    void LogError(std::string_view text, std::string_view message) override;

    std::unique_ptr<TVelmoServerSettings> FSettings;
    std::int32_t FPort = 8080;
    bool FUseTls = false;
    std::int32_t FSessionPolicy = 1;
    bool FObjectHistory = false;
    std::unique_ptr<Schedulers::TScheduler> FScheduler;

private:
    // The automatic backups' part of Initialize and SetActive.
    void PrepareScheduler();
    void LoadAutobackupSchedule();
    void StartAutobackups();
    void StopAutobackups();
    // The clock's time as a local date-time.
    Velmocommons::TDateTime LocalNow() const;
    // The storage of the database, its progress reported through the server's events.
    TDatabaseStorage Storage();

    void StartListener();
    // A request that waits for a password check's slot: parked on the listener and put in the slots'
    // line, to be resumed on a check thread; its reply is answered then, or held back as it asks
    // (ReplyHold).
    void WaitForCheckSlot(std::unique_ptr<TVelmoServerThread> thread, THttpResponseInfo& response);
    // Each batch in one transaction on a connection of its own (VelmoServerStamps.cpp); a failure is
    // logged as a warning.
    bool WriteAccessStamps(const std::vector<TAccessStamp>& stamps);
    bool WriteSessionTouches(const std::vector<TSessionTouch>& touches);
    // The settings' TLS file, relative paths taken from the configuration file's folder.
    std::filesystem::path TlsFile(const std::string& path) const;

    bool FInitialized = false;
    std::string FListenAddress = "0.0.0.0";
    std::string FDatabasePath;
    std::filesystem::path FConfigurationPath;
    std::filesystem::path FDataDirectory;
    std::unique_ptr<TVelmoServerLog> FLog;
    std::unique_ptr<THttpListener> FListener;
    // Open while the listener is: keeps the write-ahead log in place between requests, which would
    // otherwise checkpoint and delete it whenever the last request connection closes.
    std::unique_ptr<TSqliteConnection> FKeeper;
    const TServerClock* FClock = &SystemClock();
    TConnectionPool FConnectionPool;
    TCommitGroup FCommitGroup;
    TWriteBatch FLoginWrites;
    TLoginThrottle FLoginThrottle;
    // Before the checks, whose threads hand it replies.
    THeldReplies FHeldReplies;
    TPasswordCheckSlots FPasswordChecks;
    TPasswordCheckSlots FStandInPasswordChecks{0, 0};
    TVelmoServerExtensionsList FExtensions{*this};
    // Whether the data core's fallback creator is this server's AskExtensions.
    bool FAsksExtensions = false;
    // Ticks the scheduler while the listener is active.
    std::unique_ptr<Schedulers::TSchedulerThread> FSchedulerThread;
    TAccessStampQueue FAccessStamps;
    TSessionTouchQueue FSessionTouches;
    TObjectReplyCache FObjectReplies;
};

} // namespace Velmoserver
