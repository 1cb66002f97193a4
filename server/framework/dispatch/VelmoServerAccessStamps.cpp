// Writing the object history's access stamps that the loads gathered.
#include "server/framework/db/DatabaseErrors.h"
#include "server/framework/dispatch/VelmoServer.h"
#include "server/framework/schema/CoreSchemaIds.h"
#include "server/framework/schema/SchemaCatalogs.h"

namespace Velmoserver {

bool TVelmoServer::WriteAccessStamps(const std::vector<TAccessStamp>& stamps)
{
    const TFieldsArray& fields = GetFieldsArray();
    const std::string sql = "UPDATE " + GetTablesArray().GetTableName(CoreSchema::ObjectsHistoryTable) +
                            " SET " + fields.GetColumnName(CoreSchema::ObjectHistoryAccessTime) + " = ?1, " +
                            fields.GetColumnName(CoreSchema::ObjectHistoryAccessedBy) + " = ?2 WHERE " +
                            fields.GetColumnName(CoreSchema::ObjectHistoryType) + " = ?3 AND " +
                            fields.GetColumnName(CoreSchema::ObjectHistoryObjectId) + " = ?4";
    try {
        const std::unique_ptr<TSqliteConnection> connection = OpenConnection();
        // Access times are read from the history, never from a kept object reply.
        const TSqliteConnection::TBookkeepingScope bookkeeping(*connection);
        connection->Execute("BEGIN IMMEDIATE TRANSACTION");
        for (const TAccessStamp& stamp : stamps) {
            connection->Execute(sql, {stamp.Time, std::int64_t{stamp.UserId}, std::int64_t{stamp.TypeId},
                                      std::int64_t{stamp.ObjectId}});
        }
        // An uncommitted transaction is rolled back with the connection.
        connection->Execute("COMMIT TRANSACTION");
        return true;
    } catch (const EServerDatabaseError& error) {
        LogWarning("Unable to write the access times of the object history", error.what());
        return false;
    }
}

} // namespace Velmoserver
