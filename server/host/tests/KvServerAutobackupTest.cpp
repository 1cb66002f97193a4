// kvserver's automatic backups: a due backup writes an archive of the business database that a new
// database restores, and saving the schedule keeps what the administrator wrote in kvserver.ini.
#include "server/framework/db/DbValueConversions.h"
#include "server/framework/sessions/ServerClock.h"
#include "server/host/KvServer.h"
#include "shared/foundation/dates/DateTimeCore.h"
#include "testsupport/server/ServerTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace ServerTest;

// The time stands still until a test assigns Seconds, so a backup becomes due at a moment the test
// picks and no test waits for real time to pass.
class TTestClock : public Velmoserver::TServerClock
{
public:
    std::int64_t Now() const override { return Seconds; }
    std::int64_t Seconds = 0;
};

// A moment in January 2024, in Unix seconds: LocalSeconds(8, 16, 0, 20) is 16:00:20 on the 8th.
// Day and time must exist in the calendar, since both optional results are dereferenced unchecked.
std::int64_t LocalSeconds(int day, int hour, int minute, int second = 0)
{
    return Velmoserver::DateTimeToUnixSeconds(*Velmocommons::TryEncodeDate(2024, 1, day) +
                                              *Velmocommons::TryEncodeTime(hour, minute, second));
}

// The settings and comments of an administrator, and a schedule of one backup a day at 16:00.
constexpr const char* EditedSettings = "; kvserver settings of the office\r\n"
                                       "[HTTPSERVER]\r\n"
                                       "Port=0\r\n"
                                       "; asked by the accountant\r\n"
                                       "FutureKey=keep me\r\n"
                                       "\r\n"
                                       "[AUTOBACKUP]\r\n"
                                       "; every day, also at weekends\r\n"
                                       "DaysOfWeek=127\r\n"
                                       "Count=1\r\n"
                                       "Active1=1\r\n"
                                       "Hours1=16\r\n"
                                       "Minutes1=0\r\n"
                                       "\r\n"
                                       "[OFFICE]\r\n"
                                       "Printer = room 2 \r\n";

// Runs one or more servers inside the test process, each with a folder of its own. Folders and
// servers are numbered by the order of the Start calls, from 0.
class KvServerAutobackup : public testing::Test
{
protected:
    void TearDown() override
    {
        // The servers go first, because their database, settings and logs lie in the folders
        // removed next.
        for (std::unique_ptr<Velmoserver::TKvServer>& server : FServers) {
            server.reset();
        }
        for (const std::filesystem::path& folder : FFolders) {
            std::filesystem::remove_all(folder);
        }
    }

    // The folder's name is made of the kind and the test's name.
    Velmoserver::TKvServer& Start(const std::string& kind, const std::string& settings)
    {
        // Recorded before the server is made, so TearDown removes the folder even when a later
        // step throws. Two servers of one test need different kinds, or they would share a folder.
        const std::filesystem::path folder = FFolders.emplace_back(TestSupport::FreshTestFolder(kind));
        WriteFile(folder / "kvserver.ini", settings);
        auto& server = *FServers.emplace_back(std::make_unique<Velmoserver::TKvServer>());
        // The clock has to be in place before the server starts: the first NextFire1 is worked out
        // during Start, and a test expects it on the clock's day.
        server.SetClock(FClock);
        server.SetDataDirectory(folder);
        server.SetConfigurationPath(folder / "kvserver.ini");
        server.SetDatabasePath((folder / "kv.dat").string());
        server.SetListenAddress("127.0.0.1");
        server.Initialize(true);
        server.SetActive(true);
        return server;
    }

    // Throws std::out_of_range when fewer than n + 1 servers were started.
    std::filesystem::path Folder(std::size_t n) const { return FFolders.at(n); }
    std::filesystem::path Database(std::size_t n) const { return Folder(n) / "kv.dat"; }

    // Looks at the first server's folder only.
    std::vector<std::filesystem::path> Backups() const
    {
        std::vector<std::filesystem::path> files;
        // With an error code the iterator of a folder that does not exist is simply at its end, so
        // the result is empty before the first backup instead of an exception.
        std::error_code missing;
        for (const auto& entry : std::filesystem::directory_iterator(Folder(0) / "Autobackup", missing)) {
            files.push_back(entry.path());
        }
        return files;
    }

    // Tests change Seconds after Start and expect the next Tick to notice. Declared before
    // FServers, it is also destroyed after them.
    TTestClock FClock;
    std::vector<std::filesystem::path> FFolders;
    // Held by pointer, so the reference Start returned stays valid when a second server makes the
    // vector grow.
    std::vector<std::unique_ptr<Velmoserver::TKvServer>> FServers;
};

TEST_F(KvServerAutobackup, ADueBackupWritesAnArchiveThatANewDatabaseRestores)
{
    // One minute before the scheduled 16:00, so the first Tick must write nothing.
    FClock.Seconds = LocalSeconds(8, 15, 59);
    Velmoserver::TKvServer& server = Start("kvbackup", EditedSettings);
    ASSERT_NE(server.Scheduler(), nullptr);
    // A rate of a day (a date column: midnight UTC) and a user of the business columns.
    RunSql(Database(0), "INSERT INTO tb_interestrates (first_day, rate) VALUES (1900022400, 0.0555);"
                        "INSERT INTO tb_users (login, password, name, privileges, signature, active) "
                        "VALUES ('clerk', 'x', 'Clerk', 2, 'CLK', 1)");
    server.Scheduler()->Tick();
    EXPECT_TRUE(Backups().empty());

    // Twenty seconds late still counts as due, and the archive's name shows only the minute, 1600.
    FClock.Seconds = LocalSeconds(8, 16, 0, 20);
    server.Scheduler()->Tick();
    const std::vector<std::filesystem::path> backups = Backups();
    // Fatal on failure, as front() of an empty vector is undefined.
    ASSERT_EQ(backups.size(), 1u) << ReadFile(Folder(0) / "Logs" / "service.log");
    EXPECT_EQ(backups.front().filename(), "backup_20240108_1600.bck");
    const std::string log = ReadFile(Folder(0) / "Logs" / "service.log");
    EXPECT_NE(log.find("Scheduled autobackup done successfully."), std::string::npos);

    Velmoserver::TKvServer& fresh = Start("kvrestore", "[HTTPSERVER]\r\nPort=0\r\n");
    fresh.ReadArchiveFromFile(backups.front());
    for (const char* sql : {"SELECT first_day || '|' || rate FROM tb_interestrates ORDER BY id",
                            "SELECT login || '|' || name || '|' || privileges FROM tb_users ORDER BY id",
                            "SELECT custom_version FROM tb_database"}) {
        EXPECT_EQ(QueryRows(Database(1), sql), QueryRows(Database(0), sql)) << sql;
    }
    // Every table holds as many rows as the backed-up one; the sessions and edit locks are not archived.
    for (const std::string& table : QueryRows(Database(0), "SELECT name FROM sqlite_master WHERE type = 'table' "
                                                           "AND name NOT IN ('tb_sessions', 'tb_objects', "
                                                           "'sqlite_sequence')")) {
        const std::string count = "SELECT COUNT(*) FROM " + table;
        EXPECT_EQ(QueryRows(Database(1), count), QueryRows(Database(0), count)) << table;
    }
    // The comparisons above would also pass if both databases lacked the row; this one pins the
    // value itself.
    EXPECT_EQ(QueryRows(Database(1), "SELECT rate FROM tb_interestrates WHERE first_day = 1900022400"),
              std::vector<std::string>{"0.0555"});
}

TEST_F(KvServerAutobackup, SavingTheScheduleKeepsTheAdministratorsLines)
{
    FClock.Seconds = LocalSeconds(8, 15, 0);
    // No Tick follows: starting the server alone already rewrites kvserver.ini.
    Start("kvbackup", EditedSettings);
    const std::string text = ReadFile(Folder(0) / "kvserver.ini");
    // Every line of the administrator's file is still there, in its order.
    std::size_t at = 0;
    for (const char* line : {"; kvserver settings of the office\r\n", "[HTTPSERVER]\r\n", "Port=0\r\n",
                             "; asked by the accountant\r\n", "FutureKey=keep me\r\n", "[AUTOBACKUP]\r\n",
                             "; every day, also at weekends\r\n", "DaysOfWeek=127\r\n", "Count=1\r\n",
                             "Active1=1\r\n", "Hours1=16\r\n", "Minutes1=0\r\n", "[OFFICE]\r\n",
                             "Printer = room 2 \r\n"}) {
        // Searching from the end of the previous match checks the order too. The first line has 35
        // characters with its line end, so if it opens the file, [HTTPSERVER] is sought from
        // offset 35. Added lines in between are allowed.
        const std::size_t found = text.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " in\n" << text;
        at = found + std::string(line).size();
    }
    // The schedule's own key is written, and the settings' missing keys are added.
    EXPECT_NE(text.find("Minutes1=0\r\nNextFire1=2024-01-08 16:00:00\r\n"), std::string::npos) << text;
    // EditedSettings has no such key, so the server must have added it; its value is left open.
    EXPECT_NE(text.find("UseSSL="), std::string::npos) << text;
}

} // namespace
