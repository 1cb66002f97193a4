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
#include "shared/datacore/objects/DataObjectFactory.h"
#include "shared/protocol/BusinessErrors.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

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

// The refusal of a save that names a stored row of another object: the business server's code, as
// the documents whose rows must not change through another's save are the business server's.
constexpr int ForeignRowCode = Protocol::Code(Protocol::TBusinessError::GXERROR_FOREIGN_LIST_ROW);

// The ids of the stored members that an update of the list writes (the changed and the deleted),
// by the type whose table holds them.
std::map<std::uint16_t, std::set<std::int64_t>> WrittenMemberIds(const TBasicObjectList& list)
{
    std::map<std::uint16_t, std::set<std::int64_t>> ids;
    for (int n = 0; n < list.GetItemCount(); ++n) {
        const TBasicDataObject& member = *list.GetItem(n);
        if (!member.IsInserted() && (member.IsDeleted() || member.IsModified())) {
            ids[member.GetTypeId()].insert(member.GetId());
        }
    }
    return ids;
}

std::string JsonArray(const std::set<std::int64_t>& ids)
{
    std::string text(1, '[');
    for (const std::int64_t id : ids) {
        text += (text.size() > 1 ? "," : "") + std::to_string(id);
    }
    return text + "]";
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

bool TVelmoServerThread::OwnsPlainParts(const TBasicDataObject& object, const TDBObject& entry,
                                        int& errorCode)
{
    std::vector<const TBasicDataObject*> parts;
    std::string columns;
    for (int i = 0; i < object.GetSubObjectCount(); ++i) {
        const TBasicDataObject& sub = *object.GetSubObject(i);
        if (!sub.IsObjectList() && !sub.IsReferential() && sub.GetId() != 0) {
            columns += (parts.empty() ? "" : ", ") + GetFieldsArray().GetColumnName(sub.GetLinkColumn());
            parts.push_back(&sub);
        }
    }
    if (parts.empty()) {
        return true;
    }
    TSqliteStatement statement;
    if (!PrepareStatement("SELECT " + columns + " FROM " + GetTablesArray().GetTableName(entry.MainTable) +
                              " WHERE id = ?1",
                          statement, TOnFailure::ReplyError) ||
        !BindParams(statement.get(), {std::int64_t{object.GetId()}})) {
        errorCode = ERROR_DBQUERY_FAILED;
        return false;
    }
    const int result = sqlite3_step(statement.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE) {
        errorCode = ERROR_DBQUERY_FAILED;
        return false;
    }
    for (std::size_t n = 0; n < parts.size(); ++n) {
        if (result != SQLITE_ROW ||
            sqlite3_column_int64(statement.get(), static_cast<int>(n)) != std::int64_t{parts[n]->GetId()}) {
            errorCode = ForeignRowCode;
            return false;
        }
    }
    return true;
}

bool TVelmoServerThread::OwnsListMembers(const TBasicDataObject& object, int& errorCode)
{
    const TFieldsArray& fields = GetFieldsArray();
    for (int i = 0; i < object.GetSubObjectCount(); ++i) {
        const TBasicDataObject& sub = *object.GetSubObject(i);
        if (!sub.IsObjectList()) {
            continue;
        }
        const auto& list = static_cast<const TBasicObjectList&>(sub);
        for (const auto& [typeId, ids] : WrittenMemberIds(list)) {
            const TDBObject* entry = GetObjectsArray().GetObject(typeId);
            if (entry == nullptr) {
                errorCode = ERROR_UNKNOWN_OBJECT_TYPE;
                return false;
            }
            std::string sql = "SELECT COUNT(*) FROM " + GetTablesArray().GetTableName(entry->MainTable) +
                              " WHERE id IN (SELECT value FROM json_each(?1)) AND " +
                              fields.GetField(list.GetLinkColumn()) + " = ?2";
            TSqlParams params = {JsonArray(ids), std::int64_t{object.GetId()}};
            if (list.GetParentTypeColumn() != 0) {
                sql += " AND " + fields.GetField(list.GetParentTypeColumn()) + " = ?3";
                params.emplace_back(std::int64_t{object.GetTypeId()});
            }
            TSqliteStatement statement;
            if (!PrepareStatement(sql, statement, TOnFailure::ReplyError) ||
                !BindParams(statement.get(), params) || sqlite3_step(statement.get()) != SQLITE_ROW) {
                errorCode = ERROR_DBQUERY_FAILED;
                return false;
            }
            // A member that is not a stored row of this object is another's, or none at all.
            if (sqlite3_column_int64(statement.get(), 0) != static_cast<std::int64_t>(ids.size())) {
                errorCode = ForeignRowCode;
                return false;
            }
        }
    }
    return true;
}

bool TVelmoServerThread::DeleteStoredMember(const TBasicDataObject& member, int& errorCode)
{
    const std::unique_ptr<TBasicDataObject> stored = Datacore::CreateDataObject(member.GetTypeId(), false);
    if (!stored) {
        errorCode = ERROR_UNKNOWN_OBJECT_TYPE;
        return false;
    }
    stored->SetId(member.GetId());
    bool found = false;
    if (!LoadObjectStructure(*stored, found, false)) {
        errorCode = ERROR_DBQUERY_FAILED;
        return false;
    }
    // Read without its owner, the row would ask for the rights of a document of its own; the owner's
    // update has been allowed.
    return !found || DeleteObjectTree(*stored, errorCode, true);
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
    if (!OwnsPlainParts(object, *entry, errorCode) || !OwnsListMembers(object, errorCode)) {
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
        // The stored link stays on the part just checked.
        SetNumber(object, sub.GetLinkColumn(), sub.GetId());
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
                return DeleteStoredMember(member, errorCode);
            }
            if (!member.IsModified()) {
                return true;
            }
            // A member stays with the owner that it has just been found to belong to.
            SetNumber(member, list.GetLinkColumn(), object.GetId());
            if (list.GetParentTypeColumn() != 0) {
                SetNumber(member, list.GetParentTypeColumn(), object.GetTypeId());
            }
            return UpdateObjectRecord(member, errorCode, false);
        });
    if (!membersWritten) {
        return false;
    }
    RaiseChangeFlags(*entry);
    return true;
}

} // namespace Velmoserver
