#include "server/framework/backup/DatabaseSwap.h"
#include "server/framework/backup/DatabaseStorage.h"
#include "server/framework/backup/StorageErrors.h"
#include "testsupport/storage/StorageTestSupport.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

using namespace ArchiveTest;

namespace {

struct stat FileStatus(const std::filesystem::path& path)
{
    struct stat status
    {
    };
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status;
}

std::vector<std::string> FolderFiles(const std::filesystem::path& folder)
{
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        files.push_back(entry.path().filename().string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

class DatabaseSwapTest : public StorageFixture
{
protected:
    void SetUp() override
    {
        StorageFixture::SetUp();
        FDatabase = MakeDatabase();
        Execute(*FDatabase,
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1200) "
                "INSERT INTO tb_items SELECT i, i % 2, i % 7 - 3, i, i * 0.5, i * 0.25, 'Łódź ' || i, "
                "0, 0, i % 86400, 'notatka ' || i, '', i % 256, i % 65536, 'x' FROM n");
        Execute(*FDatabase, "insert into tb_rates (day, rate, note) values (0, 4.25, 'archived')");
        TDatabaseStorage(*FDatabase).WriteArchiveToFile(ArchivePath(), false);
        FArchived = Dump(*FDatabase);
    }

    std::filesystem::path DatabaseFile() const { return FFolder / "kv.dat"; }
    std::filesystem::path ArchivePath() const { return FFolder / "archive.bck"; }

    // Changes that the restore replaces: a row fewer, a row changed, a row more.
    void Spoil() const
    {
        Execute(*FDatabase, "delete from tb_items where id = 7; update tb_items set name = 'x' where id = 9;"
                            "insert into tb_rates (day, rate, note) values (0, 1, 'spoiled')");
    }

    std::unique_ptr<TTestDatabase> FDatabase;
    std::string FArchived;
};

TEST_F(DatabaseSwapTest, AFileNoOneHasOpenIsReplacedWholeWithItsOwnerAndMode)
{
    Spoil();
    ASSERT_EQ(::chmod(DatabaseFile().c_str(), 0640), 0);
    // Only root gives files away; others keep their own user.
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(DatabaseFile().c_str(), 4321, 4322), 0);
    }
    const struct stat before = FileStatus(DatabaseFile());
    TDatabaseStorage storage(*FDatabase);
    std::vector<TSwapPoint> reached;
    storage.OnSwapPoint = [&](TSwapPoint point) { reached.push_back(point); };

    storage.ReadArchiveFromFile(ArchivePath());
    EXPECT_EQ(reached,
              (std::vector<TSwapPoint>{TSwapPoint::LogMovedIn, TSwapPoint::Renamed, TSwapPoint::OldClosed}));
    const struct stat after = FileStatus(DatabaseFile());
    EXPECT_NE(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_TRUE(SameBytes(Dump(*FDatabase), FArchived));
    EXPECT_EQ(Query(*FDatabase, "PRAGMA integrity_check"), "ok");
    EXPECT_EQ(FDatabase->CustomVersion(), "T3");
    // Neither the stage nor a side file of the old database is left.
    EXPECT_EQ(FolderFiles(FFolder), (std::vector<std::string>{"archive.bck", "kv.dat"}));
    // The restored file is a database like any other: it is written and read again.
    Execute(*FDatabase, "insert into tb_rates (day, rate, note) values (0, 2, 'after')");
    EXPECT_EQ(Query(*FDatabase, "SELECT group_concat(note) FROM tb_rates"), "archived,after");
}

// The answer of a first read of the file through a new connection that does not wait.
int FirstRead(const std::filesystem::path& file)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_busy_timeout(db, 0);
    const int result = sqlite3_exec(db, "SELECT COUNT(*) FROM tb_items", nullptr, nullptr, nullptr);
    sqlite3_close_v2(db);
    return result;
}

// Whether another process holds a lock of the file that keeps SQLite's readers out: a write lock of
// the bytes they lock to read (from 2 past the 1 GiB offset, 510 of them). Asked in a child, since a
// process sees only the locks of others, and through the system, since a forked child keeps SQLite's
// record of its parent's locks.
bool LockedAgainstReadersElsewhere(const std::filesystem::path& file)
{
    const pid_t child = ::fork();
    if (child == 0) {
        const int fd = ::open(file.c_str(), O_RDONLY);
        struct flock lock
        {
        };
        lock.l_type = F_RDLCK;
        lock.l_whence = SEEK_SET;
        lock.l_start = 0x40000002;
        lock.l_len = 510;
        const bool locked = fd >= 0 && ::fcntl(fd, F_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
        ::_exit(locked ? 1 : 0);
    }
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    return WIFEXITED(status) && WEXITSTATUS(status) == 1;
}

// Between the rename and the removal of the old log and shared memory, which go by their names,
// connections of this process and of others find the new file locked.
TEST_F(DatabaseSwapTest, NewConnectionsWaitUntilTheOldLogIsGone)
{
    Spoil();
    TDatabaseStorage storage(*FDatabase);
    int here = SQLITE_OK;
    bool elsewhere = false;
    storage.OnSwapPoint = [&](TSwapPoint point) {
        if (point == TSwapPoint::Renamed) {
            here = FirstRead(DatabaseFile());
            elsewhere = LockedAgainstReadersElsewhere(DatabaseFile());
        }
    };
    EXPECT_FALSE(LockedAgainstReadersElsewhere(DatabaseFile()));
    storage.ReadArchiveFromFile(ArchivePath());
    EXPECT_EQ(here, SQLITE_BUSY);
    EXPECT_TRUE(elsewhere);
    EXPECT_EQ(FirstRead(DatabaseFile()), SQLITE_OK);
    EXPECT_FALSE(LockedAgainstReadersElsewhere(DatabaseFile()));
    EXPECT_TRUE(SameBytes(Dump(*FDatabase), FArchived));
}

// A connection that another process holds open, waiting for a line on its pipe, and what it read of
// tb_items after that line as its exit status: the count's last byte.
class TForeignConnection
{
public:
    explicit TForeignConnection(const std::string& path)
    {
        int ready[2];
        int go[2];
        EXPECT_EQ(::pipe(ready), 0);
        EXPECT_EQ(::pipe(go), 0);
        FChild = ::fork();
        if (FChild == 0) {
            sqlite3* db = nullptr;
            sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
            sqlite3_exec(db, "SELECT COUNT(*) FROM tb_items", nullptr, nullptr, nullptr);
            char byte = 'r';
            ::write(ready[1], &byte, 1);
            ::read(go[0], &byte, 1);
            sqlite3_stmt* count = nullptr;
            sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM tb_items", -1, &count, nullptr);
            const int rows = sqlite3_step(count) == SQLITE_ROW ? sqlite3_column_int(count, 0) : -1;
            ::_exit(rows & 0xFF);
        }
        char byte = 0;
        EXPECT_EQ(::read(ready[0], &byte, 1), 1);
        FGo = go[1];
        ::close(ready[0]);
        ::close(ready[1]);
        ::close(go[0]);
    }

    // The count that the connection reads now, modulo 256.
    int CountAfter()
    {
        const char byte = 'g';
        EXPECT_EQ(::write(FGo, &byte, 1), 1);
        int status = 0;
        EXPECT_EQ(::waitpid(FChild, &status, 0), FChild);
        ::close(FGo);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t FChild = -1;
    int FGo = -1;
};

// A file that another connection has open keeps its place and gets the restored pages, which that
// connection reads; the database's write lock is held from the start of the restore either way
// (BackupArchiveTest's open connection shows it).
TEST_F(DatabaseSwapTest, AFileOpenElsewhereGetsThePagesCopiedIn)
{
    Spoil();
    TDatabaseStorage storage(*FDatabase);
    std::vector<TSwapPoint> reached;
    storage.OnSwapPoint = [&](TSwapPoint point) { reached.push_back(point); };
    const ino_t inode = FileStatus(DatabaseFile()).st_ino;
    {
        SCOPED_TRACE("a connection of this process");
        const std::unique_ptr<TSqliteConnection> request = FDatabase->OpenConnection();
        storage.ReadArchiveFromFile(ArchivePath());
        const TSqliteStatement count = request->Prepare("SELECT COUNT(*) FROM tb_items");
        ASSERT_EQ(sqlite3_step(count.get()), SQLITE_ROW);
        EXPECT_EQ(sqlite3_column_int(count.get(), 0), 1200);
    }
    Spoil();
    {
        SCOPED_TRACE("a connection of another process");
        TForeignConnection other(DatabaseFile().string());
        storage.ReadArchiveFromFile(ArchivePath());
        EXPECT_EQ(other.CountAfter(), 1200 & 0xFF);
    }
    EXPECT_TRUE(reached.empty());
    EXPECT_EQ(FileStatus(DatabaseFile()).st_ino, inode);
    EXPECT_TRUE(SameBytes(Dump(*FDatabase), FArchived));
}

// A database reached through a link, or under two names, stays where it is: a rename would put the
// restored file in place of one name only.
TEST_F(DatabaseSwapTest, ALinkedDatabaseGetsThePagesCopiedIn)
{
    struct TCase
    {
        const char* name;
        bool symbolic;
    };
    const TCase cases[] = {{"a symbolic link", true}, {"a second name", false}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path real = FFolder / (c.symbolic ? "real.dat" : "other.dat");
        if (c.symbolic) {
            std::filesystem::rename(DatabaseFile(), real);
            std::filesystem::create_symlink(real.filename(), DatabaseFile());
        } else {
            std::filesystem::create_hard_link(DatabaseFile(), real);
        }
        Spoil();
        const ino_t inode = FileStatus(real).st_ino;
        TDatabaseStorage storage(*FDatabase);
        std::vector<TSwapPoint> reached;
        storage.OnSwapPoint = [&](TSwapPoint point) { reached.push_back(point); };
        storage.ReadArchiveFromFile(ArchivePath());
        EXPECT_TRUE(reached.empty());
        EXPECT_EQ(std::filesystem::is_symlink(DatabaseFile()), c.symbolic);
        EXPECT_EQ(FileStatus(real).st_ino, inode);
        EXPECT_EQ(FileStatus(DatabaseFile()).st_ino, inode);
        EXPECT_TRUE(SameBytes(Dump(*FDatabase), FArchived));
        // The folder as it was for the next case.
        std::filesystem::remove(DatabaseFile());
        std::filesystem::rename(real, DatabaseFile());
    }
}

// A restore killed at any step leaves the old database or the new one, whole, even with the old
// one's last commits still in its log; the stage it left behind goes with the next restore.
TEST_F(DatabaseSwapTest, AKillAtAnyStepLeavesTheOldOrTheNewDatabaseWhole)
{
    const std::string row = "insert into tb_rates (day, rate, note) values (0, 7.5, 'in the log only')";
    Execute(*FDatabase, row);
    const std::string old = Dump(*FDatabase);
    struct TCase
    {
        const char* name;
        std::optional<TSwapPoint> point; // none: in the rows
        bool restored;
    };
    const TCase cases[] = {
        {"in the rows", std::nullopt, false},
        {"the old log moved in", TSwapPoint::LogMovedIn, false},
        {"renamed", TSwapPoint::Renamed, true},
        {"the old file closed", TSwapPoint::OldClosed, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TDatabaseStorage storage(*FDatabase);
        storage.ReadArchiveFromFile(ArchivePath());
        // The old database's last commit stays in its log, as after a kill of its server.
        sqlite3* writer = nullptr;
        ASSERT_EQ(sqlite3_open_v2(DatabaseFile().c_str(), &writer, SQLITE_OPEN_READWRITE, nullptr),
                  SQLITE_OK);
        sqlite3_db_config(writer, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        ASSERT_EQ(sqlite3_exec(writer, ("PRAGMA wal_autocheckpoint = 0; " + row).c_str(), nullptr, nullptr,
                               nullptr),
                  SQLITE_OK);
        sqlite3_close_v2(writer);
        ASSERT_GT(std::filesystem::file_size(FFolder / "kv.dat-wal"), 0u);

        const pid_t child = ::fork();
        if (child == 0) {
            storage.OnRestoreProgress = [&c](std::uint64_t done, std::uint64_t, bool&) {
                if (!c.point && done == 600) {
                    ::kill(::getpid(), SIGKILL);
                }
            };
            storage.OnSwapPoint = [&c](TSwapPoint point) {
                if (c.point == point) {
                    ::kill(::getpid(), SIGKILL);
                }
            };
            try {
                storage.ReadArchiveFromFile(ArchivePath());
            } catch (...) {
            }
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        EXPECT_EQ(Query(*FDatabase, "PRAGMA integrity_check"), "ok");
        EXPECT_TRUE(SameBytes(Dump(*FDatabase), c.restored ? FArchived : old));
    }
    TDatabaseStorage(*FDatabase).ReadArchiveFromFile(ArchivePath());
    EXPECT_EQ(FolderFiles(FFolder), (std::vector<std::string>{"archive.bck", "kv.dat"}));
}

} // namespace
