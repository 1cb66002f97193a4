#pragma once

#include "shared/foundation/application/Exceptions.h"

#include <string>
#include <string_view>

namespace Velmoserver {

// A statement or a connection of the server's database file failed. Named apart from the data
// core's Datacore::EDatabaseError, the client's error reply, with which it has nothing in common.
class EServerDatabaseError : public Velmocommons::Exception
{
public:
    using Velmocommons::Exception::Exception;

    // "Database error " followed by SQLite's message, which is also kept apart for the request log.
    static EServerDatabaseError FromSqlite(std::string_view sqliteMessage)
    {
        EServerDatabaseError error("Database error " + std::string(sqliteMessage));
        error.FSqliteMessage = sqliteMessage;
        return error;
    }

    // Empty when the failure did not come from SQLite.
    const std::string& SqliteMessage() const { return FSqliteMessage; }

private:
    std::string FSqliteMessage;
};

} // namespace Velmoserver
