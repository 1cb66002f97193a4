#pragma once

#include "foundation/application/Exceptions.h"

#include <string>
#include <string_view>

namespace Velmoserver {

// A statement or a connection of the database file failed.
class EDatabaseError : public Velmocommons::Exception
{
public:
    using Velmocommons::Exception::Exception;

    // "Database error " followed by SQLite's message, which is also kept apart for the request log.
    static EDatabaseError FromSqlite(std::string_view sqliteMessage)
    {
        EDatabaseError error("Database error " + std::string(sqliteMessage));
        error.FSqliteMessage = sqliteMessage;
        return error;
    }

    // Empty when the failure did not come from SQLite.
    const std::string& SqliteMessage() const { return FSqliteMessage; }

private:
    std::string FSqliteMessage;
};

} // namespace Velmoserver
