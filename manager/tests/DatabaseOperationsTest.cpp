// Backup and restore of a real kvserver's data folder: backup while it runs, restore with it stopped
// and started again (the archive's data then answers a login), and the failures that must leave the
// database and the service as they were.
#include "ManagerTestFolder.h"

#include "manager/DatabaseOperations.h"
#include "manager/PidFileServiceController.h"
#include "shared/foundation/application/VersionSign.h"
#include "shared/protocol/Actions.h"
#include "testsupport/server/ProtocolForm.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <sqlite3.h>

#include <sstream>
#include <vector>

namespace {

using namespace ManagerTest;
using namespace Kvmanager;
using namespace std::chrono_literals;

// Fixture whose tests share only helpers: each test gets its own folder and its own count of
// starts. The service log keeps the lines of earlier starts, so a test finds the current server's
// port by asking for the line of the latest start it expects.
class DatabaseOperations : public ManagerFolder
{
protected:
    // Whether the administrator logs in with the password to the server on the port.
    static bool LogsIn(int port, const std::string& password)
    {
        httplib::Client client("127.0.0.1", port);
        const std::string form = TestSupport::ActionForm(Protocol::ActionLogin) +
                                 "&login=admin&clientver=" + std::string(Velmocommons::CurrentVersionSign) +
                                 "&password=" + password;
        // A failed connection and a refused login both give false, so a false answer means a wrong
        // password only when the server is known to be up.
        const httplib::Result reply = client.Post("/", form, "application/x-www-form-urlencoded");
        return reply && reply->body.find("sessionid=") != std::string::npos;
    }

    // A server started on a fresh database whose administrator has the password; its port.
    int StartFresh(TPidFileServiceController& service, const std::string& password)
    {
        // The ini comes before the start because its password is given to the administrator of a
        // database that the server creates. A kv.dat left in the folder has to be removed first.
        WriteServerIni(password);
        service.Start();
        // The count is raised before the wait. On a second start it asks for the second line in
        // the log, so the line of the first start, with its old port, cannot satisfy it.
        return WaitUntilUp(++FStarts);
    }

    // The stored hash of the administrator's password; empty without one.
    std::string AdministratorsPassword() const
    {
        sqlite3* connection = nullptr;
        std::string text;
        // SQLite can hand out a connection even when opening fails, so the close below runs on
        // both paths; closing a null connection does nothing.
        if (sqlite3_open((Data() / "kv.dat").c_str(), &connection) == SQLITE_OK) {
            sqlite3_stmt* statement = nullptr;
            if (sqlite3_prepare_v2(connection, "SELECT password FROM tb_users WHERE login = 'admin'", -1,
                                   &statement, nullptr) == SQLITE_OK &&
                sqlite3_step(statement) == SQLITE_ROW) {
                // The text belongs to the statement and is gone once that is finalized, so it is
                // copied here.
                text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            }
            // Finalizing comes before closing, since sqlite3_close refuses a connection that still
            // has statements. A statement that was not prepared is null, which is accepted.
            sqlite3_finalize(statement);
        }
        sqlite3_close(connection);
        return text;
    }

    // Starts expected in the log so far, including those that a restore makes itself. A start left
    // out of the count would make the next wait return the port of an earlier server.
    std::size_t FStarts = 0;
};

TEST_F(DatabaseOperations, BackupWhileRunningRestoreStopsAndStartsTheServiceAgain)
{
    TPidFileServiceController service(KVSERVER_PATH, Data());
    const int first = StartFresh(service, "first1");
    ASSERT_NE(first, 0);
    ASSERT_TRUE(LogsIn(first, "first1"));

    TDatabaseOperations operations(Data(), &service);
    std::vector<int> percents;
    // Returning false lets the operation go on; true aborts it.
    operations.OnProgress = [&](std::uint64_t done, std::uint64_t total) {
        percents.push_back(static_cast<int>(done * 100 / total));
        return false;
    };
    const TOperationResult backup = operations.Backup(FFolder / "backup.bck");
    EXPECT_TRUE(backup.Succeeded) << backup.Message;
    EXPECT_EQ(backup.Message, "Archiwum bazy danych zostało pomyślnie utworzone.");
    EXPECT_TRUE(std::filesystem::is_regular_file(FFolder / "backup.bck"));
    EXPECT_EQ(service.GetState(), ServiceRunning);
    EXPECT_FALSE(percents.empty());

    // Another database, another password; the archive brings the first one back.
    service.Stop();
    // The server has to be gone before its file is removed, as a running process could go on using
    // the deleted file.
    ASSERT_TRUE(service.WaitForState(ServiceStopped, 30s));
    std::filesystem::remove(Data() / "kv.dat");
    const int second = StartFresh(service, "second2");
    ASSERT_NE(second, 0);
    ASSERT_TRUE(LogsIn(second, "second2"));

    std::vector<std::string> statuses;
    // Attached only now, so the list holds the steps of the restore and none of the backup.
    // Comparing the whole list also fixes their order: the service stops before the database is
    // opened and starts last.
    operations.OnStatus = [&](const std::string& status) { statuses.push_back(status); };
    const TOperationResult restore = operations.Restore(FFolder / "backup.bck");
    EXPECT_TRUE(restore.Succeeded) << restore.Message;
    EXPECT_EQ(restore.Message, "Baza danych została pomyślnie przywrócona.");
    EXPECT_EQ(restore.ServiceProblem, "");
    // The state the restore found before it stopped the service; a service found running is
    // started again.
    EXPECT_EQ(operations.ServiceStateBefore(), ServiceRunning);
    EXPECT_EQ(statuses,
              (std::vector<std::string>{"Zatrzymywanie usługi...", "Podłączanie do bazy danych...",
                                        "Przywracanie bazy danych...", "Ponowne uruchamianie usługi..."}));
    // The third start, made by the restore itself after the two from StartFresh.
    const int restarted = WaitUntilUp(++FStarts);
    ASSERT_NE(restarted, 0);
    EXPECT_EQ(service.GetState(), ServiceRunning);
    // The ini still names second2, so a login with first1 shows that the password came from the
    // archive's database and not from the ini.
    EXPECT_TRUE(LogsIn(restarted, "first1"));
    EXPECT_FALSE(LogsIn(restarted, "second2"));

    // A damaged archive: refused, the database as it was, the service back.
    std::string bytes = ReadText(FFolder / "backup.bck");
    // A zip file keeps its directory at the end, so the first half alone cannot be read as an
    // archive.
    bytes.resize(bytes.size() / 2);
    WriteText(FFolder / "damaged.bck", bytes);
    const TOperationResult damaged = operations.Restore(FFolder / "damaged.bck");
    EXPECT_FALSE(damaged.Succeeded);
    EXPECT_EQ(damaged.Message, "Nieprawidłowe archiwum.");
    EXPECT_EQ(damaged.ServiceProblem, "");
    // A fourth start is expected although the restore was refused: the service is stopped before
    // the archive is found damaged and has to come back all the same.
    const int again = WaitUntilUp(++FStarts);
    ASSERT_NE(again, 0);
    EXPECT_TRUE(LogsIn(again, "first1"));

    // The server is stopped before TearDown deletes the folder it works in.
    service.Stop();
    EXPECT_TRUE(service.WaitForState(ServiceStopped, 30s));
}

TEST_F(DatabaseOperations, AnAbortedBackupWritesNoFile)
{
    TPidFileServiceController service(KVSERVER_PATH, Data());
    ASSERT_NE(StartFresh(service, "first1"), 0);
    service.Stop();
    ASSERT_TRUE(service.WaitForState(ServiceStopped, 30s));

    TDatabaseOperations operations(Data(), &service);
    int calls = 0;
    // The first call returns false and the second true. That calls is still 2 at the end shows
    // that progress is not reported again after the abort.
    operations.OnProgress = [&](std::uint64_t, std::uint64_t) { return ++calls == 2; };
    const TOperationResult result = operations.Backup(FFolder / "aborted.bck");
    EXPECT_TRUE(result.Aborted);
    EXPECT_EQ(result.Message, "Operacja przerwana.");
    EXPECT_EQ(calls, 2);
    // Lists the test folder. The data folder as its single entry means that neither the archive
    // nor a partly written file under another name was left behind.
    EXPECT_EQ(std::vector<std::filesystem::path>(std::filesystem::directory_iterator(FFolder),
                                                 std::filesystem::directory_iterator()),
              std::vector<std::filesystem::path>{Data()});
    EXPECT_EQ(service.GetState(), ServiceStopped);
}

TEST_F(DatabaseOperations, ArchivesGoToAndComeFromStreams)
{
    TPidFileServiceController service(KVSERVER_PATH, Data());
    ASSERT_NE(StartFresh(service, "first1"), 0);
    service.Stop();
    ASSERT_TRUE(service.WaitForState(ServiceStopped, 30s));
    const std::string before = AdministratorsPassword();

    TDatabaseOperations operations(Data(), &service);
    std::ostringstream archive;
    const TOperationResult written = operations.BackupToStream(archive);
    EXPECT_TRUE(written.Succeeded) << written.Message;
    // Zip files begin with the letters PK.
    EXPECT_TRUE(archive.str().starts_with("PK")) << "a zip file";

    std::istringstream damaged(archive.str().substr(0, archive.str().size() / 2));
    EXPECT_EQ(operations.RestoreFromStream(damaged).Message, "Nieprawidłowe archiwum.");
    EXPECT_EQ(AdministratorsPassword(), before);
    // The helper gives an empty text when it cannot read the password, and two empty texts would
    // be equal too, so the comparison above counts only together with this check.
    EXPECT_NE(before, "");

    std::istringstream whole(archive.str());
    const TOperationResult restored = operations.RestoreFromStream(whole);
    EXPECT_TRUE(restored.Succeeded) << restored.Message;
    // Stopped before, so not started afterwards.
    EXPECT_EQ(operations.ServiceStateBefore(), ServiceStopped);
    EXPECT_EQ(service.GetState(), ServiceStopped);
}

// A service that reports itself running and, asked to stop, stays stopping.
class TServiceThatWillNotStop : public TServiceController
{
public:
    std::string Subject() const override { return "usługa testowa"; }
    bool IsInstalled() override { return true; }
    // Once asked to stop it never reaches the stopped state, so a wait for that state ends only by
    // its time limit.
    int GetState() override { return FStopAsked ? ServiceStopping : ServiceRunning; }
    void Start() override { ++Starts; }
    void Stop() override { FStopAsked = true; }
    int Starts = 0;

private:
    bool FStopAsked = false;
};

TEST_F(DatabaseOperations, AServiceThatWillNotStopLeavesTheDatabaseUntouched)
{
    TPidFileServiceController server(KVSERVER_PATH, Data());
    ASSERT_NE(StartFresh(server, "first1"), 0);
    TDatabaseOperations backup(Data(), &server);
    ASSERT_TRUE(backup.Backup(FFolder / "backup.bck").Succeeded);
    server.Stop();
    ASSERT_TRUE(server.WaitForState(ServiceStopped, 30s));
    // The file is compared byte for byte, which works because the real server is stopped and no
    // longer writes to it.
    const std::string before = ReadText(Data() / "kv.dat");

    TServiceThatWillNotStop service;
    // The third argument limits the wait for the service, so the test gives up after 300 ms.
    TDatabaseOperations operations(Data(), &service, 300ms);
    bool opened = false;
    // The comma expression records the call and returns false, so the callback itself never aborts
    // the restore.
    operations.OnProgress = [&](std::uint64_t, std::uint64_t) { return opened = true, false; };
    const TOperationResult result = operations.Restore(FFolder / "backup.bck");
    EXPECT_FALSE(result.Succeeded);
    EXPECT_EQ(result.Message, "Usługa serwera nie zatrzymała się w wyznaczonym czasie. Przywracanie zostało "
                              "zaniechane, baza danych nie uległa modyfikacji.");
    EXPECT_FALSE(opened);
    // A service that did not stop must not be started either.
    EXPECT_EQ(service.Starts, 0);
    EXPECT_EQ(ReadText(Data() / "kv.dat"), before);
}

// A running service that stops when asked and then does not come back: its start fails, or it
// stays stopped.
class TServiceThatWillNotComeBack : public TServiceController
{
public:
    explicit TServiceThatWillNotComeBack(bool startFails) : FStartFails(startFails) {}
    std::string Subject() const override { return "usługa testowa"; }
    bool IsInstalled() override { return true; }
    // Start does not clear FStopped, so after a stop the state remains stopped even when Start
    // returns without an error.
    int GetState() override { return FStopped ? ServiceStopped : ServiceRunning; }
    void Start() override
    {
        if (FStartFails) {
            // This text is expected again at the end of the reported problem.
            throw EServiceError("Job for kvserver.service failed.");
        }
    }
    void Stop() override { FStopped = true; }

private:
    bool FStartFails;
    bool FStopped = false;
};

TEST_F(DatabaseOperations, AServiceThatDoesNotComeBackIsReported)
{
    TPidFileServiceController server(KVSERVER_PATH, Data());
    ASSERT_NE(StartFresh(server, "first1"), 0);
    TDatabaseOperations backup(Data(), &server);
    ASSERT_TRUE(backup.Backup(FFolder / "backup.bck").Succeeded);
    server.Stop();
    ASSERT_TRUE(server.WaitForState(ServiceStopped, 30s));

    const struct
    {
        bool startFails;
        const char* problem;
    } cases[] = {
        {true, "Usługa serwera nie została ponownie uruchomiona: Job for kvserver.service failed."},
        {false, "Usługa serwera nie uruchomiła się ponownie w wyznaczonym czasie."},
    };
    for (const auto& c : cases) {
        TServiceThatWillNotComeBack service(c.startFails);
        // The short limit applies here to the wait for the service to run again, which the second
        // case uses up.
        TDatabaseOperations operations(Data(), &service, 300ms);
        const TOperationResult result = operations.Restore(FFolder / "backup.bck");
        // The data has been restored by then, so the result stays a success and the service's
        // trouble is reported apart from it.
        EXPECT_TRUE(result.Succeeded) << result.Message;
        EXPECT_EQ(result.ServiceProblem, c.problem);
    }
}

TEST_F(DatabaseOperations, AFolderWithoutADatabaseIsRefused)
{
    // Only the ini is written and no server is started, so the folder has no kv.dat.
    WriteServerIni("first1");
    TDatabaseOperations operations(Data(), nullptr);
    const TOperationResult backup = operations.Backup(FFolder / "empty.bck");
    // The archive does not exist either, yet the missing database is what gets reported.
    const TOperationResult restore = operations.Restore(FFolder / "empty.bck");
    for (const TOperationResult& result : {backup, restore}) {
        EXPECT_FALSE(result.Succeeded);
        EXPECT_EQ(result.Message, "W folderze danych " + Data().string() +
                                      " nie ma bazy danych (kv.dat). Operacji nie wykonano.");
    }
    EXPECT_FALSE(std::filesystem::exists(FFolder / "empty.bck"));
    // SQLite by default creates a missing database file when it is used, so this shows that the
    // refusal left no new, empty database.
    EXPECT_FALSE(std::filesystem::exists(Data() / "kv.dat"));
}

} // namespace
