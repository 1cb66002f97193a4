#include "testsupport/client/SharedKvServers.h"

#include "testsupport/files/TestFiles.h"
#include "testsupport/server/FirstAdministrator.h"

#include <sqlite3.h>

#include <algorithm>
#include <system_error>

namespace ClientTest {

namespace {

// Copies the whole database from into the file to, page by page in one write transaction, as a
// commit of another program: a server that has to open sees it like any other commit and drops what
// it kept of the old contents. Waits while the server writes.
bool CopyDatabase(const std::filesystem::path& from, const std::filesystem::path& to)
{
    sqlite3* source = nullptr;
    sqlite3* target = nullptr;
    bool copied = false;
    if (sqlite3_open_v2(from.c_str(), &source, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_open_v2(to.c_str(), &target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(target, 30000);
        sqlite3_busy_timeout(source, 30000);
        if (sqlite3_backup* backup = sqlite3_backup_init(target, "main", source, "main")) {
            const int stepped = sqlite3_backup_step(backup, -1);
            copied = sqlite3_backup_finish(backup) == SQLITE_OK && stepped == SQLITE_DONE;
        }
    }
    sqlite3_close(source);
    sqlite3_close(target);
    return copied;
}

bool RunSql(const std::filesystem::path& database, const std::string& sql)
{
    sqlite3* connection = nullptr;
    bool changed = false;
    if (sqlite3_open_v2(database.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(connection, 30000);
        changed = sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    sqlite3_close(connection);
    return changed;
}

bool PassFirstPasswordChange(const std::filesystem::path& database)
{
    return RunSql(database, TestSupport::PastFirstPasswordChangeSql);
}

// The same password at few iterations, so that each test's login is cheap.
bool StoreCheapAdministratorPassword(const std::filesystem::path& database)
{
    return RunSql(database, "UPDATE tb_users SET password = '" + TestSupport::AdministratorPasswordHash +
                                "' WHERE login = 'admin'");
}

// The files under folder, at any depth; the folders stay, since the server made them once at its
// start.
void RemoveFilesUnder(const std::filesystem::path& folder)
{
    std::error_code error;
    std::vector<std::filesystem::path> files;
    for (std::filesystem::recursive_directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        if (it->is_regular_file(error)) {
            files.push_back(it->path());
        }
    }
    for (const auto& file : files) {
        std::filesystem::remove(file, error);
    }
}

std::string FolderName()
{
    static int count = 0;
    return "client-" + std::to_string(++count);
}

} // namespace

TSharedKvServers& TSharedKvServers::Instance()
{
    static TSharedKvServers servers;
    return servers;
}

TSharedKvServers::TSharedKvServers()
    : FTemplate(std::filesystem::temp_directory_path() /
                ("kv-template-" + std::to_string(::getpid()) + ".dat"))
{
}

TSharedKvServers::~TSharedKvServers()
{
    FEntries.clear();
    std::error_code error;
    std::filesystem::remove(FTemplate, error);
}

KvServerTest::TKvServerRunner* TSharedKvServers::Acquire(const std::string& settings, bool firstLogin)
{
    FFailure.clear();
    const auto idle = [&](const TEntry& entry) { return !entry.Held && entry.Settings == settings; };
    if (auto same = std::find_if(FEntries.begin(), FEntries.end(), idle); same != FEntries.end()) {
        if (Reset(*same, firstLogin)) {
            same->Held = true;
            return same->Runner.get();
        }
        FEntries.erase(same);
    }
    // An idle server of other settings gives way, so that no more run than are held at once.
    std::erase_if(FEntries, [](const TEntry& entry) { return !entry.Held; });
    std::unique_ptr<KvServerTest::TKvServerRunner> runner = Start(settings, firstLogin);
    if (!runner) {
        return nullptr;
    }
    FEntries.push_back({settings, std::move(runner), true});
    return FEntries.back().Runner.get();
}

void TSharedKvServers::Release(const KvServerTest::TKvServerRunner* server)
{
    for (TEntry& entry : FEntries) {
        if (entry.Runner.get() == server) {
            entry.Held = false;
        }
    }
}

bool TSharedKvServers::Reset(TEntry& entry, bool firstLogin)
{
    const std::filesystem::path& folder = entry.Runner->Folder();
    if (!entry.Runner->Running() || !CopyDatabase(FTemplate, folder / "kv.dat") ||
        (!firstLogin && !PassFirstPasswordChange(folder / "kv.dat"))) {
        return false;
    }
    // The sessions' rows went with the copy; their files, and the dumps of the last test's requests,
    // go too.
    RemoveFilesUnder(folder / "Sessions");
    RemoveFilesUnder(folder / "Logs" / "Dumps");
    return true;
}

std::unique_ptr<KvServerTest::TKvServerRunner> TSharedKvServers::Start(const std::string& settings, bool firstLogin)
{
    const bool haveTemplate = std::filesystem::exists(FTemplate);
    auto runner = std::make_unique<KvServerTest::TKvServerRunner>(KVSERVER_PATH, FolderName(), settings,
                                                                  haveTemplate ? FTemplate : "");
    if (runner->Port() == 0) {
        FFailure = "kvserver did not come up: " +
                   TestSupport::ReadFile(runner->Folder() / "Logs" / "service.log") +
                   TestSupport::ReadFile(runner->Folder() / "stderr.txt");
        return nullptr;
    }
    // The first start made the database: what it holds now, before any test, is the template.
    if (!haveTemplate && (!StoreCheapAdministratorPassword(runner->Folder() / "kv.dat") ||
                          !CopyDatabase(runner->Folder() / "kv.dat", FTemplate))) {
        FFailure = "the template database could not be made";
        std::error_code error;
        std::filesystem::remove(FTemplate, error);
        return nullptr;
    }
    if (!firstLogin && !PassFirstPasswordChange(runner->Folder() / "kv.dat")) {
        FFailure = "the administrator's first password change could not be passed";
        return nullptr;
    }
    return runner;
}

} // namespace ClientTest
