// kvserver's start on databases and settings it cannot serve: refused with the reason, exit code 1,
// and every file as it was; and a first start interrupted at any moment.
#include "KvServerRun.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <functional>

using namespace KvServerTest;

namespace {

class KvServerStartup : public KvServerRun
{
protected:
    // Fills a page of the table's data with bytes no page can hold.
    void DamageTablePage(const std::string& table) const
    {
        // SQLite numbers pages from 1, so page n covers the bytes from (n - 1) * pageSize up to n
        // * pageSize. With page 5 and a size of 4096 these are 16384 to 20479, and the file must
        // have at least 20480 bytes.
        const int page = std::stoi(
            QueryText(Database(), "SELECT rootpage FROM sqlite_master WHERE name = '" + table + "'"));
        const int pageSize = std::stoi(QueryText(Database(), "PRAGMA page_size"));
        std::string bytes = ReadFile(Database());
        ASSERT_GE(bytes.size(), static_cast<std::size_t>(page) * pageSize);
        // Exactly one page is overwritten and the file keeps its length, so the header on page 1
        // stays readable as long as the table's root is another page.
        std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(page - 1) * pageSize, pageSize, '\xA5');
        WriteFile(Database(), bytes);
    }
};

} // namespace

TEST_F(KvServerStartup, ADatabaseItCannotServeIsRefusedWithTheReasonAndLeftAsItWas)
{
    struct Case
    {
        const char* name;
        // Both functions run inside the loop, after that case's SetUp(). The table is built before
        // it, so a path worked out here could belong to an earlier folder.
        std::function<void()> prepare;
        std::function<std::string()> reason; // empty: the server starts
    };
    // The first two cases start: a file without any table is taken as new, even with a
    // user_version of 7. Each reason is matched as a beginning, so "is damaged: " may be followed
    // by details.
    const Case cases[] = {
        {"empty file", [this] { WriteFile(Database(), ""); }, {}},
        {"database without tables",
         [this] { ASSERT_EQ(RunSql(Database(), "PRAGMA journal_mode = WAL; PRAGMA user_version = 7"), ""); },
         {}},
        {"tables missing",
         [this] {
             // One table that is not the server's is enough for a refusal; the file must not be
             // filled up with the server's own tables.
             ASSERT_EQ(RunSql(Database(), "CREATE TABLE notes (id INT); INSERT INTO notes VALUES (1)"), "");
         },
         [] { return std::string("Unable to determine database version."); }},
        {"damaged page",
         [this] {
             MakeDatabase();
             DamageTablePage("tb_sysevents");
         },
         [this] { return "The database file " + Database().string() + " is damaged: "; }},
        {"read-only file",
         [this] {
             // The mode becomes 0400. This case and the next need a server that runs without
             // root's rights, as root may write in spite of the mode.
             MakeDatabase();
             std::filesystem::permissions(Database(), std::filesystem::perms::owner_read);
         },
         [this] {
             return "The database file " + Database().string() +
                    " cannot be read and written: Permission denied.";
         }},
        {"read-only folder",
         [this] {
             // Mode 0500 lets the server enter and list the folder but create nothing in it. The
             // database file keeps its own mode, so the reason has to name the folder.
             MakeDatabase();
             std::filesystem::permissions(Data(), std::filesystem::perms::owner_read |
                                                      std::filesystem::perms::owner_exec);
         },
         [this] { return "The data folder " + Data().string() + " cannot be written: Permission denied."; }},
        {"directory in place of the file",
         [this] {
             std::filesystem::create_directory(Database());
             std::filesystem::permissions(Database(), std::filesystem::perms::owner_all |
                                                          std::filesystem::perms::group_read |
                                                          std::filesystem::perms::group_exec);
         },
         [this] {
             return "The database path " + Database().string() + " is a directory, not a database file.";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already called SetUp() once, so the order is TearDown() first. Each
        // case gets a fresh folder, and the last SetUp() is matched by the framework's own
        // TearDown().
        TearDown();
        SetUp();
        c.prepare();
        // Taken after prepare(), so the damage or the changed mode counts as the state that a
        // refused start must leave alone.
        const std::string before = ReadFile(Database());
        const std::string settingsBefore = ReadFile(Ini());
        const unsigned mode = Mode(Database());
        const unsigned folderMode = Mode(Data());
        Start();
        // An empty std::function is false, which marks the cases that must start.
        if (!c.reason) {
            ASSERT_TRUE(WaitUntilUp()) << ServiceLog() << StandardError();
            EXPECT_EQ(Stop(), 0);
            EXPECT_EQ(QueryText(Database(), "SELECT core_version FROM tb_database"),
                      "VELMOSERVER_VERSIGN_100");
            // Holds for files the test created itself too: the server narrows them to the owner.
            EXPECT_EQ(Mode(Database()), 0600u);
            continue;
        }
        EXPECT_EQ(WaitForExit(), 1);
        const std::string reason = c.reason();
        // The reason goes to the standard error and, in other words around it, to the service log.
        // Both are checked, since a reader may have only one of them.
        EXPECT_TRUE(StandardError().starts_with("kvserver: the server could not start: " + reason))
            << StandardError();
        EXPECT_EQ(LastStartLog().find("Server up"), std::string::npos) << LastStartLog();
        EXPECT_NE(LastStartLog().find("[error] The server could not start. Error message: " + reason),
                  std::string::npos)
            << LastStartLog();
        EXPECT_EQ(ReadFile(Database()), before);
        // Before, the automatic-backup schedule was added to the file of a start that failed.
        EXPECT_EQ(ReadFile(Ini()), settingsBefore);
        EXPECT_EQ(Mode(Database()), mode);
        EXPECT_EQ(Mode(Data()), folderMode);
        // SQLite can leave a -wal file next to a database it opened in WAL mode. A refused start
        // must not add one.
        EXPECT_FALSE(std::filesystem::exists(Database().string() + "-wal"));
    }
}

TEST_F(KvServerStartup, AFirstStartKilledAtAnyMomentLeavesNoDatabaseOrAWholeOne)
{
    // Which step a kill hits depends on the speed of the machine. The checks therefore hold for
    // every outcome, and the growing delays only spread the kills over the start.
    for (const auto delay : {0ms, 2ms, 5ms, 10ms, 20ms, 40ms, 80ms}) {
        SCOPED_TRACE(std::to_string(delay.count()) + " ms");
        TearDown();
        SetUp();
        Start();
        std::this_thread::sleep_for(delay);
        Kill();
        // No file at all is a valid outcome. A file under the final name must be complete: sound
        // pages and the version row in place.
        if (std::filesystem::exists(Database())) {
            EXPECT_EQ(QueryText(Database(), "PRAGMA quick_check"), "ok");
            EXPECT_EQ(QueryText(Database(), "SELECT core_version FROM tb_database"),
                      "VELMOSERVER_VERSIGN_100");
        }
        // The next start finds its way, and leaves no temporary file behind.
        Start();
        ASSERT_TRUE(WaitUntilUp()) << ServiceLog() << StandardError();
        EXPECT_EQ(Stop(), 0);
        for (const auto& entry : std::filesystem::directory_iterator(Data())) {
            EXPECT_FALSE(entry.path().filename().string().starts_with(".kv.dat.creating-")) << entry.path();
        }
    }
}

TEST_F(KvServerStartup, AnInvalidSettingRefusesTheStartNamingKeyAndValue)
{
    struct Case
    {
        const char* name;
        std::string ini;
        std::string reason;
    };
    // Ends inside the HTTPSERVER section, so a key appended to it belongs there, until a case
    // opens a section of its own such as [LOGS]. Cases about other keys add Port=0, a valid value,
    // to leave just one thing to complain about.
    const std::string http = "[HTTPSERVER]\nListenAddress=127.0.0.1\n";
    // The reasons are beginnings of the message; the last one stops at the quote, before a path
    // that differs from run to run. Its "\x7f" is a literal of its own because the E of "ELF" is a
    // hex digit and would be read as part of the escape.
    const Case cases[] = {
        {"port out of range", http + "Port=99999\n",
         "Invalid value \"99999\" of the key Port in section HTTPSERVER"},
        {"port no number", http + "Port=abc\n",
         "Invalid value \"abc\" of the key Port in section HTTPSERVER"},
        {"negative port", http + "Port=-1\n", "Invalid value \"-1\" of the key Port in section HTTPSERVER"},
        {"switch in words", http + "Port=0\nUseSSL=yes\n", "Invalid value \"yes\" of the key UseSSL"},
        {"dump size 0", http + "Port=0\n[LOGS]\nMaxDumpSizeKB=0\n",
         "Invalid value \"0\" of the key MaxDumpSizeKB"},
        {"look-up switch", http + "Port=0\n[VIES]\nEnableViesSearch=2\n",
         "Invalid value \"2\" of the key EnableViesSearch in section VIES"},
        {"no connection per address", http + "Port=0\nMaxConnectionsPerAddress=0\n",
         "Invalid value \"0\" of the key MaxConnectionsPerAddress in section HTTPSERVER"},
        {"image cap in words", http + "Port=0\n[DESIGNERIMAGES]\nMaxImageKB=big\n",
         "Invalid value \"big\" of the key MaxImageKB in section DESIGNERIMAGES"},
        {"garbage",
         "\x7f"
         "ELF\x02\x01\x01 binary\nno sections here\n",
         "Invalid line 1 in \""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // Written after SetUp(), which would otherwise put its own folder in place of this file.
        WriteFile(Ini(), c.ini);
        Start();
        EXPECT_EQ(WaitForExit(), 1);
        EXPECT_TRUE(StandardError().starts_with("kvserver: the server could not start: " + c.reason))
            << StandardError();
        EXPECT_NE(ServiceLog().find("[error] The server could not start. Error message: " + c.reason),
                  std::string::npos)
            << ServiceLog();
        EXPECT_EQ(ReadFile(Ini()), c.ini);
        // The settings are checked before the database is made, so a wrong value leaves no kv.dat
        // behind.
        EXPECT_FALSE(std::filesystem::exists(Database()));
    }
}

TEST_F(KvServerStartup, TheSettingsFileKeepsItsLinesAndOnlyGainsTheKeysItLacks)
{
    // Has comments, blank lines and sections with only some of their keys, in an order of its own,
    // so that a rewrite from scratch could not pass.
    const std::string own = "; our server\n[HTTPSERVER]\nPort=0\n; loopback only\nListenAddress=127.0.0.1\n\n"
                            "[LOGS]\nMaxDumpSizeKB=64\n\n[VIES]\n; no VIES here\nEnableViesSearch=0\n";
    WriteFile(Ini(), own);
    Start();
    ASSERT_TRUE(WaitUntilUp()) << ServiceLog() << StandardError();
    EXPECT_EQ(Stop(), 0);
    const std::string completed = ReadFile(Ini());
    // Missing keys go to the end of their section, before the blank line that closes it. A key
    // already there keeps its value and place: MaxDumpSizeKB stays 64 and only EnableProtocolLog
    // joins it.
    EXPECT_TRUE(
        completed.starts_with("; our server\n[HTTPSERVER]\nPort=0\n; loopback only\nListenAddress=127.0.0.1\n"
                              "UseSSL=0\nSSLCertificateFile=kvserver.crt\nSSLPrivateKeyFile=kvserver.key\nMaxConnections="
                              "10000\nMaxConnectionsPerAddress=300\nMaxReplyMB=128\n\n"
                              "[LOGS]\nMaxDumpSizeKB=64\n"
                              "EnableProtocolLog=1\n"))
        << completed;
    EXPECT_NE(completed.find("[VIES]\n; no VIES here\nEnableViesSearch=0\n"
                             "ServiceUrl=https://ec.europa.eu/taxation_customs/vies/services/checkVatService\n"
                             "TestServiceUrl=https://ec.europa.eu/taxation_customs/vies/services/checkVatTestService\n"),
              std::string::npos)
        << completed;
    // The automatic-backup schedule (its default) is saved once the server is up, after the settings.
    EXPECT_NE(completed.find("\n[AUTOBACKUP]\nDaysOfWeek=31\nCount=1\n"),
              std::string::npos)
        << completed;
    // A section missing altogether is added whole, set off by a blank line.
    EXPECT_NE(completed.find("\n\n[REGON]\nEnableRegonSearch=1\n"), std::string::npos) << completed;
    EXPECT_EQ(completed.find("[HEAD]"), std::string::npos);
    EXPECT_EQ(Mode(Ini()), 0600u);

    // Nothing is missing any more: the next start does not write the file at all.
    const auto written = std::filesystem::last_write_time(Ini());
    Start();
    ASSERT_TRUE(WaitUntilUp(2)) << ServiceLog() << StandardError();
    EXPECT_EQ(Stop(), 0);
    EXPECT_EQ(ReadFile(Ini()), completed);
    // Equal text would not reveal a file written again with the same content; the unchanged time
    // does.
    EXPECT_EQ(std::filesystem::last_write_time(Ini()), written);
}

// Before, a start on a port in use made kv.dat and added keys to kvserver.ini.
TEST_F(KvServerStartup, AStartOnAPortInUseLeavesNoDatabaseAndTheSettingsAsTheyWere)
{
    // SOCK_CLOEXEC keeps the socket out of the server program, so the port is held by the test
    // alone.
    const int taken = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(taken, 0);
    // The port stays 0, which lets the system choose a free one at bind(); getsockname() then
    // tells which.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(::bind(taken, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(taken, 1), 0);
    ASSERT_EQ(::getsockname(taken, reinterpret_cast<sockaddr*>(&address), &length), 0);
    // sin_port is in network byte order. Without ntohs(), port 40000 (0x9C40) would read as 16540
    // (0x409C) on a little-endian machine.
    const std::string settings =
        "[HTTPSERVER]\nPort=" + std::to_string(ntohs(address.sin_port)) + "\nListenAddress=127.0.0.1\n";
    WriteFile(Ini(), settings);
    Start();
    // The socket may be closed only after this wait, or the port could become free while the
    // server is still trying it.
    EXPECT_EQ(WaitForExit(), 1);
    ::close(taken);
    EXPECT_NE(StandardError().find("could not start"), std::string::npos) << StandardError();
    EXPECT_EQ(ReadFile(Ini()), settings);
    // The -wal and -shm files are looked for too, since SQLite may create them beside a database
    // that was opened.
    for (const char* name : {"kv.dat", "kv.dat-wal", "kv.dat-shm"}) {
        EXPECT_FALSE(std::filesystem::exists(Data() / name)) << name;
    }
}
