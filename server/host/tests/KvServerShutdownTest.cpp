// How kvserver ends: a stop while another program holds the database's write lock, and what a
// backup killed on the way leaves behind.
#include "server/host/KvServer.h"
#include "testsupport/files/WaitUntil.h"

#include "KvServerClient.h"
#include "KvServerRun.h"

#include <gtest/gtest.h>

using namespace KvServerTest;

namespace {

class KvServerShutdown : public KvServerRun
{
protected:
    // Starts the program and waits for its own "Server up" line (earlier starts wrote theirs).
    int StartUp()
    {
        const std::string log = ServiceLog();
        std::size_t ups = 1;
        for (std::size_t at = 0; (at = log.find("Server up on port", at)) != std::string::npos; ++at) {
            ++ups;
        }
        Start();
        const std::optional<int> port = WaitUntilUp(ups);
        EXPECT_TRUE(port) << ServiceLog() << StandardError();
        return port.value_or(0);
    }

    // SIGTERM, then the exit code; waits longer than a stop that meets a held lock takes.
    int StopSlowly()
    {
        ::kill(FPid, SIGTERM);
        int code = -1;
        for (int i = 0; i < 4 && FPid > 0; ++i) {
            code = WaitForExit();
        }
        return code;
    }
};

} // namespace

// Before, a stop whose last write of access times failed ended in SIGSEGV: the log was gone first.
TEST_F(KvServerShutdown, AStopWhileAnotherProgramHoldsTheWriteLockExitsCleanlyWithAWarning)
{
    const int port = StartUp();
    ASSERT_NE(port, 0);
    PassFirstPasswordChange();
    const std::string session = SessionOf(LogIn(port, "admin", "admin"));
    ASSERT_FALSE(session.empty());
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(Database().c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    // A read-only load records its access, to be written at the next flush, which must wait.
    const std::string load = "action=6&objecttype=1&mode=0&id=1&sessionid=" + session;
    EXPECT_TRUE(Ask(port, load).Body.starts_with("<?xml"));
    EXPECT_EQ(StopSlowly(), 0) << StandardError();
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    const std::string log = LastStartLog();
    EXPECT_NE(log.find("[warning] Access times of the object history are left unwritten at shutdown"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("has been shut down."), std::string::npos);
}

namespace {

// The stage files of backups in the folder.
std::vector<std::string> Stages(const std::filesystem::path& folder)
{
    std::vector<std::string> stages;
    std::error_code missing;
    for (const auto& entry : std::filesystem::directory_iterator(folder, missing)) {
        if (entry.path().filename().string().starts_with(".kvstage-")) {
            stages.push_back(entry.path().filename().string());
        }
    }
    return stages;
}

// A process that backs the database of the data folder up into the folder again and again, killed
// (SIGKILL) while a stage of its backup lies there; false when it never left one within 20 s.
bool KillABackupOnItsWay(const std::filesystem::path& data, const std::filesystem::path& folder)
{
    const pid_t child = ::fork();
    if (child == 0) {
        Velmoserver::TKvServer server;
        server.SetDataDirectory(data);
        server.SetConfigurationPath(data / "kvserver.ini");
        server.SetDatabasePath((data / "kv.dat").string());
        server.Initialize(true);
        for (;;) {
            server.WriteArchiveToFile(folder / "backup.bck", true);
        }
    }
    const bool seen = TestSupport::WaitUntil([&folder] { return !Stages(folder).empty(); }, 20s, 1ms);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    return seen && !Stages(folder).empty();
}

} // namespace

// Before, killed backups left partial plain copies of the database of 130-176 MB behind for good.
TEST_F(KvServerShutdown, WhatAKilledBackupLeftIsSweptByTheNextStartOrBackup)
{
    MakeDatabase();
    struct Case
    {
        const char* name;
        std::filesystem::path folder;
        bool byStart; // else by the next backup into the folder
    };
    const Case cases[] = {
        {"the automatic backups' folder", Data() / "Autobackup", true},
        {"a folder of the administrator's choice", FRoot / "elsewhere", false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        std::filesystem::create_directories(test.folder);
        ASSERT_TRUE(KillABackupOnItsWay(Data(), test.folder)) << "no stage was ever seen";
        if (test.byStart) {
            ASSERT_NE(StartUp(), 0);
            EXPECT_EQ(Stop(), 0) << LastStartLog() << StandardError();
        } else {
            Velmoserver::TKvServer server;
            server.SetDataDirectory(Data());
            server.SetConfigurationPath(Ini());
            server.SetDatabasePath(Database().string());
            server.Initialize(true);
            server.WriteArchiveToFile(test.folder / "backup.bck", true);
            EXPECT_TRUE(std::filesystem::exists(test.folder / "backup.bck"));
        }
        EXPECT_EQ(Stages(test.folder), std::vector<std::string>{});
    }
}
