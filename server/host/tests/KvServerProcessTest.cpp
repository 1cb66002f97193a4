// The kvserver program itself: started with posix_spawn on a data folder, stopped with a signal.
#define CPPHTTPLIB_OPENSSL_SUPPORT 1
#include "server/framework/sessions/PasswordHash.h"
#include "shared/foundation/text/StrUtils.h"
#include "server/host/tests/ServerProcessWaits.h"
#include "testsupport/registers/FakeHttpServer.h"
#include "testsupport/server/FirstAdministrator.h"
#include "testsupport/files/WaitUntil.h"
#include "testsupport/server/ProtocolForm.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

// Runs the real kvserver executable as a child process and judges it from outside: by its exit
// code, its log and standard error, its HTTP replies and the SQLite file it leaves behind. A test
// writes kvserver.ini into a folder of its own, spawns the program, and waits either for the
// "Server up" line, which yields the port for its requests, or for the exit. The fixture holds the
// folder, the process id and the wait status that these steps share. Settings must be written
// before the start, and a running child must be stopped and waited for before the next start,
// because there is room for one process id.
extern char** environ;

namespace {

using namespace std::chrono_literals;

// Long enough for a first start's schema build and a login's hash on a loaded machine; only a hung
// server waits it out.
constexpr std::chrono::milliseconds Deadline = 30s;

// A file that does not exist yet gives an empty string: the stream fails to open and both
// iterators compare equal at once. The log can therefore be polled before the program has created
// it.
std::string ReadProcessFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The lines of a reply body, each ended by CR LF.
std::vector<std::string> ReplyLines(const std::string& body)
{
    std::vector<std::string> lines;
    // Each turn resumes two characters on, past the CR LF just found. Text after the last CR LF is
    // dropped: "a\r\nb" gives just "a", and the "<no response>" of Post gives no lines at all, so
    // the size checks of the tests catch it.
    for (std::size_t start = 0, end; (end = body.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(body.substr(start, end - start));
    }
    return lines;
}

// The program beside this test's executable.
std::filesystem::path KvServerProgramPath()
{
    // Resolved through the running executable's own link, so the result does not depend on the
    // directory the tests are started from.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "kvserver";
}

// Owns one data folder and at most one running child. GoogleTest builds a new object for each
// test, so no process id or status carries over from one test to another.
class KvServerProcess : public testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here makes GoogleTest skip the test body, so nothing is spawned without
        // a program.
        ASSERT_TRUE(std::filesystem::exists(KvServerProgramPath())) << "build the kvserver target first";
        // Process id and test name together keep test programs running side by side out of each
        // other's folders.
        FFolder = std::filesystem::temp_directory_path() /
                  ("kv-process-" + std::to_string(::getpid()) + "-" +
                   testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids are reused, so a folder of the same name may remain from an earlier run; its
        // database or log would spoil a test that counts on a fresh folder.
        std::filesystem::remove_all(FFolder);
        std::filesystem::create_directories(FFolder);
        // Port 0: the system picks a free port, which the log names.
        WriteSettings("");
    }

    void TearDown() override
    {
        // Catches a child that a failed assertion left running. The wait after the kill reaps it
        // and makes sure that it no longer writes into the folder when that is removed.
        if (FPid > 0) {
            ::kill(FPid, SIGKILL);
            ::waitpid(FPid, nullptr, 0);
        }
        std::filesystem::remove_all(FFolder);
    }

    void WriteSettings(const std::string& httpServer) const
    {
        // Replaces the whole file. The given text continues the [HTTPSERVER] section, so
        // "UseSSL=1" belongs to it, while settings of another section must bring their own header.
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before a following start.
        std::ofstream(FFolder / "kvserver.ini") << "[HTTPSERVER]\nPort=0\nListenAddress=127.0.0.1\n"
                                                << httpServer;
    }

    // readyPipe: the writing end of a pipe, handed to the program as descriptor 3 (and closed here).
    void Spawn(const std::vector<std::string>& arguments, int readyPipe = -1)
    {
        // The entries point into program and into the caller's strings, which must both live until
        // posix_spawn has returned. The const_casts only satisfy its signature.
        std::vector<char*> argv;
        const std::string program = KvServerProgramPath().string();
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const std::string& argument : arguments) {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        argv.push_back(nullptr);
        // The program's standard error goes to a file of the folder.
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Truncated at each start, so the file holds the messages of the latest child alone.
        posix_spawn_file_actions_addopen(&actions, 2, (FFolder / "stderr.txt").c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (readyPipe >= 0) {
            // The copy made by dup2 lacks the close-on-exec flag, so descriptor 3 survives into
            // the program while the pipe's own two descriptors, opened with O_CLOEXEC, do not.
            posix_spawn_file_actions_adddup2(&actions, readyPipe, 3);
        }
        const int spawned = ::posix_spawn(&FPid, program.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // The parent must give up its writing end, even after a failed spawn: as long as a writer
        // remains open, the reader never sees the end of the pipe.
        if (readyPipe >= 0) {
            ::close(readyPipe);
        }
        // Checked last, so that a failure still releases the file actions and the pipe end.
        ASSERT_EQ(spawned, 0);
    }

    // Starts the program with --ready-fd 3 and gives what it wrote to the descriptor before closing
    // it (or before the deadline passed).
    std::string StartAndReadReadyLine()
    {
        int ready[2];
        EXPECT_EQ(::pipe2(ready, O_CLOEXEC), 0);
        Spawn({"--data", FFolder.string(), "--ready-fd", "3"}, ready[1]);
        std::string written;
        pollfd readable{ready[0], POLLIN, 0};
        char buffer[64];
        // got starts at 1 just to let the first poll happen. A port line takes two turns: the
        // first read returns its bytes, the second returns 0 once all writing ends are closed,
        // which ends the loop. A read error or a poll without result ends it too. The deadline
        // applies to each poll, not to the whole loop.
        for (ssize_t got = 1; got > 0 && ::poll(&readable, 1, static_cast<int>(Deadline.count())) == 1;) {
            got = ::read(ready[0], buffer, sizeof buffer);
            // A failed read returns -1, which would turn into a huge length when cast to size_t;
            // clamped to 0 it appends nothing.
            written.append(buffer, static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
        }
        ::close(ready[0]);
        return written;
    }

    void Start() { Spawn({"--data", FFolder.string()}); }

    std::string ServiceLog() const { return ReadProcessFile(FFolder / "Logs" / "service.log"); }

    // The port of the last "Server up" line once written; nullopt when the program ended or the
    // deadline passed first.
    std::optional<int> WaitUntilUp(std::size_t ups = 1)
    {
        // The log is read anew on each call of the lambda. It keeps growing over restarts in the
        // same folder, so a second start must wait for ups = 2: with 1, the first start's line
        // would already satisfy it and give an old port.
        return KvServerTest::WaitUntilServerUp(FPid, FStatus, [this] { return ServiceLog(); }, ups, Deadline);
    }

    // The exit code, or -1 when it did not end within the deadline or ended by a signal.
    int WaitForExit() { return KvServerTest::WaitForChildExit(FPid, FStatus, Deadline); }

    // With SIGTERM or SIGINT the result is the program's own exit code; with SIGKILL it is -1, as
    // no exit code exists.
    int Stop(int signal)
    {
        ::kill(FPid, signal);
        return WaitForExit();
    }

    static std::string Post(int port, const std::string& form)
    {
        // A client per call shares no connection or state, which lets several threads post at the
        // same time.
        httplib::Client client("127.0.0.1", port);
        client.set_read_timeout(Deadline);
        const httplib::Result result = client.Post("/", form, "application/x-www-form-urlencoded");
        return result ? result->body : "<no response>";
    }

    // The first column of the first row as text; "<none>" without a row.
    std::string QueryText(const std::string& sql) const
    {
        sqlite3* connection = nullptr;
        std::string text = "<none>";
        if (sqlite3_open((FFolder / "kv.dat").c_str(), &connection) == SQLITE_OK) {
            sqlite3_stmt* statement = nullptr;
            // A single step is enough for INSERT ... RETURNING as well: SQLite makes all changes
            // of the statement before it hands out the first returned row.
            if (sqlite3_prepare_v2(connection, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
                sqlite3_step(statement) == SQLITE_ROW) {
                // Copied before the finalize, since the text belongs to the statement and ends
                // with it.
                text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            }
            sqlite3_finalize(statement);
        }
        // Needed after a failed open too, because sqlite3_open usually hands out a connection even
        // then, to carry the error.
        sqlite3_close(connection);
        return text;
    }

    std::filesystem::path FFolder;
    // 0 until the first spawn, which is how TearDown knows there is nothing to kill.
    pid_t FPid = 0;
    int FStatus = 0;
};

// The complete reply to a plain success: the line "OK", then the MD5 of that text as a line of its
// own. Tests compare whole bodies with it, so extra output fails them as well.
const std::string OkReplyBody = "OK\r\n" + Velmocommons::Md5HexOfAnsi("OK") + "\r\n";

} // namespace

TEST_F(KvServerProcess, StartsOnAFreshFolderStopsOnSigtermAndReopensTheSameDatabase)
{
    Start();
    const std::optional<int> port = WaitUntilUp();
    ASSERT_TRUE(port) << ServiceLog();
    // A logout without a session serves as the smallest request that shows the server answering on
    // the logged port.
    EXPECT_EQ(Post(*port, TestSupport::ActionForm(Protocol::ActionLogout)), OkReplyBody);
    EXPECT_EQ(Stop(SIGTERM), 0);
    EXPECT_EQ(QueryText("SELECT core_version FROM tb_database"), "VELMOSERVER_VERSIGN_100");
    // Leaves a mark in the stopped server's database. Reading it again after the restart shows
    // that the same file was reopened, not made anew.
    EXPECT_EQ(QueryText("INSERT INTO tb_memodicts (dictid, value) VALUES (1, 'kept') RETURNING value"),
              "kept");
    const std::string settings = ReadProcessFile(FFolder / "kvserver.ini");
    // The test itself wrote nothing but [HTTPSERVER], so the other sections must have been added
    // by the program.
    for (const char* section :
         {"[HTTPSERVER]", "[LOGS]", "[REGON]", "[VIES]", "[VATREGISTER]", "[NBP]", "[KSEF]"}) {
        EXPECT_NE(settings.find(section), std::string::npos) << section;
    }
    const std::filesystem::path keyFile = FFolder / "settings.key";
    const std::string key = ReadProcessFile(keyFile);
    // regex_match covers the whole content: exactly 64 upper-case hexadecimal digits and one
    // newline, nothing before or after.
    EXPECT_TRUE(std::regex_match(key, std::regex("[0-9A-F]{64}\n"))) << key;
    EXPECT_EQ(std::filesystem::status(keyFile).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    std::string log = ServiceLog();
    EXPECT_NE(log.find("[notice] Database " + (FFolder / "kv.dat").string() + " created."),
              std::string::npos);
    // The shutdown lines name the configured port, 0 here, and not the one the system picked.
    EXPECT_NE(log.find("[notice] Shutting down server on port 0."), std::string::npos) << log;
    EXPECT_NE(log.find("[notice] Server on port 0 has been shut down."), std::string::npos) << log;

    // Restarted, it finds the database it made and changes nothing; SIGINT stops it the same way.
    Start();
    const std::optional<int> again = WaitUntilUp(2);
    ASSERT_TRUE(again) << ServiceLog();
    EXPECT_EQ(Post(*again, TestSupport::ActionForm(Protocol::ActionLogout)), OkReplyBody);
    EXPECT_EQ(Stop(SIGINT), 0);
    log = ServiceLog();
    // Cuts out the second start, since the first one's "created" line is still in the same log. If
    // the text were missing, substr would throw on npos and fail the test.
    const std::string second = log.substr(log.rfind("Starting server initialization"));
    EXPECT_EQ(second.find("created"), std::string::npos) << second;
    EXPECT_NE(second.find("[notice] Database version found: VELMOSERVER_VERSIGN_100 / KV221ORV26\r\n"),
              std::string::npos)
        << second;
    EXPECT_NE(second.find("[notice] Database structure up to date."), std::string::npos) << second;
    EXPECT_EQ(QueryText("SELECT value FROM tb_memodicts WHERE dictid = 1"), "kept");
    EXPECT_EQ(ReadProcessFile(keyFile), key) << "the installation keeps its settings key";
}

TEST_F(KvServerProcess, TheAdministratorLogsInToAFreshFolderWithTheConfiguredPassword)
{
    WriteSettings("[ADMINISTRATOR]\nInitialPassword=Start 2026!\n");
    Start();
    const std::optional<int> port = WaitUntilUp();
    ASSERT_TRUE(port) << ServiceLog();
    const std::string login =
        TestSupport::ActionForm(Protocol::ActionLogin) + "&login=admin&clientver=KV221ORV26";
    // The form value is percent-encoded: %20 is the blank and %21 the exclamation mark of "Start
    // 2026!".
    const std::vector<std::string> reply = ReplyLines(Post(*port, login + "&password=Start%202026%21"));
    ASSERT_GE(reply.size(), 12u) << Post(*port, login);
    const std::vector<std::string> head(reply.begin(), reply.begin() + 5);
    EXPECT_EQ(head, (std::vector<std::string>{"id=1", "privileges=1", "name=Administrator", "signature=ADMIN",
                                              "password_expired=1"}))
        << "the initial password is to be changed at once";
    EXPECT_TRUE(reply[5].starts_with("sessionid=")) << reply[5];
    // The settings key comes once the initial password is changed (KvServerPasswordChangeTest).
    EXPECT_TRUE(std::none_of(reply.begin(), reply.end(),
                             [](const std::string& line) { return line.starts_with("settingskey="); }));
    const std::vector<std::string> business(reply.begin() + 6, reply.begin() + 11);
    EXPECT_EQ(business, (std::vector<std::string>{"actions=0", "departments=0", "settingsscope=3903",
                                                  "provideobjectshistory=0", "customerassistant=0"}));
    EXPECT_EQ(Stop(SIGTERM), 0);

    // The password is kept only in the server's own scheme; the built-in default does not open it.
    const std::string stored = QueryText("SELECT password FROM tb_users WHERE login = 'admin'");
    EXPECT_EQ(stored.find("Start 2026!"), std::string::npos);
    EXPECT_EQ(Velmoserver::MatchPassword("Start 2026!", stored), Velmoserver::TPasswordMatch::Current);
    EXPECT_EQ(Velmoserver::MatchPassword("admin", stored), Velmoserver::TPasswordMatch::None);
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM tb_users"), "1");
    EXPECT_EQ(QueryText("SELECT custom_version FROM tb_database"), "KV221ORV26");
    // In SQL, || with a NULL gives NULL, so the result "1200/" shows that global_settings is an
    // empty string and not NULL.
    EXPECT_EQ(QueryText("SELECT session_timeout || '/' || global_settings FROM tb_settings WHERE id = 1"),
              "1200/");
    const std::string log = ServiceLog();
    // Compares positions in the log: the update to version 100 has to be reported before the one
    // to 220.
    EXPECT_LT(log.find("Updating database to GXDB_VERSION_100"),
              log.find("Updating database to GXDB_VERSION_220"))
        << log;
}

TEST_F(KvServerProcess, AFailedStartIsLoggedAndEndsWithExitCodeOne)
{
    // The relative names are looked up in the data folder, as the full path in the expected
    // message shows.
    WriteSettings("UseSSL=1\nSSLCertificateFile=missing.pem\nSSLPrivateKeyFile=missing.key\n");
    Start();
    EXPECT_EQ(WaitForExit(), 1);
    EXPECT_NE(
        ServiceLog().find("[error] Unable to start server on port 0. Error message: Unable to load the TLS "
                          "certificate " +
                          (FFolder / "missing.pem").string()),
        std::string::npos)
        << ServiceLog();
    EXPECT_EQ(ServiceLog().find("Server up"), std::string::npos);
    EXPECT_TRUE(ReadProcessFile(FFolder / "stderr.txt")
                    .starts_with("kvserver: the server could not start: Unable to load "
                                 "the TLS certificate "))
        << ReadProcessFile(FFolder / "stderr.txt");
}

TEST_F(KvServerProcess, ADatabaseOfAnUnknownVersionIsRefusedUntouched)
{
    WriteSettings("");
    {
        sqlite3* connection = nullptr;
        ASSERT_EQ(sqlite3_open((FFolder / "kv.dat").c_str(), &connection), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(connection,
                               "CREATE TABLE tb_database (id INT PRIMARY KEY, core_version VARCHAR(32), "
                               "custom_version VARCHAR(32)); INSERT INTO tb_database VALUES (1, "
                               "'VELMOSERVER_VERSIGN_999', '');",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        // Closed before the file is read, so that the snapshot below is the finished database and
        // no connection of the test is open when the program starts.
        sqlite3_close(connection);
    }
    const std::string before = ReadProcessFile(FFolder / "kv.dat");
    Start();
    EXPECT_EQ(WaitForExit(), 1);
    EXPECT_NE(ServiceLog().find("[error] Invalid database version."), std::string::npos) << ServiceLog();
    // Compared byte by byte, so even a change that leaves the tables alike would show.
    EXPECT_EQ(ReadProcessFile(FFolder / "kv.dat"), before);
}

TEST_F(KvServerProcess, AnUnknownOptionOrABadDescriptorIsRefused)
{
    // In turn: an option that does not exist, a missing value, a value that is no number, a
    // negative one, and a number with something after it.
    const std::vector<std::string> cases[] = {
        {"--port", "80"}, {"--ready-fd"}, {"--ready-fd", "x"}, {"--ready-fd", "-1"}, {"--ready-fd", "3x"}};
    for (const auto& arguments : cases) {
        Spawn(arguments);
        // Wrong usage ends with 2, which sets it apart from the 1 of a server that could not
        // start.
        EXPECT_EQ(WaitForExit(), 2) << arguments.back();
        EXPECT_EQ(ReadProcessFile(FFolder / "stderr.txt"), "usage: kvserver [--data DIR] [--ready-fd FD]\n");
        EXPECT_FALSE(std::filesystem::exists(FFolder / "Logs"));
    }
}

// The program that starts the server learns from the descriptor that it serves, and on which port,
// without reading its log.
TEST_F(KvServerProcess, TheReadyDescriptorGetsTheListeningPortOnceTheServerServes)
{
    const std::string written = StartAndReadReadyLine();
    // Must be fatal: std::stoi throws on the empty text that a failed start leaves.
    ASSERT_TRUE(written.ends_with("\n")) << written << ServiceLog();
    const int port = std::stoi(written);
    // stoi stops at the first character that is no digit, so the number is written out again and
    // compared: "40123\n" passes, while a second line or a leading zero does not.
    EXPECT_EQ(written, std::to_string(port) + "\n") << "one line, then the descriptor is closed";
    // Read without waiting, so the up line has to be in the log by the time the descriptor is
    // closed.
    EXPECT_NE(ServiceLog().find("[notice] Server up on port " + std::to_string(port) + "."),
              std::string::npos)
        << ServiceLog();
    EXPECT_EQ(Post(port, TestSupport::ActionForm(Protocol::ActionLogout)), OkReplyBody);
    EXPECT_EQ(Stop(SIGTERM), 0);
}

TEST_F(KvServerProcess, AFailedStartClosesTheReadyDescriptorUnwritten)
{
    WriteSettings("UseSSL=1\nSSLCertificateFile=missing.pem\nSSLPrivateKeyFile=missing.key\n");
    // An empty result alone could also mean that the deadline passed; the exit code checked next
    // tells the two apart.
    EXPECT_EQ(StartAndReadReadyLine(), "");
    EXPECT_EQ(WaitForExit(), 1);
}

// The register addresses of kvserver.ini reach the business server's look-ups.
TEST_F(KvServerProcess, TheLookUpsAskTheRegistersTheSettingsFileNames)
{
    // Answers any request with the same error and records it, so the test can check afterwards
    // what was asked.
    RegisterTest::TFakeHttpServer registerFake([](const httplib::Request&, httplib::Response& response) {
        response.status = 400;
        response.set_content(R"({"code":"WL-113","message":"bad nip"})", "application/json");
    });
    WriteSettings("[VATREGISTER]\nApiUrl=" + registerFake.BaseUrl() + "\n[REGON]\nServiceUrl=" +
                  registerFake.BaseUrl() + "bir\nUserKey=\n[ADMINISTRATOR]\nInitialPassword=Start 2026!\n");
    Start();
    const std::optional<int> port = WaitUntilUp();
    ASSERT_TRUE(port) << ServiceLog();
    // Changes the running server's database through a second connection. It has to come before the
    // login, which would otherwise meet the expired initial password.
    ASSERT_EQ(QueryText(TestSupport::PastFirstPasswordChangeSql + " RETURNING login"), "admin");
    std::string session;
    for (const std::string& line :
         ReplyLines(Post(*port, TestSupport::ActionForm(Protocol::ActionLogin) +
                                    "&login=admin&clientver=KV221ORV26&password=Start%202026%21"))) {
        if (line.starts_with("sessionid=")) {
            // 10 is the length of "sessionid=".
            session = line.substr(10);
        }
    }
    ASSERT_FALSE(session.empty());
    const std::string extended = TestSupport::ActionForm(Protocol::ActionExtended) + "&sessionid=" + session;
    const std::vector<std::string> vat = ReplyLines(
        Post(*port, extended + TestSupport::ExactionField(Protocol::TExtendedAction::GetVatRegisterEntries) +
                        "&vatregfld_searchvaluetype=1&vatregfld_nip=5260250995"
                        "&vatregfld_reportingdate=2024-01-31"));
    ASSERT_GE(vat.size(), 2u);
    EXPECT_NE(vat[1].find("<code>2</code>"), std::string::npos) << vat[1];
    // Without a REGON user key the look-up is not available and the registry is not asked.
    const std::vector<std::string> regon =
        ReplyLines(Post(*port, extended + TestSupport::ExactionField(Protocol::TExtendedAction::SearchRegon) +
                                   "&nip=5260250995&regon=&krs="));
    ASSERT_GE(regon.size(), 2u);
    EXPECT_EQ(regon[0], "FAIL");
    EXPECT_EQ(regon[1], "46");
    const auto requests = registerFake.Requests();
    // Two look-ups but one request: the VAT query went out with its number and date in the path,
    // and the REGON one, whose address points to the same fake, did not.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Target, "/api/search/nip/5260250995?date=2024-01-31");
    EXPECT_EQ(Stop(SIGTERM), 0);
}

TEST_F(KvServerProcess, LoginsAcknowledgedSideBySideSurviveAKill)
{
    // A user per client: the throttle lets one address check one login's passwords one at a time.
    constexpr int Clients = 8;
    // More than one login per user, so that there are ended sessions to try after the restart as
    // well as valid ones.
    constexpr int LoginsEach = 4;
    Start();
    ASSERT_TRUE(WaitUntilUp()) << ServiceLog();
    // The first run just creates the schema; the users are then inserted while no server has the
    // database open.
    EXPECT_EQ(Stop(SIGTERM), 0);
    const std::string password = Velmoserver::HashPassword("Start 2026!", 1000);
    for (int client = 0; client < Clients; ++client) {
        EXPECT_EQ(
            QueryText("INSERT INTO tb_users (login, password, name, privileges, signature, active) VALUES "
                      "('user" +
                      std::to_string(client) + "', '" + password + "', 'U', 1, 'U', 1) RETURNING login"),
            "user" + std::to_string(client));
    }
    Start();
    const std::optional<int> port = WaitUntilUp(2);
    ASSERT_TRUE(port) << ServiceLog();
    // The logins at once share their batches' commits; each is answered once its rows are in the
    // write-ahead log, which a kill of the program leaves whole.
    std::vector<std::vector<std::string>> sessions(Clients);
    std::vector<std::thread> clients;
    for (int client = 0; client < Clients; ++client) {
        // client is captured by value because the loop goes on changing it. Each thread writes to
        // its own element of sessions, and the outer vector is not resized, so no lock is needed.
        clients.emplace_back([&, client] {
            const std::string login = TestSupport::ActionForm(Protocol::ActionLogin) + "&login=user" +
                                      std::to_string(client) +
                                      "&clientver=KV221ORV26&password=Start%202026%21";
            for (int turn = 0; turn < LoginsEach; ++turn) {
                const std::string reply = Post(*port, login);
                const std::vector<std::string> lines = ReplyLines(reply);
                const auto id = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
                    return line.starts_with("sessionid=");
                });
                // A refusal is stored in place of an id instead of being asserted inside the
                // thread; the prefix check after the joins then fails and prints the reply.
                sessions[client].push_back(id != lines.end() ? id->substr(10) : "<refused: " + reply + ">");
            }
        });
    }
    // Joined before any fatal assertion can leave the function, since destroying a joinable
    // std::thread terminates the program. The joins also make the collected ids visible to this
    // thread.
    for (std::thread& client : clients) {
        client.join();
    }
    for (const std::vector<std::string>& each : sessions) {
        for (const std::string& session : each) {
            ASSERT_TRUE(session.starts_with("VELMOSESSID_")) << session;
        }
    }
    // SIGKILL cannot be caught, so the server gets no chance to finish or write anything; what is
    // found afterwards had reached the files before.
    EXPECT_EQ(Stop(SIGKILL), -1);

    // The killed server's database holds every acknowledged login in the history, and the session of
    // each user's last one (a login ends the user's sessions before it).
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM tb_history WHERE event = 1"),
              std::to_string(Clients * LoginsEach));
    // With 8 users of 4 logins each, the history has 32 rows but just 8 sessions remain.
    EXPECT_EQ(QueryText("SELECT COUNT(*) FROM tb_sessions"), std::to_string(Clients));
    // Started again, it takes each last session and none of the ended ones or of an id it never gave.
    Start();
    const std::optional<int> again = WaitUntilUp(3);
    ASSERT_TRUE(again) << ServiceLog();
    const std::string aliases = TestSupport::ActionForm(Protocol::ActionDbAliases) + "&sessionid=";
    for (const std::vector<std::string>& each : sessions) {
        for (std::size_t turn = 0; turn < each.size(); ++turn) {
            // Both sides are booleans: for turns 0 to 2 the reply must start with FAIL, for turn
            // 3, the user's last login, it must not.
            EXPECT_EQ(Post(*again, aliases + each[turn]).starts_with("FAIL"), turn + 1 < each.size())
                << each[turn];
        }
    }
    // Carries the right prefix, so it is refused for being unknown and not for a foreign look.
    EXPECT_TRUE(Post(*again, aliases + "VELMOSESSID_0123456789abcdefghijklmnopqrstuv").starts_with("FAIL"));
    EXPECT_EQ(Stop(SIGTERM), 0);
}
