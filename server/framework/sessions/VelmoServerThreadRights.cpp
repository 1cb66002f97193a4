// The access rights of the logged-in user, made afresh for every request.
#include "shared/datacore/objects/DataObjectFactory.h"
#include "shared/datacore/objects/SystemDataObjects.h"
#include "server/framework/dispatch/VelmoServer.h"
#include "server/framework/dispatch/VelmoServerThread.h"
#include "server/framework/schema/CoreSchemaIds.h"

namespace Velmoserver {

bool TVelmoServerThread::LoadAccessRights(int userId)
{
    FAccessRights = std::make_unique<TAccessRightsRecord>();
    // Only so that reading the user's own record passes the type check; the fill decides.
    FAccessRights->Administrator = true;
    const std::unique_ptr<Datacore::TBasicDataObject> user =
        Datacore::CreateDataObject(Datacore::TSystemUserBase::TypeId, false);
    int code = 0;
    if (user) {
        user->SetId(static_cast<std::uint32_t>(userId));
    }
    if (user && LoadObjectValues(*user, code, false)) {
        FAccessRights->Administrator = false;
        if (FillAccessRights(*user, *FAccessRights) &&
            Server().Extensions().InitializeAccessRights(*user, *FAccessRights)) {
            return true;
        }
    }
    // No half-made rights stay behind.
    FAccessRights.reset();
    return false;
}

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
