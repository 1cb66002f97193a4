// The access rights of the logged-in user, made afresh for every request.
#include "datacore/SystemDataObjects.h"
#include "server/framework/CoreSchemaIds.h"
#include "server/framework/VelmoServerThread.h"

namespace Velmoserver {

bool TVelmoServerThread::FillAccessRights(Datacore::TBasicDataObject& user, TAccessRightsRecord& rights)
{
    const auto* systemUser = dynamic_cast<const Datacore::TSystemUserBase*>(&user);
    if (systemUser == nullptr) {
        return false;
    }
    rights.Administrator = systemUser->privileges.GetValue() == CoreSchema::AdministratorPrivileges;
    return true;
}

bool TVelmoServerThread::MayRunExtendedActions()
{
    return FAccessRights && FAccessRights->MayRunAction(51);
}

} // namespace Velmoserver
