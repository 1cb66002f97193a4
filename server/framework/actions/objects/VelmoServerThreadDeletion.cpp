// Action 8: stored objects deleted with everything they own, their directory rows, this session's
// locks on them and their history, all ids of a request in one transaction.
#include "server/framework/actions/objects/ObjectParts.h"
#include "server/framework/dispatch/VelmoServerConst.h"
#include "server/framework/dispatch/VelmoServerThread.h"
#include "server/framework/schema/SchemaCatalogs.h"

#include "shared/datacore/objects/BasicObjectList.h"
#include "shared/datacore/objects/DataObjectFactory.h"

#include <charconv>
#include <optional>
#include <string>
#include <vector>

namespace Velmoserver {

using Datacore::TBasicDataObject;
using Datacore::TBasicObjectList;

namespace {

// The ids of "id": decimal numbers separated by ";", an empty part standing for 0 (never found) and
// a separator at the end adding nothing. None for a part that is no such number: a destructive
// request never guesses which object was meant.
std::optional<std::vector<std::uint32_t>> ParseIds(std::string_view text)
{
    std::vector<std::uint32_t> ids;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find(';'), text.size());
        const std::string_view part = text.substr(0, end);
        std::uint32_t id = 0;
        if (!part.empty()) {
            const auto [last, error] = std::from_chars(part.data(), part.data() + part.size(), id);
            if (error != std::errc() || last != part.data() + part.size()) {
                return std::nullopt;
            }
        }
        ids.push_back(id);
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return ids;
}

} // namespace

void TVelmoServerThread::DeleteObjects()
{
    const TAccessRightsRecord* rights = AccessRights();
    if (rights == nullptr) {
        ReplyError(ERROR_UNINITIALIZED_ACCESS_RIGHTS);
        return;
    }
    if (!rights->MayRunAction(ActionDeleteObjects)) {
        ReplyError(ERROR_NO_PRIVILEGES);
        return;
    }
    if (!Fields().HasField(RequestFields::ObjectType) || !Fields().HasField("id")) {
        ReplyError(ERROR_INVALID_REQUEST);
        return;
    }
    const std::optional<std::uint32_t> typeId = RequestedTypeId();
    if (!typeId) {
        return;
    }
    const std::optional<std::vector<std::uint32_t>> ids = ParseIds(Fields().GetRaw("id"));
    if (!ids) {
        ReplyError(ERROR_INVALID_REQUEST_PARAM);
        return;
    }
    if (ids->empty()) {
        ReplyOk();
        return;
    }
    std::optional<TTransaction> transaction = BeginTransaction(TOnFailure::ReplyError);
    if (!transaction) {
        return;
    }
    for (const std::uint32_t id : *ids) {
        int errorCode = 0;
        if (!DeleteStoredObject(*typeId, id, false, errorCode)) {
            ReplyUnlessReplied(errorCode);
            return;
        }
    }
    if (CommitTransaction(*transaction, TOnFailure::ReplyError)) {
        ReplyOk();
    }
}

bool TVelmoServerThread::DeleteStoredObject(std::uint32_t typeId, std::uint32_t id, bool repair,
                                            int& errorCode)
{
    const TDBObject* entry = GetObjectsArray().GetObject(typeId);
    const std::unique_ptr<TBasicDataObject> object = Datacore::CreateDataObject(typeId, false);
    if (entry == nullptr || !object) {
        errorCode = ERROR_UNKNOWN_OBJECT_TYPE;
        return false;
    }
    object->SetId(id);
    bool found = false;
    if (!LoadObjectStructure(*object, found, repair)) {
        errorCode = ERROR_DBQUERY_FAILED;
        return false;
    }
    if (!found) {
        return true;
    }
    if (!IsTreeNotLockedByOther(*object)) {
        errorCode = ERROR_OBJECT_IN_USE;
        return false;
    }
    if (!BeforeDelete(*object, errorCode) || !DeleteObjectTree(*object, errorCode, false) ||
        !AfterDelete(*object, errorCode)) {
        return false;
    }
    // The statements below reply their own failures.
    errorCode = ERROR_DBQUERY_FAILED;
    if (entry->DirItemsTable != 0 &&
        !ExecuteSql("DELETE FROM " + GetTablesArray().GetTableName(entry->DirItemsTable) +
                        " WHERE object = ?1",
                    {std::int64_t{id}}, TOnFailure::ReplyError)) {
        return false;
    }
    if (!UnlockTree(*object)) {
        return false;
    }
    DeleteObjectHistory(typeId, id);
    return !ErrorReplied();
}

bool TVelmoServerThread::DeleteObjectTree(TBasicDataObject& object, int& errorCode, bool skipRightsTest)
{
    const TDBObject* entry = EntryForWrite(object, TObjectAccess::Delete, skipRightsTest, errorCode);
    if (entry == nullptr) {
        return false;
    }
    const bool partsDeleted =
        ForEachPlainPart(object,
                         [&](TBasicDataObject& sub) {
                             return sub.IsReferential() || sub.GetId() == 0 ||
                                    DeleteObjectTree(sub, errorCode, false);
                         }) &&
        // Each member's tree ends with the member's own row.
        ForEachListMember(object, [&](const TBasicObjectList&, TBasicDataObject& member) {
            return member.IsReferential() || DeleteObjectTree(member, errorCode, false);
        });
    if (!partsDeleted) {
        return false;
    }
    if (!ExecuteSql("DELETE FROM " + GetTablesArray().GetTableName(entry->MainTable) + " WHERE id = ?1",
                    {std::int64_t{object.GetId()}}, TOnFailure::ReplyError)) {
        return false;
    }
    RaiseChangeFlags(*entry);
    return true;
}

} // namespace Velmoserver
