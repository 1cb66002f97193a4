// The kvserver programs that a process's window tests share: each holder finds the database as a
// fresh start leaves it and no session, and no two holders share one.
#include "testsupport/client/LoggedInKvServer.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

namespace {

using ClientTest::TKvServerProcess;
using ClientTest::TLoggedInKvServer;

// The first column of the first row; "<none>" without one.
std::string QueryText(const std::filesystem::path& database, const std::string& sql)
{
    sqlite3* connection = nullptr;
    std::string text = "<none>";
    if (sqlite3_open_v2(database.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        // The running server may hold a lock on the same file, so a statement waits up to ten
        // seconds for it.
        sqlite3_busy_timeout(connection, 10000);
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(connection, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0) != nullptr) {
            text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
        // Finalized before the close, which would be refused with a statement still open. Both
        // calls accept null.
        sqlite3_finalize(statement);
    }
    sqlite3_close(connection);
    return text;
}

std::size_t FilesIn(const std::filesystem::path& folder)
{
    // Errors go into the code instead of being thrown, so a folder that does not exist counts as 0
    // files.
    std::size_t count = 0;
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        count += it->is_regular_file() ? 1 : 0;
    }
    return count;
}

TEST(SharedKvServers, TheNextHolderGetsTheSameProgramOnTheTemplateDatabaseWithoutSessions)
{
    int port = 0;
    std::filesystem::path folder;
    {
        // The inner scope ends the first holder before the next one asks for a program.
        TLoggedInKvServer server;
        ASSERT_TRUE(server.Ready()) << server.Output();
        port = server.FServer.Port();
        folder = server.FServer.DataFolder();
        // Reading the row back proves that it was written, so the count of 0 further down means
        // the database was put back.
        EXPECT_EQ(QueryText(folder / "kv.dat",
                            "INSERT INTO tb_memodicts (dictid, value) VALUES (1, 'kept') RETURNING value"),
                  "kept");
        EXPECT_GT(FilesIn(folder / "Sessions"), 0u) << "the login made a session";
    }
    TLoggedInKvServer again;
    ASSERT_TRUE(again.Ready()) << again.Output();
    // The same port and folder show that the program was kept, while the checks after them show
    // that its data was not.
    EXPECT_EQ(again.FServer.Port(), port) << "the program was kept";
    EXPECT_EQ(again.FServer.DataFolder(), folder);
    EXPECT_EQ(QueryText(folder / "kv.dat", "SELECT COUNT(*) FROM tb_memodicts WHERE value = 'kept'"), "0");
    EXPECT_EQ(QueryText(folder / "kv.dat", "SELECT COUNT(*) FROM tb_users"), "1") << "the administrator only";
    EXPECT_EQ(FilesIn(folder / "Sessions"), 1u) << "only the new holder's login";
}

TEST(SharedKvServers, ASecondHolderOrOtherSettingsGetAProgramOfTheirOwn)
{
    // All three live at once, and the first two have equal settings, so only being held keeps them
    // apart.
    const TKvServerProcess first;
    const TKvServerProcess second;
    const TKvServerProcess other("[NBP]\nApiUrl=http://127.0.0.1:9/\n");
    // A port of 0 is ruled out first, as it would pass for different from a real one.
    ASSERT_NE(first.Port(), 0) << first.Output();
    ASSERT_NE(second.Port(), 0) << second.Output();
    ASSERT_NE(other.Port(), 0) << other.Output();
    EXPECT_NE(first.Port(), second.Port());
    EXPECT_NE(first.DataFolder(), second.DataFolder());
    EXPECT_NE(other.Port(), first.Port());
    EXPECT_NE(other.Port(), second.Port());
}

} // namespace
