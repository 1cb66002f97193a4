/*
 * Decides at start-up whether a database path and the file behind it can be used, turning each
 * obstacle into an exception whose text names the path. InspectDatabasePlace works on the path
 * alone through POSIX calls, so it needs no connection. CheckDatabaseContents and HoldsNoSchema
 * query through a connection that the caller has already opened.
 */
#include "server/framework/db/DatabaseStartupCheck.h"

#include "shared/foundation/application/Exceptions.h"
#include "server/framework/db/SqliteConnection.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace Velmoserver {

namespace {

// The integrity check stops after this many findings; the first ones say enough.
constexpr int ReportedFindings = 3;

[[noreturn]] void Refuse(const std::string& text)
{
    throw Velmocommons::Exception(text);
}

std::string Reason(int error)
{
    return std::generic_category().message(error);
}

std::string FolderOf(const std::string& path)
{
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    // A bare name such as "data.db" has an empty parent, which stands for the current directory.
    return parent.empty() ? std::string(".") : parent.string();
}

std::string ColumnText(sqlite3_stmt* statement)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    // SQLite returns null for a NULL value, and a std::string must not be built from null.
    return text != nullptr ? text : "";
}

} // namespace

TDatabasePlace InspectDatabasePlace(const std::string& path)
{
    const std::string folder = FolderOf(path);
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        Refuse("The data folder " + folder + " cannot be written: " + Reason(errno) + ".");
    }
    struct stat info
    {
    };
    if (::stat(path.c_str(), &info) != 0) {
        // Only ENOENT counts as missing; any other failure may hide an existing file, so it is
        // refused.
        if (errno == ENOENT) {
            return TDatabasePlace::Missing;
        }
        Refuse("Unable to examine the database file " + path + ": " + Reason(errno) + ".");
    }
    if (S_ISDIR(info.st_mode)) {
        Refuse("The database path " + path + " is a directory, not a database file.");
    }
    if (!S_ISREG(info.st_mode)) {
        Refuse("The database path " + path + " is not a regular file.");
    }
    if (::access(path.c_str(), R_OK | W_OK) != 0) {
        Refuse("The database file " + path + " cannot be read and written: " + Reason(errno) + ".");
    }
    return info.st_size == 0 ? TDatabasePlace::EmptyFile : TDatabasePlace::DatabaseFile;
}

void CheckDatabaseContents(TSqliteConnection& connection, const std::string& path)
{
    std::string findings;
    int count = 0;
    {
        const TSqliteStatement check =
            connection.Prepare("PRAGMA quick_check(" + std::to_string(ReportedFindings) + ")");
        int result = SQLITE_ROW;
        while ((result = sqlite3_step(check.get())) == SQLITE_ROW) {
            findings += (count++ > 0 ? "; " : "") + ColumnText(check.get());
        }
        // A step that ends in an error leaves the findings incomplete, so SQLite's own message is
        // reported instead.
        if (result != SQLITE_DONE) {
            Refuse("The database file " + path + " is damaged: " + connection.LastError() + ".");
        }
    }
    // An intact file yields exactly one row, "ok"; two findings a and b arrive here as "a; b" with
    // count 2.
    if (count != 1 || findings != "ok") {
        Refuse("The database file " + path + " is damaged: " + findings + ".");
    }
    if (sqlite3_db_readonly(connection.Handle(), "main") != 0) {
        Refuse("The database file " + path + " cannot be written: SQLite opened it read-only.");
    }
    std::string error;
    // IMMEDIATE takes the write lock now; a plain BEGIN would put off any failure until the first
    // write.
    if (!connection.TryExecute("BEGIN IMMEDIATE", error)) {
        Refuse("The database file " + path + " cannot be written: " + error + ".");
    }
    connection.RollbackOpenTransaction();
}

bool HoldsNoSchema(TSqliteConnection& connection)
{
    try {
        const TSqliteStatement statement = connection.Prepare("SELECT COUNT(*) FROM sqlite_master");
        return sqlite3_step(statement.get()) == SQLITE_ROW && sqlite3_column_int64(statement.get(), 0) == 0;
    } catch (const std::exception&) {
        // An unreadable schema counts as holding something, so failure never passes for emptiness.
        return false;
    }
}

} // namespace Velmoserver
