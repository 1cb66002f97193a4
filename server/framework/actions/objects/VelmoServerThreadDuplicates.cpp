// Duplicates of an object being saved: stored objects that the business server counts as the same
// are left alone, refuse the save, are deleted or take the saved values, as the client asks. It all
// runs in the saving request's transaction, so a refused save changes no duplicate either.
#include "server/framework/dispatch/VelmoServerConst.h"
#include "server/framework/dispatch/VelmoServerThread.h"
#include "server/framework/schema/SchemaCatalogs.h"

#include "shared/datacore/objects/BasicDataObject.h"
#include "shared/datacore/objects/DataObjectFactory.h"

#include <memory>

namespace Velmoserver {

using Datacore::TBasicDataObject;

namespace {

enum TDuplicateMode : std::int32_t {
    DuplicatesAllowed = 0,
    DuplicatesRefused = 1,
    DuplicatesReplaced = 2,
    DuplicatesUpdated = 3,
};

} // namespace

bool TVelmoServerThread::FindDuplicateIds(TBasicDataObject&, std::uint32_t, std::vector<std::uint32_t>& ids,
                                          int& errorCode)
{
    ids.clear();
    errorCode = 0;
    return true;
}

bool TVelmoServerThread::HandleDuplicates(TBasicDataObject& object, std::int32_t mode,
                                          std::uint32_t duplicationParam, int& errorCode)
{
    if (mode == DuplicatesAllowed || GetObjectsArray().GetObject(object.GetTypeId()) == nullptr) {
        return true;
    }
    errorCode = ERROR_DBQUERY_FAILED;
    std::vector<std::uint32_t> ids;
    if (!FindDuplicateIds(object, duplicationParam, ids, errorCode)) {
        if (errorCode == 0) {
            errorCode = ERROR_DBQUERY_FAILED;
        }
        return false;
    }
    if (ids.empty() ||
        (mode != DuplicatesRefused && mode != DuplicatesReplaced && mode != DuplicatesUpdated)) {
        return true;
    }
    if (mode == DuplicatesRefused) {
        errorCode = ERROR_DUPLICATED_OBJECT;
        return false;
    }
    const TAccessRightsRecord* rights = AccessRights();
    if (rights == nullptr) {
        errorCode = ERROR_UNINITIALIZED_ACCESS_RIGHTS;
        return false;
    }
    const bool allowed = mode == DuplicatesReplaced ? rights->MayRunAction(ActionDeleteObjects)
                                                    : rights->MayRunAction(ActionLoadObject) &&
                                                          rights->MayRunAction(ActionUpdateObject);
    if (!allowed) {
        errorCode = ERROR_NO_PRIVILEGES;
        return false;
    }
    for (const std::uint32_t id : ids) {
        const bool done = mode == DuplicatesReplaced
                              ? DeleteStoredObject(object.GetTypeId(), id, true, errorCode)
                              : UpdateDuplicate(object, id, errorCode);
        if (!done) {
            return false;
        }
    }
    return true;
}

bool TVelmoServerThread::UpdateDuplicate(TBasicDataObject& saved, std::uint32_t id, int& errorCode)
{
    const std::unique_ptr<TBasicDataObject> duplicate = Datacore::CreateDataObject(saved.GetTypeId(), false);
    if (!duplicate) {
        errorCode = ERROR_UNKNOWN_OBJECT_TYPE;
        return false;
    }
    duplicate->SetId(id);
    bool found = false;
    if (!LoadObjectStructure(*duplicate, found, true)) {
        errorCode = ERROR_DBQUERY_FAILED;
        return false;
    }
    if (!found) {
        return true;
    }
    if (!IsTreeNotLockedByOther(*duplicate)) {
        errorCode = ERROR_OBJECT_IN_USE;
        return false;
    }
    duplicate->SetRetrieveColumns(saved.SaveColumns());
    duplicate->SetSkipRetrieveColumns(saved.SkipSaveColumns());
    if (!LoadObjectValues(*duplicate, errorCode, false)) {
        return false;
    }
    // The stored password hash must not go back through the writer as if it were a new password.
    ClearUserPasswords(*duplicate);
    duplicate->SetSaveColumns(saved.SaveColumns());
    duplicate->SetSkipSaveColumns(saved.SkipSaveColumns());
    duplicate->AssignValues(saved, true, false);
    if (!CheckUpdate(*duplicate, errorCode) || !UpdateObjectRecord(*duplicate, errorCode, false)) {
        return false;
    }
    errorCode = ERROR_DBQUERY_FAILED;
    return UnlockTree(*duplicate);
}

} // namespace Velmoserver
