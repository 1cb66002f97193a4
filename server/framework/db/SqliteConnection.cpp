/*
 * Opens and closes one SQLite handle and runs statements on it, turning failures into exceptions
 * or result codes. Construction installs the commit watch first and then, if asked, switches the
 * journal. Statements with bound values go through a cache made on first use, while those from
 * Prepare are finalized with their holder. FWatch is shared by the hooks, the cache and the
 * checkpoint methods, so its address must not change while the connection lives. The handle is
 * opened without SQLite's own mutex, so only one thread at a time may use it.
 */
#include "server/framework/db/SqliteConnection.h"

#include "server/framework/db/CheckpointPace.h"
#include "server/framework/db/DataGeneration.h"
#include "server/framework/db/DatabaseErrors.h"
#include "server/framework/db/StatementCache.h"

#include <fcntl.h>
#include <unistd.h>

#include <climits>

namespace Velmoserver {

namespace {

// SQLite would create a missing file readable by everyone; the database holds users' data.
void CreateOwnerOnly(const std::string& path)
{
    if (path.empty() || path == ":memory:") {
        return;
    }
    // O_EXCL leaves an existing file and its permissions alone. It also avoids opening and closing
    // that file, which would drop the POSIX locks held on it by other connections of this process.
    // A failure is not reported here; SQLite's own open follows.
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (descriptor >= 0) {
        ::close(descriptor);
    }
}

bool BindParam(sqlite3_stmt* statement, int index, const TSqlValue& value)
{
    struct TBinder
    {
        sqlite3_stmt* statement;
        int index;
        int operator()(std::monostate) const { return sqlite3_bind_null(statement, index); }
        int operator()(std::int64_t number) const { return sqlite3_bind_int64(statement, index, number); }
        int operator()(double number) const { return sqlite3_bind_double(statement, index, number); }
        int operator()(const std::string& text) const
        {
            // Copied by SQLite, since the value may be gone before the statement is stepped.
            return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT,
                                       SQLITE_UTF8);
        }
    };
    return std::visit(TBinder{statement, index}, value) == SQLITE_OK;
}

} // namespace

bool BindParams(sqlite3_stmt* statement, const TSqlParams& params)
{
    if (params.size() > static_cast<std::size_t>(INT_MAX)) {
        return false;
    }
    // SQLite counts parameters from 1, so params[0] goes to index 1. A value too many is refused
    // with SQLITE_RANGE and gives false; parameters never bound read as NULL.
    for (std::size_t i = 0; i < params.size(); ++i) {
        if (!BindParam(statement, static_cast<int>(i) + 1, params[i])) {
            return false;
        }
    }
    return true;
}

TSqliteConnection::TSqliteConnection(const std::string& path, TJournal journal)
{
    CreateOwnerOnly(path);
    const int result = sqlite3_open_v2(
        path.c_str(), &FHandle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (result != SQLITE_OK) {
        // A failed open still leaves a handle to close, except when SQLite had no memory for one.
        if (FHandle == nullptr) {
            throw EServerDatabaseError("Unable to open database " + path);
        }
        // The message belongs to the handle, so the error is made before the close.
        const EServerDatabaseError error = EServerDatabaseError::FromSqlite(sqlite3_errmsg(FHandle));
        sqlite3_close_v2(FHandle);
        throw error;
    }
    try {
        sqlite3_busy_timeout(FHandle, BusyTimeout);
        WatchCommits(FHandle, &FWatch);
        if (journal == TJournal::WriteAheadLog) {
            UseWriteAheadLog();
        }
    } catch (...) {
        // The destructor does not run for a constructor that throws, so the handle is closed here.
        sqlite3_close_v2(FHandle);
        throw;
    }
}

TSqliteConnection::~TSqliteConnection()
{
    RollbackOpenTransaction();
    // Idle statements are finalized before the close. If one is still held, sqlite3_close_v2 puts
    // off the real close until it is finalized.
    FCache.reset();
    sqlite3_close_v2(FHandle);
}

void TSqliteConnection::UseWriteAheadLog()
{
    // The pragma answers the mode in force, which stays the old one when the switch is refused.
    const TSqliteStatement statement = Prepare("PRAGMA journal_mode = WAL");
    const int result = sqlite3_step(statement.get());
    const auto* mode = result == SQLITE_ROW ? sqlite3_column_text(statement.get(), 0) : nullptr;
    if (mode == nullptr) {
        throw EServerDatabaseError::FromSqlite(LastError());
    }
    // An in-memory database answers "memory" and is refused here; it has to be opened with
    // TJournal::AsFound.
    if (std::string_view(reinterpret_cast<const char*>(mode)) != "wal") {
        throw EServerDatabaseError::FromSqlite("the journal could not be switched to write-ahead logging");
    }
    // A commit must survive a power cut too, not only a crash of the program.
    Execute("PRAGMA synchronous = FULL");
    // Reached only after the switch succeeded; until then OthersCommittedSinceLastCheck goes by
    // the data version.
    FWatch.Foreign = TForeignCommits::Of(FHandle);
}

void TSqliteConnection::Execute(const std::string& sql)
{
    std::string error;
    if (!TryExecute(sql, error)) {
        throw EServerDatabaseError::FromSqlite(error);
    }
}

void TSqliteConnection::Execute(std::string_view sql, const TSqlParams& params)
{
    TSqliteStatement statement;
    if (PrepareCached(sql, statement) != SQLITE_OK) {
        throw EServerDatabaseError::FromSqlite(LastError());
    }
    if (!BindParams(statement.get(), params)) {
        throw EServerDatabaseError::FromSqlite(LastError());
    }
    int result = SQLITE_ROW;
    // Rows are stepped over and dropped, so a statement that returns some still runs to its end.
    while (result == SQLITE_ROW) {
        result = sqlite3_step(statement.get());
    }
    if (result != SQLITE_DONE) {
        throw EServerDatabaseError::FromSqlite(LastError());
    }
}

bool TSqliteConnection::TryExecute(const std::string& sql, std::string& error)
{
    char* message = nullptr;
    // Stops at the first failing statement; the earlier ones keep their effect unless a
    // transaction was opened around them.
    const int result = sqlite3_exec(FHandle, sql.c_str(), nullptr, nullptr, &message);
    if (result != SQLITE_OK) {
        error = message != nullptr ? message : sqlite3_errstr(result);
    }
    sqlite3_free(message);
    return result == SQLITE_OK;
}

TSqliteStatement TSqliteConnection::Prepare(std::string_view sql)
{
    sqlite3_stmt* statement = nullptr;
    if (sql.size() > static_cast<std::size_t>(INT_MAX) ||
        sqlite3_prepare_v2(FHandle, sql.data(), static_cast<int>(sql.size()), &statement, nullptr) !=
            SQLITE_OK) {
        sqlite3_finalize(statement);
        throw EServerDatabaseError::FromSqlite(LastError());
    }
    return TSqliteStatement(statement);
}

int TSqliteConnection::PrepareCached(std::string_view sql, TSqliteStatement& statement)
{
    if (!FCache) {
        FCache = std::make_shared<TStatementCache>(FHandle, &FWatch);
    }
    return FCache->Prepare(sql, statement);
}

std::string TSqliteConnection::LastError() const
{
    return sqlite3_errmsg(FHandle);
}

bool TSqliteConnection::InTransaction() const
{
    return sqlite3_get_autocommit(FHandle) == 0;
}

void TSqliteConnection::ReleaseCheckpoint(TCheckpointPace* pace) noexcept
{
    FWatch.HoldCheckpoint = false;
    RunDueCheckpoint(FHandle, FWatch, pace);
}

void TSqliteConnection::RestartLongLog(TCheckpointPace& pace) noexcept
{
    // Without a claim CheckpointDue stays set, so that ReleaseCheckpoint can still find the
    // checkpoint due.
    if (!FWatch.CheckpointDue || !pace.ClaimRestart(FWatch.LogPages)) {
        return;
    }
    FWatch.CheckpointDue = false;
    // Once the log is copied back and no reader is left in it, the next writer starts it over.
    // Refused (SQLITE_BUSY) when a reader stays in it; what could be copied back is copied.
    sqlite3_busy_timeout(FHandle, RestartWait);
    sqlite3_wal_checkpoint_v2(FHandle, "main", SQLITE_CHECKPOINT_RESTART, nullptr, nullptr);
    sqlite3_busy_timeout(FHandle, BusyTimeout);
    pace.Finish();
}

void TSqliteConnection::RollbackOpenTransaction() noexcept
{
    if (InTransaction()) {
        sqlite3_exec(FHandle, "ROLLBACK TRANSACTION", nullptr, nullptr, nullptr);
    }
}

TOtherCommits TSqliteConnection::OthersCommittedSinceLastCheck()
{
    if (FWatch.Foreign) {
        return FWatch.Foreign->OthersCommitted(FHandle);
    }
    TSqliteStatement statement;
    std::optional<std::int64_t> version;
    if (PrepareCached("PRAGMA data_version", statement) == SQLITE_OK &&
        sqlite3_step(statement.get()) == SQLITE_ROW) {
        version = sqlite3_column_int64(statement.get(), 0);
    }
    // An unreadable version counts as a change, and so does the first call, when FSeenDataVersion
    // is empty. Reading 2, 2, 3 in a row gives Some, None, Some; the connection's own commits do
    // not move the number.
    const bool changed = !version || version != FSeenDataVersion;
    FSeenDataVersion = version;
    return changed ? TOtherCommits::Some : TOtherCommits::None;
}

} // namespace Velmoserver
