/*
 * Checks automatic backups end to end on a real server with a settable clock. A test writes a
 * schedule into the configuration file, starts the server, moves the clock and ticks the scheduler
 * by hand instead of waiting for the timer thread. Results are read from outside the scheduler:
 * the names in the backup folder, the keys saved in the configuration file and the service log.
 */
#include "shared/foundation/settings/DBSafeIniFiles.h"
#include "testsupport/server/ArchiveTestSupport.h"

#include <set>

using namespace ArchiveTest;

namespace {

// A listening server that makes automatic backups on a clock of the test's.
class AutobackupTest : public ArchiveFixture
{
protected:
    // Writes the configuration and sets the clock before the server is initialized, so that the
    // catch-up at start already sees both. Port 0 lets the system pick a free port.
    void Start(const std::string& schedule, std::int64_t now)
    {
        WriteFile(FFolder / "kvserver.ini", "[HTTPSERVER]\nPort=0\n" + schedule);
        FClock.Seconds = now;
        FServer = std::make_unique<TTestServer>();
        FServer->MakesAutobackups = true;
        FServer->SetClock(FClock);
        FServer->SetDataDirectory(FFolder);
        FServer->SetConfigurationPath(FFolder / "kvserver.ini");
        FServer->SetDatabasePath((FFolder / "kv.dat").string());
        FServer->SetListenAddress("127.0.0.1");
        FServer->Initialize(true);
        FServer->SetActive(true);
    }

    void TearDown() override
    {
        // The server works in the test folder, so it goes before the base class tears down.
        FServer.reset();
        ArchiveFixture::TearDown();
    }

    std::set<std::string> Backups() const
    {
        std::set<std::string> names;
        std::error_code missing;
        // With the error code a missing folder yields an empty set instead of an exception.
        for (const auto& entry : std::filesystem::directory_iterator(FFolder / "Autobackup", missing)) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }

    std::string Schedule(const std::string& key) const
    {
        // Reads the file anew at each call, so it shows what was saved and not what the scheduler
        // holds in memory.
        return Velmocommons::TDBSafeMemIniFile(FFolder / "kvserver.ini")
            .ReadString("AUTOBACKUP", key, "<none>");
    }

    std::string ServiceLog() const { return ReadFile(FFolder / "Logs" / "service.log"); }

    // Declared before the server, so that it outlives the server that reads it.
    TTestClock FClock;
    std::unique_ptr<TTestServer> FServer;
};

TEST_F(AutobackupTest, AFreshConfigurationGetsTheDefaultSchedule)
{
    Start("", Seconds(2024, 1, 8, 9, 0)); // a Monday
    EXPECT_EQ(Schedule("DaysOfWeek"), "31");
    EXPECT_EQ(Schedule("Count"), "1");
    EXPECT_EQ(Schedule("Active1"), "1");
    EXPECT_EQ(Schedule("Hours1"), "16");
    EXPECT_EQ(Schedule("Minutes1"), "0");
    // Set 31 includes Monday and 16:00 is still ahead at 09:00, so the first time falls on the
    // same day.
    EXPECT_EQ(Schedule("NextFire1"), "2024-01-08 16:00:00");
    // Position 0 means that the text present before the start still opens the file unchanged.
    EXPECT_EQ(ReadFile(FFolder / "kvserver.ini").find("[HTTPSERVER]\nPort=0\n"), 0u);
    EXPECT_TRUE(Backups().empty());
}

TEST_F(AutobackupTest, BackupsAreMadeAtTheirTimeAndNamedWithACounterWithinAMinute)
{
    // Both events share 16:00, so that one tick has to make two backups within the same minute.
    Start("[AUTOBACKUP]\nDaysOfWeek=127\nCount=2\nActive1=1\nHours1=16\nMinutes1=0\n"
          "Active2=1\nHours2=16\nMinutes2=0\n",
          Seconds(2024, 1, 8, 15, 59));
    Execute(*FServer, "insert into tb_items (number) values (77)");
    FClock.Seconds = Seconds(2024, 1, 8, 15, 59, 50);
    FServer->Scheduler()->Tick();
    EXPECT_TRUE(Backups().empty());

    FClock.Seconds = Seconds(2024, 1, 8, 16, 0, 15);
    FServer->Scheduler()->Tick();
    // The first event takes the plain name; the second finds it in use and gets the counter. A
    // tick fires both, unlike the catch-up at start.
    EXPECT_EQ(Backups(), (std::set<std::string>{"backup_20240108_1600.bck", "backup_20240108_1600 (1).bck"}));
    EXPECT_EQ(Schedule("NextFire1"), "2024-01-09 16:00:00");
    EXPECT_EQ(Schedule("NextFire2"), "2024-01-09 16:00:00");
    EXPECT_NE(ServiceLog().find("Scheduled autobackup done successfully."), std::string::npos);

    // A backup file is a compressed archive of the database.
    Execute(*FServer, "delete from tb_items");
    // The row was deleted after the backup, so finding 77 again shows that it came from the
    // archive.
    FServer->ReadArchiveFromFile(FFolder / "Autobackup" / "backup_20240108_1600 (1).bck");
    EXPECT_EQ(Query(*FServer, "SELECT number FROM tb_items"), "77");
}

TEST_F(AutobackupTest, TimesMissedWhileDownAreMadeUpByOneBackupAtStart)
{
    Start("[AUTOBACKUP]\nDaysOfWeek=127\nCount=3\n"
          "NextFire1=2024-01-05 08:00:00\nActive1=1\nHours1=8\nMinutes1=0\n"
          "NextFire2=2024-01-05 10:00:00\nActive2=1\nHours2=10\nMinutes2=0\n"
          "NextFire3=2024-01-05 12:00:00\nActive3=1\nHours3=12\nMinutes3=0\n",
          Seconds(2024, 1, 8, 9, 30));
    // Three times were missed but one file appears: the first event fired and the other two were
    // rescheduled.
    EXPECT_EQ(Backups(), (std::set<std::string>{"backup_20240108_0930.bck"}));
    // At 09:30 the time 08:00 has passed and moves to tomorrow, while 10:00 and 12:00 are still
    // ahead today.
    EXPECT_EQ(Schedule("NextFire1"), "2024-01-09 08:00:00");
    EXPECT_EQ(Schedule("NextFire2"), "2024-01-08 10:00:00");
    EXPECT_EQ(Schedule("NextFire3"), "2024-01-08 12:00:00");

    FClock.Seconds = Seconds(2024, 1, 8, 9, 45);
    FServer->Scheduler()->Tick();
    // Nothing is due before 10:00, so the count stays at one.
    EXPECT_EQ(Backups().size(), 1u);
}

TEST_F(AutobackupTest, AFailedBackupIsLoggedAndTriedAgainAtTheNextTick)
{
    Start("[AUTOBACKUP]\nDaysOfWeek=127\nCount=1\nActive1=1\nHours1=16\nMinutes1=0\n",
          Seconds(2024, 1, 8, 12, 0));
    // A file where the backup folder belongs.
    WriteFile(FFolder / "Autobackup", "in the way");
    FClock.Seconds = Seconds(2024, 1, 8, 16, 0, 30);
    FServer->Scheduler()->Tick();
    EXPECT_NE(ServiceLog().find("Unable to do scheduled database autobackup"), std::string::npos);
    // The refused fire raised no change event, so the time in the file is still the one that
    // failed.
    EXPECT_EQ(Schedule("NextFire1"), "2024-01-08 16:00:00");
    EXPECT_TRUE(FServer->Scheduler()->GetEvent(0)->IsDue());

    std::filesystem::remove(FFolder / "Autobackup");
    FClock.Seconds = Seconds(2024, 1, 8, 16, 0, 50);
    FServer->Scheduler()->Tick();
    // The clock is still within 16:00 and the failed try left no file, so the name needs no
    // counter.
    EXPECT_EQ(Backups(), (std::set<std::string>{"backup_20240108_1600.bck"}));
    EXPECT_EQ(Schedule("NextFire1"), "2024-01-09 16:00:00");
}

TEST_F(AutobackupTest, AServerWithoutASchedulerMakesNoBackups)
{
    FServer = MakeServer();
    EXPECT_EQ(FServer->Scheduler(), nullptr);
    // Without a scheduler the configuration file gets no schedule section either.
    EXPECT_FALSE(ReadFile(FFolder / "kvserver.ini").find("AUTOBACKUP") != std::string::npos);
}

} // namespace
