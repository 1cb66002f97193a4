#pragma once

#include "server/framework/ConnectionPool.h"
#include "server/framework/DatabaseLifecycle.h"
#include "server/framework/HttpListener.h"
#include "server/framework/ServerClock.h"
#include "server/framework/VelmoServerExtensionsList.h"
#include "server/framework/VelmoServerLog.h"
#include "server/framework/VelmoServerSettings.h"

#include <cstdint>
#include <filesystem>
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
    // (Velmocommons::Exception) and leaves the listener inactive.
    virtual void SetActive(bool active);
    // One request: its request object processes it and is destroyed; nothing escapes.
    virtual void OnCommandGet(const THttpRequestInfo& request, THttpResponseInfo& response);

    // Prepares the server: log (its switch: logEnabled), settings, configuration file, database
    // (created or upgraded, and maintained).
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
    // The clock of session and lock times: the system's unless set, before SetActive, to one that
    // outlives the server.
    const TServerClock& Clock() const { return *FClock; }
    void SetClock(const TServerClock& clock) { FClock = &clock; }

    // The idle request connections; emptied when the listener stops.
    TConnectionPool& ConnectionPool() { return FConnectionPool; }

    // The extensions of the data folder's "Ext" (the program folder's without a data folder), loaded
    // by Initialize and only read afterwards.
    TVelmoServerExtensionsList& Extensions() { return FExtensions; }
    const TVelmoServerExtensionsList& Extensions() const { return FExtensions; }
    // The first object of the type that an extension makes; null when none does. The data core asks
    // it for type ids its factories do not know once an extension is loaded.
    virtual std::unique_ptr<Datacore::TBasicDataObject> AskExtensions(unsigned typeId, bool flag);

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

    void LogNotice(std::string_view text) override;
    void LogWarning(std::string_view text, std::string_view message) override;
    void LogError(std::string_view text, std::string_view message) override;

    std::unique_ptr<TVelmoServerSettings> FSettings;
    std::int32_t FPort = 8080;
    bool FUseTls = false;
    std::int32_t FSessionPolicy = 1;
    bool FObjectHistory = false;

private:
    void StartListener();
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
    TVelmoServerExtensionsList FExtensions{*this};
    // Whether the data core's fallback creator is this server's AskExtensions.
    bool FAsksExtensions = false;
};

} // namespace Velmoserver
