#pragma once

// A server over the storage tests' database (testsupport/storage/StorageTestSupport.h): its business
// schema of three numbered steps and its data objects, with a clock the test sets and, when asked, the
// automatic backups.

#include "server/framework/dispatch/VelmoServer.h"
#include "server/framework/dispatch/VelmoServerThread.h"
#include "server/framework/scheduling/GxAutoBackupScheduler.h"
#include "testsupport/storage/StorageTestSupport.h"

#include <memory>
#include <string>

namespace ArchiveTest {

class TArchiveTestThread : public TVelmoServerThread
{
protected:
    std::string GetCustomErrorText(int, int) override { return {}; }
    void ExtendedAction() override { ReplyNull(); }
    void RegisterBusinessSqlFunctions(sqlite3*) override {}
};

// A clock that stands where the test puts it.
class TTestClock : public TServerClock
{
public:
    std::int64_t Now() const override { return Seconds; }
    std::int64_t Seconds = 0;
};

class TTestServer : public TTestSchema<TVelmoServer>
{
public:
    explicit TTestServer(std::string newest = "T3") : TTestSchema(std::move(newest)) {}
    ~TTestServer() override { SetActive(false); }

    bool MakesAutobackups = false;

protected:
    void CreateSettings() override { FSettings = std::make_unique<TVelmoServerSettings>(); }
    void LoadConfiguration() override
    {
        FSettings->LoadFromFile(ConfigurationPath());
        FPort = FSettings->Port;
    }
    void UpdateConfigurationFile() override { FSettings->SaveToFile(ConfigurationPath()); }
    std::unique_ptr<TVelmoServerThread> CreateRequestObject() override
    {
        return std::make_unique<TArchiveTestThread>();
    }
    void CreateScheduler() override
    {
        if (MakesAutobackups) {
            FScheduler = std::make_unique<Schedulers::TGxAutobackupScheduler>();
        }
    }
};

// A fresh data folder per test, removed afterwards, for servers.
class ArchiveFixture : public StorageFixture
{
protected:
    // An initialized server on a database of its own in the folder (database name, business
    // schema up to newest).
    std::unique_ptr<TTestServer> MakeServer(const std::string& database = "kv.dat",
                                            const std::string& newest = "T3")
    {
        auto server = std::make_unique<TTestServer>(newest);
        server->SetDataDirectory(FFolder);
        server->SetConfigurationPath(FFolder / "kvserver.ini");
        server->SetDatabasePath((FFolder / database).string());
        server->Initialize(true);
        return server;
    }
};

} // namespace ArchiveTest
