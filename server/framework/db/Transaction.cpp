#include "server/framework/db/Transaction.h"

#include "server/framework/db/DatabaseErrors.h"
#include "server/framework/db/SqliteConnection.h"

#include <utility>

namespace Velmoserver {

TTransaction::TTransaction(TSqliteConnection& connection) : FConnection(&connection)
{
    connection.Execute("BEGIN IMMEDIATE TRANSACTION");
}

TTransaction::TTransaction(TTransaction&& other) noexcept
    : FConnection(std::exchange(other.FConnection, nullptr))
{
}

TTransaction::~TTransaction()
{
    Rollback();
}

void TTransaction::Commit()
{
    if (FConnection == nullptr) {
        throw EServerDatabaseError("Database error: no transaction is open.");
    }
    std::string error;
    if (!FConnection->TryExecute("COMMIT TRANSACTION", error)) {
        Rollback();
        throw EServerDatabaseError::FromSqlite(error);
    }
    FConnection = nullptr;
}

void TTransaction::Rollback() noexcept
{
    if (FConnection != nullptr) {
        std::exchange(FConnection, nullptr)->RollbackOpenTransaction();
    }
}

} // namespace Velmoserver
