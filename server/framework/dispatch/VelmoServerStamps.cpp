// Writing the bookkeeping stamps that requests gathered: the object history's access times and the
// sessions' last accesses.
#include "server/framework/db/DatabaseErrors.h"
#include "server/framework/db/Transaction.h"
#include "server/framework/dispatch/VelmoServer.h"
#include "server/framework/schema/CoreSchemaIds.h"
#include "server/framework/schema/SchemaCatalogs.h"

namespace Velmoserver {

namespace {

// One transaction on a connection of its own, in its turn among the request writers; a failure is
// logged as a warning.
template <typename TStamp, typename TWrite>
bool WriteStamps(TVelmoServer& server, const std::vector<TStamp>& stamps, std::string_view what, TWrite write)
{
    try {
        const std::unique_ptr<TSqliteConnection> connection = server.OpenConnection();
        // Stamps are read from their tables, never from a kept object reply.
        const TSqliteConnection::TBookkeepingScope bookkeeping(*connection);
        TTransaction transaction(*connection, &server.CommitGroup());
        for (const TStamp& stamp : stamps) {
            write(*connection, stamp);
        }
        transaction.Commit();
        return true;
    } catch (const EServerDatabaseError& error) {
        server.Log()->Warning("Unable to write the " + std::string(what), error.what());
        return false;
    }
}

} // namespace

bool TVelmoServer::WriteAccessStamps(const std::vector<TAccessStamp>& stamps)
{
    const TFieldsArray& fields = GetFieldsArray();
    const std::string sql = "UPDATE " + GetTablesArray().GetTableName(CoreSchema::ObjectsHistoryTable) +
                            " SET " + fields.GetColumnName(CoreSchema::ObjectHistoryAccessTime) + " = ?1, " +
                            fields.GetColumnName(CoreSchema::ObjectHistoryAccessedBy) + " = ?2 WHERE " +
                            fields.GetColumnName(CoreSchema::ObjectHistoryType) + " = ?3 AND " +
                            fields.GetColumnName(CoreSchema::ObjectHistoryObjectId) + " = ?4";
    return WriteStamps(*this, stamps, "access times of the object history",
                       [&sql](TSqliteConnection& connection, const TAccessStamp& stamp) {
                           connection.Execute(sql, {stamp.Time, std::int64_t{stamp.UserId},
                                                    std::int64_t{stamp.TypeId}, std::int64_t{stamp.ObjectId}});
                       });
}

// A touch written at once since it was queued is not set back.
bool TVelmoServer::WriteSessionTouches(const std::vector<TSessionTouch>& touches)
{
    const TFieldsArray& fields = GetFieldsArray();
    const std::string sql = "UPDATE " + GetTablesArray().GetTableName(CoreSchema::SessionsTable) + " SET " +
                            fields.GetColumnName(CoreSchema::SessionLastAccess) + " = MAX(" +
                            fields.GetColumnName(CoreSchema::SessionLastAccess) + ", ?1) WHERE " +
                            fields.GetField(CoreSchema::SessionSessionId) + " = ?2";
    return WriteStamps(*this, touches, "last accesses of the sessions",
                       [&sql](TSqliteConnection& connection, const TSessionTouch& touch) {
                           connection.Execute(sql, {touch.Time, touch.SessionId});
                       });
}

} // namespace Velmoserver
