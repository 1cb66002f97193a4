// Reading a stored object tree into a data object made with the right type and id: first its
// skeleton (link columns, sub-object ids, list members), then its column values, one statement for
// all the objects of a type at one depth of the tree, however many list members they are (which of
// their lists have members is asked once, so that empty lists cost no statement each). A load
// reads both in one pass, each row once. A type's main table holds the id first and then one column
// per property, in property order.
#include "server/framework/actions/objects/ListMembersSql.h"
#include "server/framework/actions/objects/ObjectParts.h"
#include "server/framework/actions/objects/TreeValues.h"
#include "server/framework/db/DbValueConversions.h"
#include "server/framework/dispatch/VelmoServerConst.h"
#include "server/framework/dispatch/VelmoServerThread.h"
#include "server/framework/schema/SchemaCatalogs.h"

#include "shared/datacore/objects/BasicObjectList.h"
#include "shared/datacore/objects/DataObjectFactory.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <string>
#include <unordered_map>
#include <utility>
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

// The condition that column is one of the objects' distinct ids, bound to parameter 1: one id is
// matched as itself, more are read from a JSON array (an IN list over json_each).
struct TIdMatch
{
    std::string Condition;
    TSqlValue Ids;
};

TIdMatch MatchIds(const std::string& column, const std::vector<TBasicDataObject*>& objects)
{
    std::vector<std::uint32_t> distinct;
    distinct.reserve(objects.size());
    for (const TBasicDataObject* object : objects) {
        if (object != nullptr) {
            distinct.push_back(object->GetId());
        }
    }
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    if (distinct.size() == 1) {
        return {column + " = ?1", std::int64_t{distinct.front()}};
    }
    // Written in place: a load's lists match hundreds of ids.
    std::string ids(1, '[');
    ids.reserve(distinct.size() * 11 + 2);
    for (const std::uint32_t id : distinct) {
        if (ids.size() > 1) {
            ids += ',';
        }
        char digits[10];
        ids.append(digits, std::to_chars(digits, digits + sizeof digits, id).ptr);
    }
    ids += ']';
    return {column + " IN (SELECT value FROM json_each(?1))", std::move(ids)};
}

// Adds the object to the group of its type, made at the end when it is the first of its type.
void AddToGroup(std::vector<std::vector<TBasicDataObject*>>& groups, TBasicDataObject& object)
{
    for (std::vector<TBasicDataObject*>& group : groups) {
        if (group.front()->GetTypeId() == object.GetTypeId()) {
            group.push_back(&object);
            return;
        }
    }
    groups.push_back({&object});
}

// Plain (not list) sub-objects hold their ids in link columns of the owner's row.
bool HasPlainSubObjects(TBasicDataObject& object)
{
    return !ForEachPlainPart(object, [](const TBasicDataObject&) { return false; });
}

// The same for the objects of a type, learnt once from an object made of it: a type's class fixes
// its sub-objects. Threads that learn it at once learn the same. A type the factory cannot make
// answers true, so that its rows are read whole.
bool TypeHasPlainSubObjects(std::uint16_t typeId)
{
    enum : signed char { Unknown, Yes, No };
    static std::array<std::atomic<signed char>, 65536> known{};
    std::atomic<signed char>& answer = known[typeId];
    if (answer.load(std::memory_order_relaxed) == Unknown) {
        const std::unique_ptr<TBasicDataObject> sample = Datacore::CreateDataObject(typeId, false);
        answer.store(sample == nullptr || HasPlainSubObjects(*sample) ? Yes : No, std::memory_order_relaxed);
    }
    return answer.load(std::memory_order_relaxed) == Yes;
}

// The link columns of the object's plain sub-objects from its row of statement.
void ReadLinkColumns(TBasicDataObject& object, sqlite3_stmt* statement)
{
    const int columns = sqlite3_column_count(statement);
    for (int i = 0; i < object.GetPropertyCount() && i + 1 < columns; ++i) {
        Datacore::TObjectProperty& property = *object.GetProperty(i);
        if (object.IsSubObjectLinkColumn(property.GetColumnId())) {
            PropertyFromSqlNumber(property, sqlite3_column_int64(statement, i + 1));
        }
    }
}

// The property from a column of statement's row: a whole number as it is, a real as it is where
// the property takes it so, anything else as text.
void ReadColumn(Datacore::TObjectProperty& property, sqlite3_stmt* statement, int column)
{
    const int type = sqlite3_column_type(statement, column);
    if (type == SQLITE_INTEGER) {
        PropertyFromSqlNumber(property, sqlite3_column_int64(statement, column));
        return;
    }
    if (type == SQLITE_FLOAT && PropertyFromSqlReal(property, sqlite3_column_double(statement, column))) {
        return;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    const auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement, column));
    PropertyFromSqlText(property, text == nullptr ? std::string_view() : std::string_view(text, size));
}

// The object's column values in range from its row of statement (the id first, then one column per
// property); with links, the link columns of plain sub-objects outside the range too.
void ReadRowValues(TBasicDataObject& object, sqlite3_stmt* statement, const Datacore::TSmartColsRange& range,
                   bool links)
{
    // A range without members asks for every column, as a new object's does.
    const bool allColumns = range.IsEmpty() || range.Contains(Datacore::AllColumns);
    const int columns = sqlite3_column_count(statement);
    for (int i = 0; i < object.GetPropertyCount() && i + 1 < columns; ++i) {
        Datacore::TObjectProperty& property = *object.GetProperty(i);
        const unsigned column = property.GetColumnId();
        if (allColumns || range.Contains(column)) {
            ReadColumn(property, statement, i + 1);
        } else if (links && object.IsSubObjectLinkColumn(column)) {
            PropertyFromSqlNumber(property, sqlite3_column_int64(statement, i + 1));
        }
    }
}

// The row of statement for one object of a one-pass read.
void ReadTreeRow(TBasicDataObject& object, sqlite3_stmt* statement, TTreeValues& values)
{
    ReadRowValues(object, statement, values.Columns, true);
    values.Read.push_back(&object);
}

// An owned object without its row fails the load; a reference without one stays empty.
void NoteMissingRow(const TBasicDataObject& object, TTreeValues* values)
{
    if (values != nullptr && !object.IsReferential() && object.GetOwner() != nullptr) {
        values->OwnedRecordMissing = true;
    }
}

} // namespace

bool TVelmoServerThread::LoadObjectStructure(TBasicDataObject& object, bool& found, bool repair)
{
    return LoadObjectTree(object, found, repair, nullptr);
}

bool TVelmoServerThread::LoadObjectTree(TBasicDataObject& object, bool& found, bool repair, TTreeValues* values)
{
    const TDBObject* entry = GetObjectsArray().GetObject(object.GetTypeId());
    if (entry == nullptr) {
        return false;
    }
    std::vector<TBasicDataObject*> objects{&object};
    if (!ReadStructureRows(objects, *entry, values)) {
        return false;
    }
    found = objects.front() != nullptr;
    return !found || LoadPartsStructure(objects, *entry, repair, values);
}

bool TVelmoServerThread::SettleTreeValues(TBasicDataObject& object, TTreeValues& values, int& code)
{
    if (!MayLoadValues(object, code, false)) {
        return false;
    }
    if (values.OwnedRecordMissing) {
        code = ERROR_OBJECT_DOESNT_EXIST;
        return false;
    }
    for (TBasicDataObject* read : values.Read) {
        read->SetReadOnly(FLoadMode == 0);
    }
    return true;
}

bool TVelmoServerThread::ReadStructureRows(std::vector<TBasicDataObject*>& objects, const TDBObject& entry,
                                           TTreeValues* values)
{
    // The whole rows for the values or for the links of plain sub-objects; otherwise whether they
    // are there.
    const bool links = values != nullptr || HasPlainSubObjects(*objects.front());
    std::unordered_multimap<std::uint32_t, std::size_t> byId;
    for (std::size_t n = 0; n < objects.size(); ++n) {
        byId.emplace(objects[n]->GetId(), n);
    }
    std::vector<bool> found(objects.size(), false);
    const TIdMatch match = MatchIds("id", objects);
    TSqliteStatement statement;
    if (!PrepareStatement((links ? "SELECT * FROM " : "SELECT id FROM ") + MainTableOf(entry) + " WHERE " +
                              match.Condition,
                          statement, TOnFailure::Quiet) ||
        !BindParams(statement.get(), {match.Ids})) {
        return false;
    }
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(statement.get())) == SQLITE_ROW) {
        const auto [first, last] =
            byId.equal_range(static_cast<std::uint32_t>(sqlite3_column_int64(statement.get(), 0)));
        for (auto at = first; at != last; ++at) {
            if (values != nullptr) {
                ReadTreeRow(*objects[at->second], statement.get(), *values);
            } else if (links) {
                ReadLinkColumns(*objects[at->second], statement.get());
            }
            found[at->second] = true;
        }
    }
    // An object without its row has no parts to read: it is marked null.
    for (std::size_t n = 0; n < objects.size(); ++n) {
        if (!found[n]) {
            NoteMissingRow(*objects[n], values);
            objects[n] = nullptr;
        }
    }
    return result == SQLITE_DONE;
}

bool TVelmoServerThread::LoadPartsStructure(const std::vector<TBasicDataObject*>& owners,
                                            const TDBObject& entry, bool repair, TTreeValues* values)
{
    // The parts of all owners, gathered by type: each group is read by one statement.
    TObjectGroups subs;
    for (TBasicDataObject* owner : owners) {
        const bool linked = owner == nullptr || ForEachPlainPart(*owner, [&](TBasicDataObject& sub) {
                                sub.SetId(LinkedId(*owner, sub.GetLinkColumn()));
                                if (sub.GetId() == 0) {
                                    if (sub.IsReferential() || !repair) {
                                        return true;
                                    }
                                    if (!RepairSubObject(*owner, entry, sub)) {
                                        return false;
                                    }
                                }
                                // Without sub-objects of its own and without values there is nothing to
                                // read here: its row is read with its values.
                                if (values != nullptr || sub.GetSubObjectCount() != 0) {
                                    AddToGroup(subs, sub);
                                }
                                return true;
                            });
        if (!linked) {
            return false;
        }
    }
    if (!LoadStructureOfGroups(subs, repair, values)) {
        return false;
    }
    TObjectGroups members;
    const TBasicDataObject* first = nullptr;
    for (TBasicDataObject* owner : owners) {
        if (owner != nullptr) {
            first = owner;
            break;
        }
    }
    std::vector<bool> withMembers;
    if (first != nullptr && !FindListsWithMembers(owners, *first, withMembers)) {
        return false;
    }
    for (int i = 0; first != nullptr && i < first->GetSubObjectCount(); ++i) {
        if (first->GetSubObject(i)->IsObjectList() && withMembers[static_cast<std::size_t>(i)] &&
            !LoadListsMembers(owners, i, members, values)) {
            return false;
        }
    }
    // The members' rows came with their lists: their parts are next.
    for (std::vector<TBasicDataObject*>& group : members) {
        const TDBObject* memberEntry = GetObjectsArray().GetObject(group.front()->GetTypeId());
        if (memberEntry == nullptr || !LoadPartsStructure(group, *memberEntry, repair, values)) {
            return false;
        }
    }
    return true;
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

bool TVelmoServerThread::LoadStructureOfGroups(TObjectGroups& groups, bool repair, TTreeValues* values)
{
    for (std::vector<TBasicDataObject*>& group : groups) {
        const TDBObject* entry = GetObjectsArray().GetObject(group.front()->GetTypeId());
        if (entry == nullptr || !ReadStructureRows(group, *entry, values) ||
            !LoadPartsStructure(group, *entry, repair, values)) {
            return false;
        }
    }
    return true;
}

bool TVelmoServerThread::FindListsWithMembers(const std::vector<TBasicDataObject*>& owners,
                                              const TBasicDataObject& first, std::vector<bool>& withMembers)
{
    withMembers.assign(static_cast<std::size_t>(first.GetSubObjectCount()), true);
    // One EXISTS per list, all over the same owners' ids (parameter 1) and type (parameter 2).
    const TFieldsArray& fields = GetFieldsArray();
    std::vector<std::size_t> probed;
    std::string sql;
    TSqlParams params(1);
    for (int i = 0; i < first.GetSubObjectCount(); ++i) {
        const TBasicDataObject& sub = *first.GetSubObject(i);
        if (!sub.IsObjectList()) {
            continue;
        }
        const auto& list = static_cast<const TBasicObjectList&>(sub);
        const TDBObject* entry = GetObjectsArray().GetObject(list.GetTypeId());
        // A list of a type without a table is left to its own read, which fails on it.
        if (entry == nullptr) {
            continue;
        }
        TIdMatch match = MatchIds(fields.GetField(list.GetLinkColumn()), owners);
        sql += (sql.empty() ? "SELECT " : ", ") + std::string("EXISTS (SELECT 1 FROM ") +
               MainTableOf(*entry) + " WHERE " + match.Condition;
        if (list.GetParentTypeColumn() != 0) {
            sql += " AND " + fields.GetField(list.GetParentTypeColumn()) + " = ?2";
            params.resize(2, std::int64_t{first.GetTypeId()});
        }
        sql += ")";
        params.front() = std::move(match.Ids);
        probed.push_back(static_cast<std::size_t>(i));
    }
    // A single list is read at once: asking first would only add a statement.
    if (probed.size() < 2) {
        return true;
    }
    TSqliteStatement statement;
    if (!PrepareStatement(sql, statement, TOnFailure::Quiet) || !BindParams(statement.get(), params) ||
        sqlite3_step(statement.get()) != SQLITE_ROW) {
        return false;
    }
    for (std::size_t n = 0; n < probed.size(); ++n) {
        withMembers[probed[n]] = sqlite3_column_int(statement.get(), static_cast<int>(n)) != 0;
    }
    return true;
}

bool TVelmoServerThread::LoadListsMembers(const std::vector<TBasicDataObject*>& owners, int listIndex,
                                          TObjectGroups& members, TTreeValues* values)
{
    // The lists at one place of owners of one type: one statement for all their members, in id
    // order, each row followed by the id of the owner it belongs to.
    std::unordered_map<std::uint32_t, TBasicObjectList*> lists;
    std::vector<TBasicDataObject*> listOwners;
    TBasicObjectList* sampleList = nullptr;
    for (TBasicDataObject* owner : owners) {
        if (owner == nullptr || listIndex >= owner->GetSubObjectCount() ||
            !owner->GetSubObject(listIndex)->IsObjectList()) {
            continue;
        }
        auto& list = static_cast<TBasicObjectList&>(*owner->GetSubObject(listIndex));
        lists.emplace(owner->GetId(), &list);
        listOwners.push_back(owner);
        sampleList = &list;
    }
    if (sampleList == nullptr) {
        return true;
    }
    const TDBObject* entry = GetObjectsArray().GetObject(sampleList->GetTypeId());
    if (entry == nullptr) {
        return false;
    }
    // Members with plain sub-objects take their links from the list's rows, as all take their values.
    const bool links = values != nullptr || TypeHasPlainSubObjects(sampleList->GetTypeId());
    const TFieldsArray& fields = GetFieldsArray();
    const std::string link = fields.GetField(sampleList->GetLinkColumn());
    TIdMatch match = MatchIds(link, listOwners);
    const bool typed = sampleList->GetParentTypeColumn() != 0;
    const std::string sql = ListMembersSql(MainTableOf(*entry), links, link, match.Condition,
                                           typed ? fields.GetField(sampleList->GetParentTypeColumn()) : "");
    TSqlParams params = {std::move(match.Ids)};
    if (typed) {
        params.emplace_back(std::int64_t{listOwners.front()->GetTypeId()});
    }
    TSqliteStatement statement;
    if (!PrepareStatement(sql, statement, TOnFailure::Quiet) || !BindParams(statement.get(), params)) {
        return false;
    }
    const int ownerColumn = sqlite3_column_count(statement.get()) - 1;
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(statement.get())) == SQLITE_ROW) {
        const auto list =
            lists.find(static_cast<std::uint32_t>(sqlite3_column_int64(statement.get(), ownerColumn)));
        if (list == lists.end()) {
            continue;
        }
        TBasicDataObject* member = list->second->AddNew();
        if (member == nullptr) {
            return false;
        }
        member->SetId(static_cast<std::uint32_t>(sqlite3_column_int64(statement.get(), 0)));
        if (values != nullptr) {
            ReadTreeRow(*member, statement.get(), *values);
        } else if (links) {
            ReadLinkColumns(*member, statement.get());
        }
        if (member->GetSubObjectCount() != 0) {
            AddToGroup(members, *member);
        }
    }
    return result == SQLITE_DONE;
}

bool TVelmoServerThread::MayLoadValues(const TBasicDataObject& object, int& code, bool skipRightsTest)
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
    return true;
}

bool TVelmoServerThread::LoadObjectValues(TBasicDataObject& object, int& code, bool skipRightsTest)
{
    if (!MayLoadValues(object, code, skipRightsTest)) {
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
    for (std::size_t n = 0; n < objects.size(); ++n) {
        byId.emplace(objects[n]->GetId(), n);
    }
    const TIdMatch match = MatchIds("id", objects);
    std::vector<bool> found(objects.size(), false);
    {
        TSqliteStatement statement;
        if (!PrepareStatement("SELECT * FROM " + MainTableOf(*entry) + " WHERE " + match.Condition, statement,
                              TOnFailure::Quiet) ||
            !BindParams(statement.get(), {match.Ids})) {
            return false;
        }
        int result = SQLITE_ROW;
        while ((result = sqlite3_step(statement.get())) == SQLITE_ROW) {
            const auto id = static_cast<std::uint32_t>(sqlite3_column_int64(statement.get(), 0));
            const auto [first, last] = byId.equal_range(id);
            for (auto at = first; at != last; ++at) {
                ReadRowValues(*objects[at->second], statement.get(), objects[at->second]->RetrieveColumns(),
                              false);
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
    TObjectGroups groups;
    for (TBasicDataObject* owner : owners) {
        if (owner == nullptr) {
            continue;
        }
        ForEachPlainPart(*owner, [&](TBasicDataObject& sub) {
            // An owned part whose link holds 0 was stored before the part existed: defaults.
            if (sub.GetId() != 0) {
                AddToGroup(groups, sub);
            }
            return true;
        });
        ForEachListMember(*owner, [&](const TBasicObjectList&, TBasicDataObject& member) {
            AddToGroup(groups, member);
            return true;
        });
    }
    for (std::vector<TBasicDataObject*>& group : groups) {
        if (!LoadValuesOfAll(group, code)) {
            return false;
        }
    }
    return true;
}

} // namespace Velmoserver
