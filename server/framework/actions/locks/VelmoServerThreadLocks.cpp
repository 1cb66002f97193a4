// Edit locks: rows of tb_objects that a session writes for every object of a tree it opens for
// editing. A lock is advisory and counts while the session that wrote it is alive, that is while
// its tb_sessions row was used within the session time-out: an editor who keeps working keeps the
// lock however long ago it was taken, and the lock lapses with the session once its user goes idle.
#include "server/framework/db/SQLiteSelectQuery.h"
#include "server/framework/dispatch/VelmoServerThread.h"
#include "server/framework/schema/CoreSchemaIds.h"
#include "server/framework/schema/SchemaCatalogs.h"
#include "server/framework/sessions/SessionTimeout.h"

#include "shared/datacore/objects/BasicObjectList.h"

#include <optional>

namespace Velmoserver {

using Datacore::TBasicDataObject;

namespace {

using CoreSchema::ObjectsTable;
using CoreSchema::SessionsTable;

// The tree walk shared by the four tree operations: sub-objects first (a list stands for its
// members), the object itself last; the first false ends the walk.
template <typename TOperation> bool WalkTree(TBasicDataObject& object, TOperation operation)
{
    for (int i = 0; i < object.GetSubObjectCount(); ++i) {
        TBasicDataObject* sub = object.GetSubObject(i);
        if (sub->IsObjectList()) {
            const auto* list = static_cast<const Datacore::TBasicObjectList*>(sub);
            for (int n = 0; n < list->GetItemCount(); ++n) {
                if (!WalkTree(*list->GetItem(n), operation)) {
                    return false;
                }
            }
        } else if (!WalkTree(*sub, operation)) {
            return false;
        }
    }
    return operation(object);
}

} // namespace

std::optional<bool> TVelmoServerThread::HasLiveLock(const TBasicDataObject& object, bool ofThisSession)
{
    const TFieldsArray& fields = GetFieldsArray();
    const std::string& locks = GetTablesArray().GetTableName(ObjectsTable);
    const std::string& sessions = GetTablesArray().GetTableName(SessionsTable);
    TSQLiteSelectQuery query(this);
    query.SetSql("SELECT " + locks + ".id FROM " + locks + " WHERE " +
                 fields.GetField(CoreSchema::ObjectSessionId) + (ofThisSession ? " == ?1" : " <> ?1") +
                 " AND " + fields.GetField(CoreSchema::ObjectLockType) + " = ?2 AND " +
                 fields.GetField(CoreSchema::ObjectLockObjectId) + " = ?3 AND EXISTS (SELECT * FROM " +
                 sessions + " WHERE " + fields.GetField(CoreSchema::SessionSessionId) + " = " +
                 fields.GetField(CoreSchema::ObjectSessionId) + " AND " +
                 fields.GetField(CoreSchema::SessionLastAccess) + " >= ?4) LIMIT 1");
    query.SetParams({SessionId(), std::int64_t{object.GetTypeId()}, std::int64_t{object.GetId()},
                     OldestLiveAccess(GetSessionTimeout(), ClockNow())});
    if (!query.Execute(TOnFailure::Quiet)) {
        return std::nullopt;
    }
    return query.GetRowCount() > 0;
}

bool TVelmoServerThread::IsNotLockedByOther(TBasicDataObject& object)
{
    // A test that cannot be made reads as locked by another session.
    return HasLiveLock(object, false) == false;
}

bool TVelmoServerThread::IsLockedByThisSession(TBasicDataObject& object)
{
    return HasLiveLock(object, true) == true;
}

bool TVelmoServerThread::InsertLock(TBasicDataObject& object)
{
    return ExecuteSql(
        "INSERT INTO " + GetTablesArray().GetTableName(ObjectsTable) + " VALUES (NULL, ?1, ?2, ?3, ?4)",
        {std::int64_t{object.GetTypeId()}, std::int64_t{object.GetId()}, SessionId(), ClockNow()},
        TOnFailure::ReplyError);
}

bool TVelmoServerThread::DeleteLock(TBasicDataObject& object)
{
    const TFieldsArray& fields = GetFieldsArray();
    return ExecuteSql("DELETE FROM " + GetTablesArray().GetTableName(ObjectsTable) + " WHERE " +
                          fields.GetField(CoreSchema::ObjectLockObjectId) + " = ?1 AND " +
                          fields.GetField(CoreSchema::ObjectLockType) + " = ?2 AND " +
                          fields.GetField(CoreSchema::ObjectSessionId) + " == ?3",
                      {std::int64_t{object.GetId()}, std::int64_t{object.GetTypeId()}, SessionId()},
                      TOnFailure::ReplyError);
}

bool TVelmoServerThread::IsTreeNotLockedByOther(TBasicDataObject& object)
{
    return WalkTree(object, [this](TBasicDataObject& item) { return IsNotLockedByOther(item); });
}

bool TVelmoServerThread::IsTreeLockedByThisSession(TBasicDataObject& object)
{
    return WalkTree(object, [this](TBasicDataObject& item) { return IsLockedByThisSession(item); });
}

bool TVelmoServerThread::LockTree(TBasicDataObject& object)
{
    return WalkTree(object, [this](TBasicDataObject& item) { return InsertLock(item); });
}

bool TVelmoServerThread::UnlockTree(TBasicDataObject& object)
{
    return WalkTree(object, [this](TBasicDataObject& item) { return DeleteLock(item); });
}

bool TVelmoServerThread::ObjectIdExists(TBasicDataObject& object)
{
    const TDBObject* entry = GetObjectsArray().GetObject(object.GetTypeId());
    if (entry == nullptr) {
        return false;
    }
    const std::string sql =
        "SELECT id FROM " + GetTablesArray().GetTableName(entry->MainTable) + " WHERE id = ?1";
    TSqliteStatement statement;
    if (!PrepareStatement(sql, statement, TOnFailure::ReplyError)) {
        return false;
    }
    const int result = BindParams(statement.get(), {std::int64_t{object.GetId()}})
                           ? sqlite3_step(statement.get())
                           : SQLITE_ERROR;
    if (result == SQLITE_ROW) {
        return true;
    }
    if (result != SQLITE_DONE) {
        ReportStatementError(sql);
    }
    return false;
}

} // namespace Velmoserver
