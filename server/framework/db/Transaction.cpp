#include "server/framework/db/Transaction.h"

#include "server/framework/db/CommitGroup.h"
#include "server/framework/db/DatabaseErrors.h"
#include "server/framework/db/SqliteConnection.h"

#include <chrono>
#include <string>
#include <string_view>
#include <utility>

namespace Velmoserver {

namespace {

// Set outside a transaction only; SQLite refuses it within one. These run with the connection's
// prepared statements: parsing them again at every write costs more than running them.
constexpr std::string_view SyncAtCommit = "PRAGMA synchronous = FULL";
constexpr std::string_view SyncByGroup = "PRAGMA synchronous = NORMAL";
constexpr std::string_view BeginSql = "BEGIN IMMEDIATE TRANSACTION";
constexpr std::string_view CommitSql = "COMMIT TRANSACTION";

// Back to full syncs, a log grown too long started over while no other writer may write, and the
// turn to the next writer of the group; then, unless the caller runs it later, the checkpoint that
// the commit may have made due, which the next writer need not wait for.
void LeaveGroup(TSqliteConnection& connection, TCommitGroup& group, bool runCheckpoint = true) noexcept
{
    try {
        connection.Execute(SyncAtCommit, {});
    } catch (const EServerDatabaseError&) {
        // The next transaction sets its own.
    }
    connection.RestartLongLog(group.Checkpoints());
    group.LeaveWriter();
    if (runCheckpoint) {
        connection.ReleaseCheckpoint(&group.Checkpoints());
    }
}

} // namespace

TTransaction::TTransaction(TSqliteConnection& connection, TCommitGroup* group)
    // A connection already in a transaction fails at BEGIN at once, as without a group.
    : FConnection(&connection), FGroup(connection.InTransaction() ? nullptr : group)
{
    if (FGroup != nullptr &&
        !FGroup->EnterWriter(std::chrono::milliseconds(TSqliteConnection::BusyTimeout))) {
        throw EServerDatabaseError::FromSqlite(sqlite3_errstr(SQLITE_BUSY));
    }
    try {
        if (FGroup != nullptr) {
            connection.HoldCheckpoint();
            connection.Execute(SyncByGroup, {});
        }
        connection.Execute(BeginSql, {});
    } catch (...) {
        if (FGroup != nullptr) {
            LeaveGroup(connection, *FGroup);
        }
        throw;
    }
}

TTransaction::TTransaction(TTransaction&& other) noexcept
    : FConnection(std::exchange(other.FConnection, nullptr)), FGroup(std::exchange(other.FGroup, nullptr))
{
}

TTransaction::~TTransaction()
{
    Rollback();
}

void TTransaction::Commit()
{
    TSqliteConnection* connection = FConnection;
    TCommitGroup* group = FGroup;
    const std::uint64_t commit = CommitAndLeave();
    if (group != nullptr && !group->WaitDurable(commit, connection->Handle())) {
        throw EServerDatabaseError::FromSqlite("the write-ahead log could not be synced");
    }
}

void TTransaction::CommitToLog()
{
    CommitAndLeave();
}

void TTransaction::CommitToLogBeforeCheckpoint()
{
    CommitAndLeave(false);
}

std::uint64_t TTransaction::CommitAndLeave(bool runCheckpoint)
{
    if (FConnection == nullptr) {
        throw EServerDatabaseError("Database error: no transaction is open.");
    }
    try {
        FConnection->Execute(CommitSql, {});
    } catch (const EServerDatabaseError&) {
        Rollback();
        throw;
    }
    TSqliteConnection& connection = *std::exchange(FConnection, nullptr);
    TCommitGroup* group = std::exchange(FGroup, nullptr);
    if (group == nullptr) {
        return 0;
    }
    const std::uint64_t commit = group->Committed();
    LeaveGroup(connection, *group, runCheckpoint);
    return commit;
}

void TTransaction::Rollback() noexcept
{
    if (FConnection == nullptr) {
        return;
    }
    TSqliteConnection& connection = *std::exchange(FConnection, nullptr);
    connection.RollbackOpenTransaction();
    if (TCommitGroup* group = std::exchange(FGroup, nullptr)) {
        LeaveGroup(connection, *group);
    }
}

} // namespace Velmoserver
