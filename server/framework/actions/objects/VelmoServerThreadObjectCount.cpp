// Questions about an object type answered from the catalog: its field ids (ActionObjectFieldIds) and
// the number of its stored objects (ActionCountObjects).
#include "server/framework/db/SQLiteSelectQuery.h"
#include "server/framework/dispatch/VelmoServerConst.h"
#include "server/framework/dispatch/VelmoServerThread.h"
#include "server/framework/schema/SchemaCatalogs.h"

#include "shared/foundation/text/StrUtils.h"

#include <string>
#include <vector>

namespace Velmoserver {

namespace {

// The catalog entry of the request's "objecttype"; nullptr once the error is replied.
const TDBObject* RequestedObjectType(TVelmoServerThread& request)
{
    if (!request.Fields().HasField(RequestFields::ObjectType)) {
        request.ReplyError(ERROR_INVALID_REQUEST);
        return nullptr;
    }
    const TDBObject* entry = GetObjectsArray().GetObject(
        static_cast<std::uint32_t>(request.Fields().GetInteger(RequestFields::ObjectType)));
    if (entry == nullptr) {
        request.ReplyError(ERROR_UNKNOWN_OBJECT_TYPE);
    }
    return entry;
}

} // namespace

void TVelmoServerThread::GetObjectFieldIds()
{
    const TDBObject* entry = RequestedObjectType(*this);
    if (entry == nullptr) {
        return;
    }
    std::vector<std::uint32_t> ids;
    entry->Fields.GetMembers(ids);
    // 0 is no field.
    if (!ids.empty() && ids.front() == 0) {
        ids.erase(ids.begin());
    }
    ReplyLine(ids.empty() ? std::string(ReplyWords::Ok) : Velmocommons::JoinNumbers(ids, U';'));
}

void TVelmoServerThread::CountObjects()
{
    const TDBObject* entry = RequestedObjectType(*this);
    if (entry == nullptr) {
        return;
    }
    const TTablesArray& tables = GetTablesArray();
    const std::string& main = tables.GetTableName(entry->MainTable);
    std::string sql = "SELECT COUNT(id) FROM " + main;
    if (Fields().HasField("dictsaveparam") && entry->DirItemsTable != 0) {
        // Only the objects entered in the type's directory.
        const std::string& directory = tables.GetTableName(entry->DirItemsTable);
        sql += " WHERE EXISTS (SELECT * FROM " + directory + " WHERE " + directory + ".object = " + main +
               ".id)";
    }
    TSQLiteSelectQuery query(this);
    query.SetSql(std::move(sql));
    if (!query.Execute(TOnFailure::ReplyError)) {
        return;
    }
    ReplyLine(std::to_string(query.GetRowCount() > 0 ? query.GetRow(0).GetInt64(0) : 0));
}

} // namespace Velmoserver
