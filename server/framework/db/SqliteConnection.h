#pragma once

#include "server/framework/db/DataGeneration.h"

#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Velmoserver {

class TStatementCache;

// Finalizes a statement, or hands a cached one back to its connection's cache for reuse (finalized
// instead when the cache is gone).
struct TStatementFinalizer
{
    std::weak_ptr<TStatementCache> Cache;
    void operator()(sqlite3_stmt* statement) const;
};

// A prepared statement, finalized (or given back to its cache) with its owner.
using TSqliteStatement = std::unique_ptr<sqlite3_stmt, TStatementFinalizer>;

// A value from outside the program (a request, a file) for a statement; it is bound, never spliced
// into the SQL text. std::monostate stands for NULL.
using TSqlValue = std::variant<std::monostate, std::int64_t, double, std::string>;
using TSqlParams = std::vector<TSqlValue>;

// Binds params to the parameters 1..n of the statement; false when SQLite refuses one.
bool BindParams(sqlite3_stmt* statement, const TSqlParams& params);

// One SQLite connection to the database file, which it creates owner-only when missing. Every
// connection waits up to BusyTimeout for another writer. The file is kept in write-ahead-log mode,
// so that readers never block the writer, with full syncs at commit. A transaction still open when
// the connection goes is rolled back explicitly before the close. Every commit but bookkeeping's
// stamps the tables it wrote (DataGeneration.h).
class TSqliteConnection
{
public:
    static constexpr int BusyTimeout = 10000; // milliseconds
    // How long the start of a log anew waits for the readers still in it, while the writers wait.
    static constexpr int RestartWait = 100; // milliseconds

    enum class TJournal {
        WriteAheadLog,
        AsFound, // leaves the file as it is, for reading a file that may yet be refused
    };

    // EServerDatabaseError when the file cannot be opened.
    explicit TSqliteConnection(const std::string& path, TJournal journal = TJournal::WriteAheadLog);
    TSqliteConnection(const TSqliteConnection&) = delete;
    TSqliteConnection& operator=(const TSqliteConnection&) = delete;
    ~TSqliteConnection();

    sqlite3* Handle() const { return FHandle; }

    // Also syncs fully at commit. EServerDatabaseError when the file cannot be switched (it is no
    // database, or another connection holds it in the old mode).
    void UseWriteAheadLog();

    // One or more statements; EServerDatabaseError with SQLite's message on failure.
    void Execute(const std::string& sql);
    // The same without raising: false with SQLite's message in error.
    bool TryExecute(const std::string& sql, std::string& error);
    // One statement with values bound to its parameters 1..n, stepped to its end (prepared once per
    // text through the statement cache); EServerDatabaseError on failure.
    void Execute(std::string_view sql, const TSqlParams& params);
    // The first statement of the text; EServerDatabaseError on failure.
    TSqliteStatement Prepare(std::string_view sql);
    // The same from the connection's statement cache, which keeps it for the next use of the same
    // text once its holder lets go; SQLite's result code, statement empty unless SQLITE_OK.
    int PrepareCached(std::string_view sql, TSqliteStatement& statement);
    // SQLite's message of the connection's last failure.
    std::string LastError() const;

    bool InTransaction() const;
    void RollbackOpenTransaction() noexcept;

    // Whether a commit that no hooked connection of this program made may have reached the file
    // since the last look of any connection (TForeignCommits: some while the file's account knows
    // nothing of it); without the write-ahead log, whether any other connection committed since
    // this one's last call (SQLite's data version: some on the first call). Some when it cannot be
    // told.
    TOtherCommits OthersCommittedSinceLastCheck();

    // While set, the tables that the connection's statements read are added to tables, whether the
    // statements are prepared now or come again from the statement cache; nullptr stops.
    void RecordTablesRead(TTableSet* tables) { FWatch.Recording = tables; }

    // While it lives, the connection's commits leave the data generation as it stands: only for
    // bookkeeping that no kept object reply reads (the sessions' times and flags, access stamps).
    class TBookkeepingScope
    {
    public:
        explicit TBookkeepingScope(TSqliteConnection& connection) : FConnection(connection)
        {
            FConnection.FWatch.Bookkeeping = true;
        }
        TBookkeepingScope(const TBookkeepingScope&) = delete;
        TBookkeepingScope& operator=(const TBookkeepingScope&) = delete;
        ~TBookkeepingScope() { FConnection.FWatch.Bookkeeping = false; }

    private:
        TSqliteConnection& FConnection;
    };

    // While a writer's turn is held, a checkpoint due at its commit waits for ReleaseCheckpoint, which
    // runs it then (with a pace, only when the pace of the file's writers says it is due).
    void HoldCheckpoint() { FWatch.HoldCheckpoint = true; }
    void ReleaseCheckpoint(TCheckpointPace* pace = nullptr) noexcept;
    // Still in the turn, after its commit: starts the log over when the pace finds it too long
    // (TCheckpointPace::ClaimRestart); the checkpoint due, if any, is then done.
    void RestartLongLog(TCheckpointPace& pace) noexcept;

private:
    sqlite3* FHandle = nullptr;
    TCommitWatch FWatch;
    std::shared_ptr<TStatementCache> FCache;
    std::optional<std::int64_t> FSeenDataVersion;
};

} // namespace Velmoserver
