#pragma once

// The kvserver program run on a data folder of its own, as the service runs it: under a user of its
// own when the tests run as root (so that file modes bind it), with its standard error kept.
#include "server/host/tests/ServerProcessWaits.h"
#include "testsupport/server/FirstAdministrator.h"
#include "testsupport/files/WaitUntil.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace KvServerTest {

using namespace std::chrono_literals;

// Empty for anything but a regular file.
inline std::string ReadFile(const std::filesystem::path& path)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return {};
    }
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const std::filesystem::path& path, const std::string& content)
{
    std::ofstream(path, std::ios::binary) << content;
}

// The permission bits; 0 when the path is missing.
inline unsigned Mode(const std::filesystem::path& path)
{
    struct stat info
    {
    };
    return ::lstat(path.c_str(), &info) == 0 ? (info.st_mode & 07777) : 0;
}

// Runs SQL on the file; the SQLite error text, empty on success.
inline std::string RunSql(const std::filesystem::path& database, const std::string& sql)
{
    sqlite3* connection = nullptr;
    std::string error;
    if (sqlite3_open(database.c_str(), &connection) != SQLITE_OK) {
        error = sqlite3_errmsg(connection);
    } else {
        char* message = nullptr;
        if (sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
            error = message != nullptr ? message : "failed";
        }
        sqlite3_free(message);
    }
    sqlite3_close(connection);
    return error;
}

// The first column of the first row as text; "<none>" without a row or when the query fails. Opened
// for writing (but never created), so that closing removes the write-ahead log it opened.
inline std::string QueryText(const std::filesystem::path& database, const std::string& sql)
{
    sqlite3* connection = nullptr;
    std::string text = "<none>";
    if (sqlite3_open_v2(database.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(connection, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0) != nullptr) {
            text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(connection);
    return text;
}

// A folder per test: the data folder "data" (kvserver.ini, kv.dat, Logs) and the program's standard
// error beside it.
class KvServerRun : public testing::Test
{
protected:
    // nobody: a user that owns nothing else here.
    static constexpr uid_t ServerUser = 65534;
    static constexpr gid_t ServerGroup = 65534;

    void SetUp() override
    {
        ASSERT_TRUE(std::filesystem::exists(Program())) << "build the kvserver target first";
        if (AsServerUser() && !OthersMayEnter(std::filesystem::temp_directory_path())) {
            GTEST_SKIP() << "the server user cannot enter " << std::filesystem::temp_directory_path()
                         << ", where its data folder and program would lie";
        }
        std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_');
        FRoot =
            std::filesystem::temp_directory_path() / ("kv-run-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(FRoot);
        std::filesystem::create_directories(Data());
        Settings("");
    }

    void TearDown() override
    {
        Kill();
        // A read-only folder of the test must not keep its files.
        std::error_code error;
        std::filesystem::permissions(Data(), std::filesystem::perms::owner_all, error);
        std::filesystem::remove_all(FRoot, error);
    }

    std::filesystem::path Data() const { return FRoot / "data"; }
    std::filesystem::path Database() const { return Data() / "kv.dat"; }
    std::filesystem::path Ini() const { return Data() / "kvserver.ini"; }
    // For tests about other things than the first login: the new database's administrator past the
    // change of his expired initial password.
    void PassFirstPasswordChange() const { ASSERT_EQ(RunSql(Database(), TestSupport::PastFirstPasswordChangeSql), ""); }
    std::string ServiceLog() const { return ReadFile(Data() / "Logs" / "service.log"); }
    // The service log of the last start only.
    std::string LastStartLog() const
    {
        const std::string log = ServiceLog();
        const std::size_t start = log.rfind("Starting server initialization");
        return start == std::string::npos ? std::string() : log.substr(start);
    }
    std::string StandardError() const { return ReadFile(FRoot / "stderr.txt"); }

    // kvserver.ini: port chosen by the system, loopback only, then the lines given.
    void Settings(const std::string& lines) const
    {
        WriteFile(Ini(), "[HTTPSERVER]\nPort=0\nListenAddress=127.0.0.1\n" + lines);
    }

    // Starts the program (not waiting for it); every file of the folder becomes the server user's.
    void Start()
    {
        const bool asServerUser = AsServerUser();
        if (asServerUser) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(FRoot)) {
                ASSERT_EQ(::lchown(entry.path().c_str(), FServerUser, ServerGroup), 0) << entry.path();
            }
            ASSERT_EQ(::lchown(FRoot.c_str(), FServerUser, ServerGroup), 0);
        }
        // Everything the child needs is made before the fork.
        const std::string program = (asServerUser ? ProgramCopy() : Program()).string();
        const std::string data = Data().string();
        const std::string errors = (FRoot / "stderr.txt").string();
        std::vector<std::string> environment{"LC_ALL=C.UTF-8", "TZ=Europe/Warsaw"};
        if (FWithHome) {
            environment.push_back("HOME=" + FRoot.string());
        }
        std::vector<char*> envp;
        for (std::string& entry : environment) {
            envp.push_back(entry.data());
        }
        envp.push_back(nullptr);
        const char* argv[] = {program.c_str(), "--data", data.c_str(), nullptr};
        FPid = ::fork();
        ASSERT_GE(FPid, 0);
        if (FPid == 0) {
            const int fd = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (fd < 0 || ::dup2(fd, 2) < 0 ||
                (asServerUser &&
                 (::setgroups(0, nullptr) != 0 || ::setgid(ServerGroup) != 0 || ::setuid(FServerUser) != 0))) {
                ::_exit(126);
            }
            ::execve(program.c_str(), const_cast<char* const*>(argv), envp.data());
            ::_exit(127);
        }
    }

    // The port of the last "Server up" line once there are ups of them; nullopt when the program
    // ended or ten seconds passed first.
    std::optional<int> WaitUntilUp(std::size_t ups = 1)
    {
        return WaitUntilServerUp(FPid, FStatus, [this] { return ServiceLog(); }, ups, 10s);
    }

    // The exit code; -1 when it did not end within ten seconds or ended by a signal.
    int WaitForExit() { return WaitForChildExit(FPid, FStatus, 10s); }

    int Stop()
    {
        if (FPid > 0) {
            ::kill(FPid, SIGTERM);
        }
        return WaitForExit();
    }

    void Kill()
    {
        if (FPid > 0) {
            ::kill(FPid, SIGKILL);
            ::waitpid(FPid, &FStatus, 0);
            FPid = 0;
        }
    }

    // A database made by a whole first start and a clean stop.
    void MakeDatabase()
    {
        Start();
        ASSERT_TRUE(WaitUntilUp()) << ServiceLog() << StandardError();
        ASSERT_EQ(Stop(), 0);
    }

    std::filesystem::path FRoot;
    pid_t FPid = 0;
    int FStatus = 0;
    // Whether the program gets HOME (the folder of the test), and the user it runs as under root.
    bool FWithHome = true;
    uid_t FServerUser = ServerUser;

    static bool AsServerUser() { return ::geteuid() == 0; }

private:

    static std::filesystem::path Program()
    {
        return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "kvserver";
    }

    // Whether a user of no group here may pass through the folder and every folder above it.
    static bool OthersMayEnter(const std::filesystem::path& folder)
    {
        for (std::filesystem::path path = std::filesystem::absolute(folder);; path = path.parent_path()) {
            struct stat info
            {
            };
            if (::stat(path.c_str(), &info) != 0 || (info.st_mode & S_IXOTH) == 0) {
                return false;
            }
            if (path == path.parent_path()) {
                return true;
            }
        }
    }

    // The program where the server user may run it: the build folder may lie under a folder it cannot
    // enter (a home of mode 0700), so a copy readable by all goes to the temporary folder, once per
    // test program, and goes again when the program ends.
    static std::filesystem::path ProgramCopy()
    {
        struct TCopy
        {
            std::filesystem::path Folder =
                std::filesystem::temp_directory_path() / ("kv-run-program-" + std::to_string(::getpid()));

            TCopy()
            {
                using std::filesystem::perms;
                const perms readable = perms::owner_all | perms::group_read | perms::group_exec |
                                       perms::others_read | perms::others_exec;
                std::filesystem::create_directories(Folder);
                std::filesystem::permissions(Folder, readable);
                std::filesystem::copy_file(Program(), Folder / "kvserver",
                                           std::filesystem::copy_options::overwrite_existing);
                std::filesystem::permissions(Folder / "kvserver", readable);
            }
            ~TCopy()
            {
                std::error_code error;
                std::filesystem::remove_all(Folder, error);
            }
        };
        static const TCopy copy;
        return copy.Folder / "kvserver";
    }
};

} // namespace KvServerTest
