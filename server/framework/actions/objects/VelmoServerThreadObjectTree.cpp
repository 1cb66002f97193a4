// Reading a stored object tree into a data object made with the right type and id: first its
// skeleton (link columns, sub-object ids, list members), then its column values, one statement for
// all the objects of a type at one depth of the tree, however many list members they are. A type's main table
// holds the id first and then one column per property, in property order.
#include "server/framework/db/DbValueConversions.h"
#include "server/framework/dispatch/VelmoServerConst.h"
#include "server/framework/dispatch/VelmoServerThread.h"
#include "server/framework/schema/SchemaCatalogs.h"

#include "shared/datacore/objects/BasicObjectList.h"
#include "shared/datacore/objects/DataObjectFactory.h"

#include <charconv>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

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

// The rows of a list's members: columns of the members' main table, in id order, as the list holds
// them.
std::string ListMembersSql(const std::string& columns, const TDBObject& memberEntry, const TBasicObjectList& list,
                           const TBasicDataObject& owner, TSqlParams& params)
{
    const TFieldsArray& fields = GetFieldsArray();
    std::string sql = "SELECT " + columns + " FROM " + MainTableOf(memberEntry) + " WHERE " +
                      fields.GetField(list.GetLinkColumn()) + " = ?1";
    params = {std::int64_t{owner.GetId()}};
    if (list.GetParentTypeColumn() != 0) {
        sql += " AND " + fields.GetField(list.GetParentTypeColumn()) + " = ?2";
        params.emplace_back(std::int64_t{owner.GetTypeId()});
    }
    return sql + " ORDER BY id";
}

// Plain (not list) sub-objects hold their ids in link columns of the owner's row.
bool HasPlainSubObjects(const TBasicDataObject& object)
{
    for (int i = 0; i < object.GetSubObjectCount(); ++i) {
        if (!object.GetSubObject(i)->IsObjectList()) {
            return true;
        }
    }
    return false;
}

// The link columns of the object's plain sub-objects from its row of statement.
void ReadLinkColumns(TBasicDataObject& object, sqlite3_stmt* statement)
{
    const int columns = sqlite3_column_count(statement);
    for (int i = 0; i < object.GetPropertyCount() && i + 1 < columns; ++i) {
        Datacore::TObjectProperty& property = *object.GetProperty(i);
        if (object.IsSubObjectLinkColumn(property.GetColumnId())) {
            PropertyFromSqlText(property, std::to_string(sqlite3_column_int64(statement, i + 1)));
        }
    }
}

// The object's column values from its row of statement: the id first, then one column per property.
void ReadRowValues(TBasicDataObject& object, sqlite3_stmt* statement)
{
    // A range without members asks for every column, as a new object's does.
    const Datacore::TSmartColsRange& range = object.RetrieveColumns();
    const bool allColumns = range.IsEmpty() || range.Contains(Datacore::AllColumns);
    const int columns = sqlite3_column_count(statement);
    for (int i = 0; i < object.GetPropertyCount() && i + 1 < columns; ++i) {
        Datacore::TObjectProperty& property = *object.GetProperty(i);
        if (allColumns || range.Contains(property.GetColumnId())) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, i + 1));
            const auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement, i + 1));
            PropertyFromSqlText(property, text == nullptr ? std::string_view() : std::string_view(text, size));
        }
    }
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
        const bool links = HasPlainSubObjects(object);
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
        if (links) {
            ReadLinkColumns(object, statement.get());
        }
    }
    return LoadPartsStructure(object, *entry, repair);
}

bool TVelmoServerThread::LoadPartsStructure(TBasicDataObject& object, const TDBObject& entry, bool repair)
{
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
            if (!RepairSubObject(object, entry, sub)) {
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
    // Members with plain sub-objects take their links from the list's own rows, so no member is
    // read again for them; the others need only their ids.
    const std::unique_ptr<TBasicDataObject> sample = Datacore::CreateDataObject(list.GetTypeId(), false);
    const bool links = sample == nullptr || HasPlainSubObjects(*sample);
    std::vector<TBasicDataObject*> members;
    {
        TSqlParams params;
        TSqliteStatement statement;
        if (!PrepareStatement(ListMembersSql(links ? "*" : "id", *entry, list, owner, params), statement,
                              TOnFailure::Quiet) ||
            !BindParams(statement.get(), params)) {
            return false;
        }
        int result = SQLITE_ROW;
        while ((result = sqlite3_step(statement.get())) == SQLITE_ROW) {
            TBasicDataObject* member = list.AddNew();
            if (member == nullptr) {
                return false;
            }
            member->SetId(static_cast<std::uint32_t>(sqlite3_column_int64(statement.get(), 0)));
            if (links) {
                ReadLinkColumns(*member, statement.get());
            }
            members.push_back(member);
        }
        if (result != SQLITE_DONE) {
            return false;
        }
    }
    // Repairs write: they wait until the list's rows are read.
    for (TBasicDataObject* member : members) {
        const TDBObject* memberEntry = GetObjectsArray().GetObject(member->GetTypeId());
        if (member->GetSubObjectCount() != 0 && (memberEntry == nullptr || !LoadPartsStructure(*member, *memberEntry, repair))) {
            return false;
        }
    }
    return true;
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
    std::vector<TBasicDataObject*> top{&object};
    if (!LoadValuesOfAll(top, code)) {
        return false;
    }
    // A reference to an object that no longer exists stays empty.
    if (!object.IsReferential() && top.front() == nullptr) {
        code = ERROR_OBJECT_DOESNT_EXIST;
        return false;
    }
    return true;
}

bool TVelmoServerThread::LoadValuesOfAll(std::vector<TBasicDataObject*>& objects, int& code)
{
    code = ERROR_DBQUERY_FAILED;
    if (objects.empty()) {
        return true;
    }
    const TDBObject* entry = GetObjectsArray().GetObject(objects.front()->GetTypeId());
    if (entry == nullptr) {
        code = ERROR_UNKNOWN_OBJECT_TYPE;
        return false;
    }
    // One row can stand for several objects: the same product referenced by many items.
    std::unordered_multimap<std::uint32_t, std::size_t> byId;
    std::string ids = "[";
    for (std::size_t n = 0; n < objects.size(); ++n) {
        const std::uint32_t id = objects[n]->GetId();
        if (byId.count(id) == 0) {
            ids += (ids.size() > 1 ? "," : "") + std::to_string(id);
        }
        byId.emplace(id, n);
    }
    ids += "]";
    std::vector<bool> found(objects.size(), false);
    {
        TSqliteStatement statement;
        if (!PrepareStatement("SELECT * FROM " + MainTableOf(*entry) +
                                  " WHERE id IN (SELECT value FROM json_each(?1))",
                              statement, TOnFailure::Quiet) ||
            !BindParams(statement.get(), {ids})) {
            return false;
        }
        int result = SQLITE_ROW;
        while ((result = sqlite3_step(statement.get())) == SQLITE_ROW) {
            const auto id = static_cast<std::uint32_t>(sqlite3_column_int64(statement.get(), 0));
            const auto [first, last] = byId.equal_range(id);
            for (auto at = first; at != last; ++at) {
                ReadRowValues(*objects[at->second], statement.get());
                objects[at->second]->SetReadOnly(FLoadMode == 0);
                found[at->second] = true;
            }
        }
        if (result != SQLITE_DONE) {
            return false;
        }
    }
    // An owned object without its row is an error; a reference without one stays empty, its parts
    // unread, and is marked null in objects for the caller.
    for (std::size_t n = 0; n < objects.size(); ++n) {
        if (!found[n]) {
            if (!objects[n]->IsReferential() && objects[n]->GetOwner() != nullptr) {
                code = ERROR_OBJECT_DOESNT_EXIST;
                return false;
            }
            objects[n] = nullptr;
        }
    }
    return LoadPartsOfAll(objects, code);
}

bool TVelmoServerThread::LoadPartsOfAll(const std::vector<TBasicDataObject*>& owners, int& code)
{
    // The parts of all owners, gathered by type: each group is read by one statement, however
    // many owners or list members it holds.
    std::map<std::uint32_t, std::vector<TBasicDataObject*>> groups;
    std::vector<std::uint32_t> order;
    const auto gather = [&](TBasicDataObject& part) {
        auto [at, added] = groups.try_emplace(part.GetTypeId());
        if (added) {
            order.push_back(part.GetTypeId());
        }
        at->second.push_back(&part);
    };
    for (TBasicDataObject* owner : owners) {
        if (owner == nullptr) {
            continue;
        }
        for (int i = 0; i < owner->GetSubObjectCount(); ++i) {
            TBasicDataObject& sub = *owner->GetSubObject(i);
            if (!sub.IsObjectList()) {
                // An owned part whose link holds 0 was stored before the part existed: defaults.
                if (sub.GetId() != 0) {
                    gather(sub);
                }
                continue;
            }
            const auto& list = static_cast<const TBasicObjectList&>(sub);
            for (int n = 0; n < list.GetItemCount(); ++n) {
                gather(*list.GetItem(n));
            }
        }
    }
    for (const std::uint32_t type : order) {
        if (!LoadValuesOfAll(groups[type], code)) {
            return false;
        }
    }
    return true;
}

} // namespace Velmoserver
