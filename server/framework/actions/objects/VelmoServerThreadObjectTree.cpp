// Reading a stored object tree into a data object made with the right type and id: first its
// skeleton (link columns, sub-object ids, list members), then its column values. A type's main table
// holds the id first and then one column per property, in property order.
#include "server/framework/db/DbValueConversions.h"
#include "server/framework/dispatch/VelmoServerConst.h"
#include "server/framework/dispatch/VelmoServerThread.h"
#include "server/framework/schema/SchemaCatalogs.h"

#include "shared/datacore/objects/BasicObjectList.h"
#include "shared/datacore/objects/DataObjectFactory.h"

#include <charconv>
#include <string>

namespace Velmoserver {

using Datacore::TBasicDataObject;
using Datacore::TBasicObjectList;

namespace {

// The id that the object's link property holds; 0 when it holds none.
std::uint32_t LinkedId(const TBasicDataObject& owner, unsigned linkColumn)
{
    const Datacore::TObjectProperty* property = owner.FindProperty(linkColumn);
    if (property == nullptr) {
        return 0;
    }
    const std::string text = property->AsString();
    std::uint32_t id = 0;
    std::from_chars(text.data(), text.data() + text.size(), id);
    return id;
}

std::string MainTableOf(const TDBObject& entry)
{
    return GetTablesArray().GetTableName(entry.MainTable);
}

} // namespace

bool TVelmoServerThread::LoadObjectStructure(TBasicDataObject& object, bool& found, bool repair)
{
    const TDBObject* entry = GetObjectsArray().GetObject(object.GetTypeId());
    if (entry == nullptr) {
        return false;
    }
    {
        // The whole row only for the links of plain sub-objects; otherwise whether it is there.
        bool links = false;
        for (int i = 0; i < object.GetSubObjectCount() && !links; ++i) {
            links = !object.GetSubObject(i)->IsObjectList();
        }
        TSqliteStatement statement;
        if (!PrepareStatement((links ? "SELECT * FROM " : "SELECT id FROM ") + MainTableOf(*entry) +
                                  " WHERE id = ?1",
                              statement, TOnFailure::Quiet) ||
            !BindParams(statement.get(), {std::int64_t{object.GetId()}})) {
            return false;
        }
        found = true;
        const int result = sqlite3_step(statement.get());
        if (result == SQLITE_DONE) {
            found = false;
            return true;
        }
        if (result != SQLITE_ROW) {
            return false;
        }
        const int columns = sqlite3_column_count(statement.get());
        for (int i = 0; i < object.GetPropertyCount() && i + 1 < columns; ++i) {
            Datacore::TObjectProperty& property = *object.GetProperty(i);
            if (object.IsSubObjectLinkColumn(property.GetColumnId())) {
                PropertyFromSqlText(property, std::to_string(sqlite3_column_int64(statement.get(), i + 1)));
            }
        }
    }
    for (int i = 0; i < object.GetSubObjectCount(); ++i) {
        TBasicDataObject& sub = *object.GetSubObject(i);
        if (sub.IsObjectList()) {
            continue;
        }
        sub.SetId(LinkedId(object, sub.GetLinkColumn()));
        if (sub.GetId() == 0) {
            if (sub.IsReferential() || !repair) {
                continue;
            }
            if (!RepairSubObject(object, *entry, sub)) {
                return false;
            }
        }
        if (!LoadOwnedStructure(sub, repair)) {
            return false;
        }
    }
    for (int i = 0; i < object.GetSubObjectCount(); ++i) {
        TBasicDataObject& sub = *object.GetSubObject(i);
        if (sub.IsObjectList() && !LoadListMembers(object, static_cast<TBasicObjectList&>(sub), repair)) {
            return false;
        }
    }
    return true;
}

bool TVelmoServerThread::LoadOwnedStructure(TBasicDataObject& object, bool repair)
{
    // Without sub-objects of its own there is nothing to read here: its row is read with its values.
    if (object.GetSubObjectCount() == 0) {
        return true;
    }
    bool found = false;
    return LoadObjectStructure(object, found, repair);
}

bool TVelmoServerThread::RepairSubObject(TBasicDataObject& owner, const TDBObject& ownerEntry,
                                         TBasicDataObject& sub)
{
    // An owned record that went missing gets a record of default values in its place.
    const std::unique_ptr<TBasicDataObject> blank = Datacore::CreateDataObject(sub.GetTypeId(), false);
    int code = 0;
    const std::uint32_t id = blank ? SaveObjectRecords(*blank, code, true) : 0;
    if (id == 0) {
        return false;
    }
    sub.SetId(id);
    Datacore::TObjectProperty* link = owner.FindProperty(sub.GetLinkColumn());
    if (link != nullptr) {
        link->SetAsString(std::to_string(id));
    }
    return ExecuteSql("UPDATE " + MainTableOf(ownerEntry) + " SET " +
                          GetFieldsArray().GetColumnName(sub.GetLinkColumn()) + " = ?1 WHERE id = ?2",
                      {std::int64_t{id}, std::int64_t{owner.GetId()}}, TOnFailure::Quiet);
}

bool TVelmoServerThread::LoadListMembers(TBasicDataObject& owner, TBasicObjectList& list, bool repair)
{
    const TDBObject* entry = GetObjectsArray().GetObject(list.GetTypeId());
    if (entry == nullptr) {
        return false;
    }
    const TFieldsArray& fields = GetFieldsArray();
    std::string sql =
        "SELECT id FROM " + MainTableOf(*entry) + " WHERE " + fields.GetField(list.GetLinkColumn()) + " = ?1";
    TSqlParams params = {std::int64_t{owner.GetId()}};
    if (list.GetParentTypeColumn() != 0) {
        sql += " AND " + fields.GetField(list.GetParentTypeColumn()) + " = ?2";
        params.emplace_back(std::int64_t{owner.GetTypeId()});
    }
    sql += " ORDER BY id";
    TSqliteStatement statement;
    if (!PrepareStatement(sql, statement, TOnFailure::Quiet) || !BindParams(statement.get(), params)) {
        return false;
    }
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(statement.get())) == SQLITE_ROW) {
        TBasicDataObject* member = list.AddNew();
        if (member == nullptr) {
            return false;
        }
        member->SetId(static_cast<std::uint32_t>(sqlite3_column_int64(statement.get(), 0)));
        if (!LoadOwnedStructure(*member, repair)) {
            return false;
        }
    }
    return result == SQLITE_DONE;
}

bool TVelmoServerThread::LoadObjectValues(TBasicDataObject& object, int& code, bool skipRightsTest)
{
    const TAccessRightsRecord* rights = AccessRights();
    if (rights == nullptr) {
        code = ERROR_UNINITIALIZED_ACCESS_RIGHTS;
        return false;
    }
    if (object.GetOwner() == nullptr && !skipRightsTest &&
        !rights->MayAccessType(object.GetTypeId(), TObjectAccess::Load)) {
        code = ERROR_NO_PRIVILEGES;
        return false;
    }
    code = ERROR_DBQUERY_FAILED;
    const TDBObject* entry = GetObjectsArray().GetObject(object.GetTypeId());
    if (entry == nullptr) {
        code = ERROR_UNKNOWN_OBJECT_TYPE;
        return false;
    }
    // An owned part whose link holds 0 was stored before the part existed: it reads as defaults.
    if (object.GetId() == 0 && object.GetOwner() != nullptr && !object.GetOwner()->IsObjectList()) {
        return true;
    }
    {
        TSqliteStatement statement;
        if (!PrepareStatement("SELECT * FROM " + MainTableOf(*entry) + " WHERE id = ?1", statement,
                              TOnFailure::Quiet) ||
            !BindParams(statement.get(), {std::int64_t{object.GetId()}})) {
            return false;
        }
        const int result = sqlite3_step(statement.get());
        if (result == SQLITE_DONE) {
            // A reference to an object that no longer exists stays empty.
            if (object.IsReferential()) {
                return true;
            }
            code = ERROR_OBJECT_DOESNT_EXIST;
            return false;
        }
        if (result != SQLITE_ROW) {
            return false;
        }
        // A range without members asks for every column, as a new object's does.
        const Datacore::TSmartColsRange& range = object.RetrieveColumns();
        const bool allColumns = range.IsEmpty() || range.Contains(Datacore::AllColumns);
        const int columns = sqlite3_column_count(statement.get());
        for (int i = 0; i < object.GetPropertyCount() && i + 1 < columns; ++i) {
            Datacore::TObjectProperty& property = *object.GetProperty(i);
            if (allColumns || range.Contains(property.GetColumnId())) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), i + 1));
                const auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement.get(), i + 1));
                PropertyFromSqlText(property,
                                    text == nullptr ? std::string_view() : std::string_view(text, size));
            }
        }
        object.SetReadOnly(FLoadMode == 0);
    }
    for (int i = 0; i < object.GetSubObjectCount(); ++i) {
        TBasicDataObject& sub = *object.GetSubObject(i);
        if (!sub.IsObjectList() && !LoadObjectValues(sub, code, false)) {
            return false;
        }
    }
    for (int i = 0; i < object.GetSubObjectCount(); ++i) {
        TBasicDataObject& sub = *object.GetSubObject(i);
        if (!sub.IsObjectList()) {
            continue;
        }
        const auto& list = static_cast<const TBasicObjectList&>(sub);
        for (int n = 0; n < list.GetItemCount(); ++n) {
            if (!LoadObjectValues(*list.GetItem(n), code, false)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace Velmoserver
