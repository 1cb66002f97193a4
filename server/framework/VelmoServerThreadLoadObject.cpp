// Action 6: stored objects sent to the client as object XML, read-only or for editing; for editing
// the session takes edit locks on each object's whole tree.
#include "server/framework/CoreSchemaIds.h"
#include "server/framework/SchemaCatalogs.h"
#include "server/framework/VelmoServerConst.h"
#include "server/framework/VelmoServerThread.h"

#include "datacore/BasicObjectList.h"
#include "datacore/DataObjectFactory.h"
#include "datacore/SystemDataObjects.h"
#include "foundation/StrUtils.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Velmoserver {

using Datacore::TBasicDataObject;
using Datacore::TBasicObjectList;

namespace {

constexpr int ActionLoad = 6;
constexpr int ActionUpdate = 5;
// Each id names its own type in the field "type".
constexpr std::int32_t MixedObjectType = 65535;

constexpr int LoadReadOnly = 0;
constexpr int LoadForEditing = 1;
constexpr int LoadForEditingIfFree = 2;

// Nothing of a user's stored password reaches a client: not its digest either.
void HideStoredSecrets(TBasicDataObject& object)
{
    // Users can sit at any depth of a loaded tree, so the type test runs on each node while the
    // loop below walks down. Only the loaded copy is cleared, and that has to happen before the
    // object is written as XML.
    if (object.GetTypeId() == Datacore::TSystemUserBase::TypeId) {
        if (Datacore::TObjectProperty* password = object.FindProperty(CoreSchema::UserPassword)) {
            password->Clear();
        }
    }
    for (int i = 0; i < object.GetSubObjectCount(); ++i) {
        HideStoredSecrets(*object.GetSubObject(i));
    }
}

} // namespace

// Sets the same range for retrieving and saving, and must run before LoadObjectValues, which loads
// by it. No field "columns" means all columns; a field without any number leaves the object's
// ranges as they were.
void TVelmoServerThread::ApplyRequestedColumns(TBasicDataObject& object)
{
    if (!FFields.HasField("columns")) {
        Datacore::TSmartColsRange all;
        all.Include(Datacore::AllColumns);
        object.SetRetrieveColumns(all);
        object.SetSaveColumns(all);
        return;
    }
    std::vector<std::uint32_t> columns;
    if (Velmocommons::SplitTextToNumbers(U';', FFields.GetText("columns"), columns) == 0) {
        return;
    }
    Datacore::TSmartColsRange range;
    for (std::uint32_t column : columns) {
        range.Include(column);
    }
    // The id AllColumns stands for the whole set, so a client that lists it among single columns
    // still gets only the others it named.
    range.Exclude(Datacore::AllColumns);
    object.SetRetrieveColumns(range);
    object.SetSaveColumns(range);
}

// Checks the request first, then loads each object inside one transaction, so the locks taken for
// a list are committed together. A failure on any object returns before CommitTransaction, and no
// partial list is sent.
void TVelmoServerThread::LoadObject()
{
    const TAccessRightsRecord* rights = AccessRights();
    if (rights == nullptr) {
        ReplyError(ERROR_UNINITIALIZED_ACCESS_RIGHTS);
        return;
    }
    if (!rights->MayRunAction(ActionLoad)) {
        ReplyError(ERROR_NO_PRIVILEGES);
        return;
    }
    if (!FFields.HasField(FieldObjectType) || !FFields.HasField("id") || !FFields.HasField("mode")) {
        ReplyError(ERROR_INVALID_REQUEST);
        return;
    }
    const std::int32_t objectType = FFields.GetInteger(FieldObjectType);
    const bool mixed = objectType == MixedObjectType;
    // Only the presence of "listcount" matters; its value is not read here.
    const bool asList = FFields.HasField("listcount");
    if (mixed && (!FFields.HasField("type") || !asList)) {
        ReplyError(ERROR_INVALID_REQUEST);
        return;
    }
    if (!mixed && GetObjectsArray().GetObject(static_cast<std::uint32_t>(objectType)) == nullptr) {
        ReplyError(ERROR_UNKNOWN_OBJECT_TYPE);
        return;
    }
    std::vector<std::uint32_t> ids;
    std::vector<std::uint32_t> types;
    Velmocommons::SplitTextToNumbers(U';', FFields.GetText("id"), ids);
    if (mixed) {
        Velmocommons::SplitTextToNumbers(U';', FFields.GetText("type"), types);
    }
    // In a mixed request the two lists are read in step: id "5;9" with type "17;20" loads object 5
    // of type 17 and object 9 of type 20. Unequal lengths would leave an id without a type.
    if (ids.empty() || (mixed && types.size() != ids.size())) {
        ReplyError(ERROR_INVALID_REQUEST_PARAM);
        return;
    }
    std::unique_ptr<TBasicObjectList> result;
    if (asList) {
        result = std::make_unique<TBasicObjectList>(static_cast<std::uint16_t>(objectType));
    }
    std::string xml;
    std::optional<TTransaction> transaction = BeginTransaction(true);
    if (!transaction) {
        return;
    }
    // Without a list only the first id is read.
    const std::size_t count = asList ? ids.size() : 1;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t typeId = mixed ? types[i] : static_cast<std::uint32_t>(objectType);
        // The types of a mixed request were not looked up above, so an unknown one shows only
        // here.
        std::unique_ptr<TBasicDataObject> object = Datacore::CreateDataObject(typeId, false);
        if (!object) {
            ReplyError(ERROR_UNKNOWN_OBJECT_TYPE);
            return;
        }
        object->SetId(ids[i]);
        if (!LoadOneObject(*object)) {
            return;
        }
        // Once a reply has gone out, nothing more is collected, and the test after the loop stops
        // both the commit and a second reply.
        if (ReplySent()) {
            continue;
        }
        HideStoredSecrets(*object);
        if (result) {
            result->AddItem(object.release());
        } else {
            object->WriteXml(xml, true, false);
        }
    }
    if (ReplySent() || !CommitTransaction(*transaction, true)) {
        return;
    }
    if (result) {
        result->WriteXml(xml, true, false);
    }
    // The framing ends every line itself.
    if (xml.ends_with("\r\n")) {
        xml.resize(xml.size() - 2);
    }
    SendReply({std::move(xml)});
}

// Loads the structure first, because the lock test and LockTree need the whole tree, and reads the
// values only once the locks are held. On false an error reply has been made, so the caller just
// returns.
bool TVelmoServerThread::LoadOneObject(TBasicDataObject& object)
{
    bool found = false;
    if (!LoadObjectStructure(object, found, true)) {
        ReplyError(ERROR_DBQUERY_FAILED);
        return false;
    }
    if (!found) {
        ReplyError(ERROR_OBJECT_DOESNT_EXIST);
        return false;
    }
    // Only who may save may edit.
    FLoadMode = AccessRights()->MayRunAction(ActionUpdate) ? FFields.GetInteger("mode") : LoadReadOnly;
    if (FLoadMode == LoadForEditing || FLoadMode == LoadForEditingIfFree) {
        if (IsTreeNotLockedByOther(object)) {
            FLoadMode = LoadForEditing;
            if (!LockTree(object)) {
                ReplyError(ERROR_DBQUERY_FAILED);
                return false;
            }
        } else if (FLoadMode == LoadForEditing) {
            ReplyError(ERROR_OBJECT_IN_USE);
            return false;
        } else {
            FLoadMode = LoadReadOnly;
        }
    }
    ApplyRequestedColumns(object);
    int code = 0;
    if (!LoadObjectValues(object, code, false)) {
        ReplyError(code);
        return false;
    }
    RecordObjectAccessed(object.GetTypeId(), object.GetId());
    return true;
}

} // namespace Velmoserver
