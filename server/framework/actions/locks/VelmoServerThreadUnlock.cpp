// Small handlers around locks and sessions: releasing this session's edit locks (ActionUnlockObjects),
// asking whether another session edits an object (10), whether an object exists (11), and an
// administrator ending another user's session (17).
#include "server/framework/db/SQLiteSelectQuery.h"
#include "server/framework/dispatch/VelmoServerConst.h"
#include "server/framework/dispatch/VelmoServerThread.h"
#include "server/framework/schema/CoreSchemaIds.h"
#include "server/framework/schema/SchemaCatalogs.h"

#include "shared/datacore/objects/BasicDataObject.h"
#include "shared/datacore/objects/DataObjectFactory.h"
#include "shared/foundation/numbers/NumUtils.h"
#include "shared/foundation/text/StrUtils.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Velmoserver {

using Datacore::TBasicDataObject;

namespace {

constexpr std::int32_t MixedObjectType = 65535;
using CoreSchema::SessionsTable;

} // namespace

void TVelmoServerThread::UnlockObjects()
{
    if (!FFields.HasField(RequestFields::ObjectType) || !FFields.HasField("id")) {
        ReplyError(ERROR_INVALID_REQUEST);
        return;
    }
    const std::int32_t objectType = FFields.GetInteger(RequestFields::ObjectType);
    const bool mixed = objectType == MixedObjectType;
    if (!mixed && GetObjectsArray().GetObject(static_cast<std::uint32_t>(objectType)) == nullptr) {
        ReplyError(ERROR_UNKNOWN_OBJECT_TYPE);
        return;
    }
    if (mixed && !FFields.HasField("type")) {
        ReplyError(ERROR_INVALID_REQUEST);
        return;
    }
    std::vector<std::uint32_t> ids;
    if (Velmocommons::SplitTextToNumbers(U';', FFields.GetText("id"), ids) == 0) {
        ReplyOk();
        return;
    }
    std::vector<std::uint32_t> types;
    if (mixed && Velmocommons::SplitTextToNumbers(U';', FFields.GetText("type"), types) !=
                     static_cast<int>(ids.size())) {
        ReplyError(ERROR_INVALID_REQUEST);
        return;
    }
    std::optional<TTransaction> transaction = BeginTransaction(TOnFailure::ReplyError);
    if (!transaction) {
        return;
    }
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const std::unique_ptr<TBasicDataObject> object =
            Datacore::CreateDataObject(mixed ? types[i] : static_cast<std::uint32_t>(objectType), false);
        if (!object) {
            ReplyError(ERROR_UNKNOWN_OBJECT_TYPE);
            return;
        }
        object->SetId(ids[i]);
        bool found = false;
        if (!LoadObjectStructure(*object, found, false)) {
            ReplyError(ERROR_DBQUERY_FAILED);
            return;
        }
        if (found && !UnlockTree(*object)) {
            return;
        }
    }
    if (CommitTransaction(*transaction, TOnFailure::ReplyError)) {
        ReplyOk();
    }
}

std::unique_ptr<TBasicDataObject> TVelmoServerThread::RequestedObject()
{
    if (!FFields.HasField(RequestFields::ObjectType) || !FFields.HasField("id")) {
        ReplyError(ERROR_INVALID_REQUEST);
        return nullptr;
    }
    const auto typeId = static_cast<std::uint32_t>(FFields.GetInteger(RequestFields::ObjectType));
    if (GetObjectsArray().GetObject(typeId) == nullptr) {
        ReplyError(ERROR_UNKNOWN_OBJECT_TYPE);
        return nullptr;
    }
    std::unique_ptr<TBasicDataObject> object = Datacore::CreateDataObject(typeId, false);
    if (!object) {
        ReplyNo();
        return nullptr;
    }
    object->SetId(static_cast<std::uint32_t>(FFields.GetInteger("id")));
    return object;
}

void TVelmoServerThread::IsObjectLocked()
{
    const std::unique_ptr<TBasicDataObject> object = RequestedObject();
    if (!object) {
        return;
    }
    bool found = false;
    if (!LoadObjectStructure(*object, found, false)) {
        ReplyError(ERROR_DBQUERY_FAILED);
    } else if (found && !IsTreeNotLockedByOther(*object)) {
        ReplyYes();
    } else {
        ReplyNo();
    }
}

void TVelmoServerThread::ObjectExists()
{
    const std::unique_ptr<TBasicDataObject> object = RequestedObject();
    if (!object) {
        return;
    }
    if (ObjectIdExists(*object)) {
        ReplyYes();
    } else if (!ReplySent()) {
        ReplyNo();
    }
}

void TVelmoServerThread::TerminateSession()
{
    if (!FFields.HasField("id")) {
        ReplyError(ERROR_INVALID_REQUEST);
        return;
    }
    if (!AccessRights()->Administrator) {
        ReplyError(ERROR_NO_PRIVILEGES);
        return;
    }
    std::optional<TTransaction> transaction = BeginTransaction(TOnFailure::ReplyError);
    if (!transaction) {
        return;
    }
    const TFieldsArray& fields = GetFieldsArray();
    const std::string& sessions = GetTablesArray().GetTableName(SessionsTable);
    const std::int64_t rowId = FFields.GetInteger("id");
    TSQLiteSelectQuery query(this);
    query.SetSql("SELECT " + fields.GetField(CoreSchema::SessionUser) + ", " +
                 fields.GetField(CoreSchema::SessionSessionId) + " FROM " + sessions + " WHERE " +
                 fields.GetField(CoreSchema::SessionRowId) + " = ?1");
    query.SetParams({rowId});
    if (!query.Execute(TOnFailure::ReplyError)) {
        return;
    }
    if (query.GetRowCount() == 0) {
        ReplyError(ERROR_SESSION_DOES_NOT_EXIST);
        return;
    }
    const std::int64_t ownUser = Velmocommons::TextToInt64(SessionVariable(SessionVariables::Id));
    for (int i = 0; i < query.GetRowCount(); ++i) {
        if (query.GetRow(i).GetInt64(0) == ownUser) {
            ReplyError(ERROR_SELF_ADMIN_LOGOUT);
            return;
        }
    }
    if (!ExecuteSql("DELETE FROM " + sessions + " WHERE " + fields.GetField(CoreSchema::SessionRowId) +
                        " = ?1",
                    {rowId}, TOnFailure::ReplyError)) {
        return;
    }
    std::vector<std::string> ended;
    for (int i = 0; i < query.GetRowCount(); ++i) {
        const TSQLiteSelectRow& row = query.GetRow(i);
        // An empty key would stand for the asking session's own locks.
        if (!row.GetString(1).empty() && !ReleaseSessionLocks(row.GetString(1))) {
            ReplyError(ERROR_DBQUERY_FAILED);
            return;
        }
        LogSysEvent(CoreSchema::LogoutEvent, row.GetInt(0));
        ended.push_back(row.GetString(1));
    }
    if (CommitTransaction(*transaction, TOnFailure::ReplyError)) {
        // Not before the commit: a session whose end fails keeps its file.
        Session().RemoveEndedFiles(ended);
        ReplyOk();
    }
}

} // namespace Velmoserver
