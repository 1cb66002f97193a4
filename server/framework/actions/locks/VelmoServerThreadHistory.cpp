// The object history: when and by whom each stored object was created, last changed and last read.
// Kept only when the server's history switch is on. Statement failures are replied as
// ERROR_DBQUERY_FAILED so that the handler under way does not commit, but never stop that handler.
#include "server/framework/db/DbValueConversions.h"
#include "server/framework/db/SQLiteSelectQuery.h"
#include "server/framework/dispatch/VelmoServer.h"
#include "server/framework/dispatch/VelmoServerConst.h"
#include "server/framework/dispatch/VelmoServerThread.h"
#include "server/framework/schema/SchemaCatalogs.h"

#include "server/framework/dispatch/VelmoServerConst.h"
#include "server/framework/schema/CoreSchemaIds.h"

#include "shared/datacore/objects/SystemDataObjects.h"
#include "shared/foundation/numbers/NumUtils.h"
#include "shared/foundation/values/DbValueUtils.h"

namespace Velmoserver {

namespace {

} // namespace

// Returns 0 when there is no row, and also when the query fails, since it runs quietly. Callers
// therefore treat 0 as having no history row to work on.
std::uint32_t TVelmoServerThread::FindObjectHistoryId(std::uint32_t typeId, std::uint32_t objectId)
{
    const TFieldsArray& fields = GetFieldsArray();
    TSQLiteSelectQuery query(this);
    query.SetSql("SELECT " + fields.GetField(CoreSchema::ObjectHistoryId) + " FROM " +
                 GetTablesArray().GetTableName(CoreSchema::ObjectsHistoryTable) + " WHERE " +
                 fields.GetField(CoreSchema::ObjectHistoryType) + " = ?1 AND " +
                 fields.GetField(CoreSchema::ObjectHistoryObjectId) + " = ?2 LIMIT 1");
    // Only the two ids are bound as parameters; the table and column names come from the schema
    // catalogs and are part of the statement text.
    query.SetParams({std::int64_t{typeId}, std::int64_t{objectId}});
    if (!query.Execute(TOnFailure::Quiet) || query.GetRowCount() == 0) {
        return 0;
    }
    return static_cast<std::uint32_t>(query.GetRow(0).GetInt64(0));
}

// The session holds the user's id as text, so it is converted each time a stamp is made.
std::uint32_t TVelmoServerThread::HistoryUserId() const
{
    return static_cast<std::uint32_t>(Velmocommons::TextToInt64(SessionVariable(SessionVariables::Id)));
}

// The first call for an object wins: an existing row is left alone, which keeps the original
// creation time and creator and avoids a second row. The switch is tested first, so no query runs
// while the history is off.
void TVelmoServerThread::RecordObjectCreated(std::uint32_t typeId, std::uint32_t objectId)
{
    if (!Server().ObjectHistory() || FindObjectHistoryId(typeId, objectId) != 0) {
        return;
    }
    Datacore::TSystemObjectHistory history;
    history.objType.SetValue(typeId);
    history.objId.SetValue(objectId);
    history.creationTime.SetValue(UnixSecondsToDateTime(ClockNow()));
    history.createdBy.SetValue(HistoryUserId());
    int code = 0;
    SaveObjectRecords(history, code, true);
}

// Loads the object's history row, sets one pair of time and user, and writes just that pair back.
// Both field ids must belong to the history object, because the property found is used directly.
void TVelmoServerThread::StampObjectHistory(std::uint32_t typeId, std::uint32_t objectId,
                                            std::uint32_t timeField, std::uint32_t userField)
{
    if (!Server().ObjectHistory()) {
        return;
    }
    Datacore::TSystemObjectHistory history;
    history.SetId(FindObjectHistoryId(typeId, objectId));
    int code = 0;
    // An object without a history row, such as one stored while the switch was off, gets no stamp;
    // a row is not created here.
    if (history.GetId() == 0 || !LoadObjectValues(history, code, true)) {
        return;
    }
    // The properties are looked up by field id and set through their text form, so the time goes
    // in as SQL text and the user id as decimal digits.
    history.FindProperty(timeField)->SetAsString(
        Velmocommons::DateTimeToSqlText(UnixSecondsToDateTime(ClockNow())));
    history.FindProperty(userField)->SetAsString(std::to_string(HistoryUserId()));
    // Only these two: the other stamps stay as stored.
    Datacore::TSmartColsRange columns;
    columns.Include(timeField);
    columns.Include(userField);
    history.SetSaveColumns(columns);
    UpdateObjectRecord(history, code, true);
}

void TVelmoServerThread::RecordObjectModified(std::uint32_t typeId, std::uint32_t objectId)
{
    StampObjectHistory(typeId, objectId, CoreSchema::ObjectHistoryModificationTime,
                       CoreSchema::ObjectHistoryModifiedBy);
}

void TVelmoServerThread::RecordObjectAccessed(std::uint32_t typeId, std::uint32_t objectId)
{
    // Written later in a batch, so that a read takes no write lock for it.
    if (Server().ObjectHistory()) {
        // User and time are taken now, at the read, so the later write records when the object was
        // read and not when the batch ran.
        Server().AccessStamps().Record({typeId, objectId, HistoryUserId(), ClockNow()});
    }
}

// The row is deleted through its own id, which has to be looked up first; with no row found,
// nothing is deleted. While the switch is off, rows written earlier stay.
void TVelmoServerThread::DeleteObjectHistory(std::uint32_t typeId, std::uint32_t objectId)
{
    if (!Server().ObjectHistory()) {
        return;
    }
    Datacore::TSystemObjectHistory history;
    history.SetId(FindObjectHistoryId(typeId, objectId));
    int code = 0;
    if (history.GetId() != 0) {
        DeleteObjectTree(history, code, true);
    }
}

} // namespace Velmoserver
