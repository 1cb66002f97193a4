// The record writers of object trees: one INSERT or UPDATE per record, table and column names from
// the catalogs, every value bound. A business table holds the id first and then one column per
// property, in property order.
#include "server/framework/actions/objects/ObjectParts.h"
#include "server/framework/db/DbValueConversions.h"
#include "server/framework/dispatch/VelmoServerConst.h"
#include "server/framework/dispatch/VelmoServerThread.h"
#include "server/framework/schema/CoreSchemaIds.h"
#include "server/framework/schema/SchemaCatalogs.h"
#include "server/framework/sessions/PasswordHash.h"

#include "shared/datacore/objects/BasicObjectList.h"

#include <string>

namespace Velmoserver {

using Datacore::TBasicDataObject;
using Datacore::TBasicObjectList;

namespace {

// The objects the rights for a type speak of: those without an owner, and the items of a list that
// has none (the list a request sends), so that a list is no way around the rights.
bool StandsAlone(const TBasicDataObject& object)
{
    const TBasicDataObject* owner = object.GetOwner();
    return owner == nullptr || (owner->IsObjectList() && owner->GetOwner() == nullptr);
}

// False when the object has no property at the column.
bool SetNumber(TBasicDataObject& object, unsigned column, std::uint32_t value)
{
    Datacore::TObjectProperty* property = object.FindProperty(column);
    if (property == nullptr) {
        return false;
    }
    property->SetAsString(std::to_string(value));
    return true;
}

} // namespace

const TDBObject* TVelmoServerThread::EntryForWrite(const TBasicDataObject& object, TObjectAccess access,
                                                   bool skipRightsTest, int& errorCode)
{
    const TAccessRightsRecord* rights = AccessRights();
    if (rights == nullptr) {
        errorCode = ERROR_UNINITIALIZED_ACCESS_RIGHTS;
        return nullptr;
    }
    if (!skipRightsTest && StandsAlone(object) && !rights->MayAccessType(object.GetTypeId(), access)) {
        errorCode = ERROR_NO_PRIVILEGES;
        return nullptr;
    }
    const TDBObject* entry = GetObjectsArray().GetObject(object.GetTypeId());
    if (entry == nullptr) {
        errorCode = ERROR_UNKNOWN_OBJECT_TYPE;
        return nullptr;
    }
    errorCode = ERROR_DBQUERY_FAILED;
    return entry;
}

void TVelmoServerThread::RaiseChangeFlags(const TDBObject& entry)
{
    FDictionariesChanged = FDictionariesChanged || entry.FirstChangeFlag;
    FListsChanged = FListsChanged || entry.SecondChangeFlag;
}

void TVelmoServerThread::ClearUserPasswords(TBasicDataObject& object)
{
    if (Datacore::TObjectProperty* password = object.FindProperty(CoreSchema::UserPassword)) {
        password->Clear();
    }
    for (int i = 0; i < object.GetSubObjectCount(); ++i) {
        ClearUserPasswords(*object.GetSubObject(i));
    }
}

void TVelmoServerThread::EncodeColumnValue(std::uint32_t columnId, std::string& value)
{
    // A password is stored only as its salted hash; an empty one stays empty and opens nothing.
    if (columnId == CoreSchema::UserPassword && !value.empty()) {
        value = HashPassword(value);
    }
    OnEncodeColumnValue(columnId, value);
}

void TVelmoServerThread::OnEncodeColumnValue(std::uint32_t, std::string&) {}

bool TVelmoServerThread::SaveListMember(TBasicDataObject& owner, const TBasicObjectList& list,
                                        TBasicDataObject& member, int& errorCode)
{
    if (!SetNumber(member, list.GetLinkColumn(), owner.GetId())) {
        errorCode = ERROR_INVALID_REQUEST_PARAM;
        return false;
    }
    if (list.GetParentTypeColumn() != 0) {
        SetNumber(member, list.GetParentTypeColumn(), owner.GetTypeId());
    }
    return SaveObjectRecords(member, errorCode, false) != 0;
}

std::uint32_t TVelmoServerThread::SaveObjectRecords(TBasicDataObject& object, int& errorCode,
                                                    bool skipRightsTest)
{
    const TDBObject* entry = EntryForWrite(object, TObjectAccess::Insert, skipRightsTest, errorCode);
    if (entry == nullptr) {
        return 0;
    }
    const bool partsSaved = ForEachPlainPart(object, [&](TBasicDataObject& sub) {
        if (sub.IsReferential()) {
            return true;
        }
        const std::uint32_t id = SaveObjectRecords(sub, errorCode, false);
        if (id == 0) {
            return false;
        }
        // An owner without the link column cannot hold its sub-object.
        if (!SetNumber(object, sub.GetLinkColumn(), id)) {
            errorCode = ERROR_INVALID_REQUEST_PARAM;
            return false;
        }
        return true;
    });
    if (!partsSaved) {
        return 0;
    }
    std::string sql = "INSERT INTO " + GetTablesArray().GetTableName(entry->MainTable) + " VALUES (NULL";
    TSqlParams params;
    for (int i = 0; i < object.GetPropertyCount(); ++i) {
        const Datacore::TObjectProperty& property = *object.GetProperty(i);
        std::string value = PropertyToColumnText(property);
        EncodeColumnValue(property.GetColumnId(), value);
        params.emplace_back(std::move(value));
        sql += "\r\n,?" + std::to_string(params.size());
    }
    sql += "\r\n);";
    if (!ExecuteSql(sql, params, TOnFailure::ReplyError)) {
        return 0;
    }
    object.SetId(static_cast<std::uint32_t>(sqlite3_last_insert_rowid(OpenConnection())));
    object.SetInserted(false);
    const bool membersSaved =
        ForEachListMember(object, [&](const TBasicObjectList& list, TBasicDataObject& member) {
            return list.IsReferential() || !member.IsInserted() || member.IsDeleted() ||
                   SaveListMember(object, list, member, errorCode);
        });
    if (!membersSaved) {
        return 0;
    }
    RaiseChangeFlags(*entry);
    return object.GetId();
}

bool TVelmoServerThread::UpdateObjectRecord(TBasicDataObject& object, int& errorCode, bool skipRightsTest)
{
    const TDBObject* entry = EntryForWrite(object, TObjectAccess::Update, skipRightsTest, errorCode);
    if (entry == nullptr) {
        return false;
    }
    const bool partsUpdated = ForEachPlainPart(object, [&](TBasicDataObject& sub) {
        if (sub.IsReferential()) {
            return true;
        }
        if (sub.GetId() == 0) {
            errorCode = ERROR_OBJECT_DOESNT_EXIST;
            return false;
        }
        return UpdateObjectRecord(sub, errorCode, false);
    });
    if (!partsUpdated) {
        return false;
    }

    const Datacore::TSmartColsRange range = object.GetSaveColumns();
    const bool allColumns = range.Contains(Datacore::AllColumns);
    const TFieldsArray& fields = GetFieldsArray();
    std::string assignments;
    TSqlParams params;
    for (int i = 0; i < object.GetPropertyCount(); ++i) {
        const Datacore::TObjectProperty& property = *object.GetProperty(i);
        const unsigned column = property.GetColumnId();
        if (!allColumns && !range.Contains(column)) {
            continue;
        }
        std::string value = PropertyToColumnText(property);
        // Users are loaded without their password: an update that brings no new one keeps it.
        if (column == CoreSchema::UserPassword && value.empty()) {
            continue;
        }
        EncodeColumnValue(column, value);
        params.emplace_back(std::move(value));
        assignments += (params.size() == 1 ? "" : ",\r\n") + fields.GetColumnName(column) + " = ?" +
                       std::to_string(params.size());
    }
    if (!params.empty()) {
        params.emplace_back(std::int64_t{object.GetId()});
        if (!ExecuteSql("UPDATE " + GetTablesArray().GetTableName(entry->MainTable) + " SET \r\n" +
                            assignments + "\r\nWHERE id = ?" + std::to_string(params.size()) + ";",
                        params, TOnFailure::ReplyError)) {
            return false;
        }
    }

    const bool membersWritten =
        ForEachListMember(object, [&](const TBasicObjectList& list, TBasicDataObject& member) {
            if (member.IsInserted()) {
                // Added and removed again on the client: there is nothing to store.
                return member.IsDeleted() || SaveListMember(object, list, member, errorCode);
            }
            if (member.IsDeleted()) {
                return DeleteObjectTree(member, errorCode, false);
            }
            return !member.IsModified() || UpdateObjectRecord(member, errorCode, false);
        });
    if (!membersWritten) {
        return false;
    }
    RaiseChangeFlags(*entry);
    return true;
}

} // namespace Velmoserver
