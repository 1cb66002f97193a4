// Actions 4 and 5: new objects stored and stored objects changed, one object or a list of them,
// sent as Base64 object XML. The whole request is written in one transaction: all of it or nothing.
#include "server/framework/dispatch/VelmoServerConst.h"
#include "server/framework/dispatch/VelmoServerThread.h"
#include "server/framework/schema/SchemaCatalogs.h"

#include "shared/datacore/objects/BasicObjectList.h"
#include "shared/datacore/objects/DataObjectFactory.h"
#include "shared/foundation/application/Exceptions.h"
#include "shared/foundation/text/StrConv.h"
#include "shared/foundation/text/StrUtils.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Velmoserver {

using Datacore::TBasicDataObject;
using Datacore::TBasicObjectList;

namespace {

// The stored object's XML for the reply: it carries the new ids and cleared inserted flags, but no
// password, not even the one the client has just sent.
std::string ReplyXmlOf(const TBasicDataObject& object)
{
    std::string xml;
    object.WriteXml(xml, true, false);
    // The framing ends every line itself.
    if (xml.ends_with("\r\n")) {
        xml.resize(xml.size() - 2);
    }
    return xml;
}

// Every value of a new object is sent to be stored, also for the duplicates that take its values.
Datacore::TSmartColsRange AllColumnsRange()
{
    Datacore::TSmartColsRange range;
    range.Include(Datacore::AllColumns);
    return range;
}

} // namespace

void TVelmoServerThread::ReplyUnlessReplied(int code)
{
    if (!ReplySent()) {
        ReplyError(code);
    }
}

std::optional<std::uint32_t> TVelmoServerThread::RequestedTypeId()
{
    try {
        const auto typeId = static_cast<std::uint32_t>(Fields().GetInteger(RequestFields::ObjectType));
        if (GetObjectsArray().GetObject(typeId) != nullptr) {
            return typeId;
        }
    } catch (const Velmocommons::EConvertError&) {
        // A number too long for any type id names no type either.
    }
    ReplyError(ERROR_UNKNOWN_OBJECT_TYPE);
    return std::nullopt;
}

std::optional<std::uint32_t> TVelmoServerThread::StartObjectWrite(int action, std::string& xml)
{
    const TAccessRightsRecord* rights = AccessRights();
    if (rights == nullptr) {
        ReplyError(ERROR_UNINITIALIZED_ACCESS_RIGHTS);
        return std::nullopt;
    }
    if (!rights->MayRunAction(action)) {
        ReplyError(ERROR_NO_PRIVILEGES);
        return std::nullopt;
    }
    if (!Fields().HasField(RequestFields::ObjectType) || !Fields().HasField(RequestFields::ObjectXml)) {
        ReplyError(ERROR_INVALID_REQUEST);
        return std::nullopt;
    }
    const std::optional<std::uint32_t> typeId = RequestedTypeId();
    if (!typeId) {
        return std::nullopt;
    }
    // Read before any work so that a malformed number cannot stop the request half-way.
    try {
        Fields().GetInteger(RequestFields::Duplicates);
        Fields().GetInteger(RequestFields::DuplicationParam);
        std::vector<std::uint32_t> columns;
        Velmocommons::SplitTextToNumbers(U';', Fields().GetText(RequestFields::Columns), columns);
    } catch (const Velmocommons::EConvertError&) {
        ReplyError(ERROR_INVALID_REQUEST_PARAM);
        return std::nullopt;
    }
    xml = Velmocommons::StrConv_Base64Decode(Fields().GetRaw(RequestFields::ObjectXml));
    return typeId;
}

bool TVelmoServerThread::RunDuplicateStep(TBasicDataObject& object, int& errorCode)
{
    if (!Fields().HasField(RequestFields::Duplicates) ||
        !Fields().HasField(RequestFields::DuplicationParam)) {
        return true;
    }
    return HandleDuplicates(object, Fields().GetInteger(RequestFields::Duplicates),
                            static_cast<std::uint32_t>(Fields().GetInteger(RequestFields::DuplicationParam)),
                            errorCode);
}

bool TVelmoServerThread::InsertRequestObject(TBasicDataObject& object, int& errorCode)
{
    if (!CheckInsert(object, errorCode) || !RunDuplicateStep(object, errorCode) ||
        !BeforeInsert(object, errorCode)) {
        return false;
    }
    const std::uint32_t id = SaveObjectRecords(object, errorCode, false);
    if (id == 0) {
        return false;
    }
    const TDBObject& entry = *GetObjectsArray().GetObject(object.GetTypeId());
    if (entry.DirItemsTable != 0 && Fields().HasField(RequestFields::SaveToDictionary) &&
        !ExecuteSql("INSERT INTO " + GetTablesArray().GetTableName(entry.DirItemsTable) +
                        " VALUES (NULL, ?1)",
                    {std::int64_t{id}}, TOnFailure::ReplyError)) {
        errorCode = ERROR_DBQUERY_FAILED;
        return false;
    }
    if (!AfterInsert(object, errorCode)) {
        return false;
    }
    RecordObjectCreated(object.GetTypeId(), id);
    errorCode = ERROR_DBQUERY_FAILED;
    return !ErrorReplied();
}

bool TVelmoServerThread::UpdateRequestObject(TBasicDataObject& object, int& errorCode)
{
    ApplyRequestedColumns(object);
    errorCode = ERROR_DBQUERY_FAILED;
    if (!ObjectIdExists(object)) {
        if (!ErrorReplied()) {
            errorCode = ERROR_OBJECT_DOESNT_EXIST;
        }
        return false;
    }
    // The session's own locks do not stand in its way, and none of its own is needed.
    if (!IsTreeNotLockedByOther(object)) {
        errorCode = ERROR_OBJECT_IN_USE;
        return false;
    }
    if (!CheckUpdate(object, errorCode) || !RunDuplicateStep(object, errorCode) ||
        !BeforeUpdate(object, errorCode) || !UpdateObjectRecord(object, errorCode, false)) {
        return false;
    }
    errorCode = ERROR_DBQUERY_FAILED;
    if (Fields().HasField(RequestFields::Dismiss) && !UnlockTree(object)) {
        return false;
    }
    RecordObjectModified(object.GetTypeId(), object.GetId());
    return !ErrorReplied();
}

std::unique_ptr<TBasicDataObject> TVelmoServerThread::RequestObjectFromXml(std::uint32_t typeId,
                                                                           const std::string& xml)
{
    std::unique_ptr<TBasicDataObject> object = Datacore::CreateDataObject(typeId, false);
    if (!object) {
        ReplyError(ERROR_UNKNOWN_OBJECT_TYPE);
        return nullptr;
    }
    if (!object->UpdateFromXmlText(xml, false)) {
        ReplyError(ERROR_INVALID_REQUEST_PARAM);
        return nullptr;
    }
    return object;
}

bool TVelmoServerThread::WriteInTransaction(const std::function<bool(int& errorCode)>& write)
{
    std::optional<TTransaction> transaction = BeginTransaction(TOnFailure::ReplyError);
    if (!transaction) {
        return false;
    }
    int errorCode = 0;
    if (!write(errorCode)) {
        ReplyUnlessReplied(errorCode);
        return false;
    }
    return CommitTransaction(*transaction, TOnFailure::ReplyError);
}

void TVelmoServerThread::InsertObject()
{
    std::string xml;
    const std::optional<std::uint32_t> typeId = StartObjectWrite(ActionInsertObject, xml);
    if (!typeId) {
        return;
    }
    if (Fields().HasField(RequestFields::ListCount)) {
        TBasicObjectList list(static_cast<std::uint16_t>(*typeId));
        if (!list.UpdateFromXmlText(xml, false)) {
            ReplyError(ERROR_INVALID_REQUEST_PARAM);
            return;
        }
        list.SetSaveColumns(AllColumnsRange());
        const bool written = WriteInTransaction([&](int& errorCode) {
            for (int i = 0; i < list.GetItemCount(); ++i) {
                TBasicDataObject& member = *list.GetItem(i);
                // Added and removed again on the client: there is nothing to store.
                if (member.IsInserted() && !member.IsDeleted() && !InsertRequestObject(member, errorCode)) {
                    return false;
                }
            }
            return true;
        });
        if (written) {
            // The new ids are not returned for a list.
            ReplyLine("id=0");
        }
        return;
    }
    const std::unique_ptr<TBasicDataObject> object = RequestObjectFromXml(*typeId, xml);
    if (!object) {
        return;
    }
    object->SetSaveColumns(AllColumnsRange());
    if (WriteInTransaction([&](int& errorCode) { return InsertRequestObject(*object, errorCode); })) {
        ClearUserPasswords(*object);
        SendReply({ReplyXmlOf(*object)});
    }
}

void TVelmoServerThread::UpdateObject()
{
    std::string xml;
    const std::optional<std::uint32_t> typeId = StartObjectWrite(ActionUpdateObject, xml);
    if (!typeId) {
        return;
    }
    if (Fields().HasField(RequestFields::ListCount)) {
        TBasicObjectList list(static_cast<std::uint16_t>(*typeId));
        if (!list.UpdateFromXmlText(xml, false)) {
            ReplyError(ERROR_INVALID_REQUEST_PARAM);
            return;
        }
        const bool written = WriteInTransaction([&](int& errorCode) {
            for (int i = 0; i < list.GetItemCount(); ++i) {
                if (!UpdateListMember(*list.GetItem(i), errorCode)) {
                    return false;
                }
            }
            return true;
        });
        if (written) {
            ReplyOk();
        }
        return;
    }
    const std::unique_ptr<TBasicDataObject> object = RequestObjectFromXml(*typeId, xml);
    if (!object) {
        return;
    }
    if (WriteInTransaction([&](int& errorCode) { return UpdateRequestObject(*object, errorCode); })) {
        ClearUserPasswords(*object);
        SendReply({ReplyXmlOf(*object)});
    }
}

bool TVelmoServerThread::UpdateListMember(TBasicDataObject& member, int& errorCode)
{
    // A member added or removed through a list needs the rights of the action that would do it
    // alone, and goes the same way through the checks and hooks.
    const TAccessRightsRecord& rights = *AccessRights();
    if (member.IsInserted()) {
        if (!rights.MayRunAction(ActionInsertObject)) {
            errorCode = ERROR_NO_PRIVILEGES;
            return false;
        }
        return member.IsDeleted() || InsertRequestObject(member, errorCode);
    }
    if (member.IsDeleted()) {
        if (!rights.MayRunAction(ActionDeleteObjects)) {
            errorCode = ERROR_NO_PRIVILEGES;
            return false;
        }
        return DeleteStoredObject(member.GetTypeId(), member.GetId(), false, errorCode);
    }
    return !member.IsModified() || UpdateRequestObject(member, errorCode);
}

} // namespace Velmoserver
