// The object hooks of the request object: fixed points at which the business request object checks,
// refuses or adds to the writing of objects. Each wrapper clears the code and answers what its
// business hook answers; the framework's business hooks accept everything.
#include "server/framework/dispatch/VelmoServerConst.h"
#include "server/framework/dispatch/VelmoServerThread.h"

#include "shared/datacore/objects/BasicDataObject.h"
#include "shared/datacore/objects/SystemDataObjects.h"
#include "shared/foundation/numbers/NumUtils.h"

namespace Velmoserver {

using Datacore::TBasicDataObject;

bool TVelmoServerThread::BeforeUpdate(TBasicDataObject& object, int& errorCode)
{
    errorCode = 0;
    return OnBeforeUpdate(object, errorCode);
}

bool TVelmoServerThread::SpareObjectHook1(TBasicDataObject& object, int& errorCode)
{
    errorCode = 0;
    return OnSpareObjectHook1(object, errorCode);
}

bool TVelmoServerThread::BeforeDelete(TBasicDataObject& object, int& errorCode)
{
    errorCode = 0;
    if (!OnBeforeDelete(object, errorCode)) {
        return false;
    }
    // Whatever the business rules say, nobody deletes the account they are logged in with.
    const std::string sessionUser = SessionVariable(SessionVariables::Id);
    if (object.GetTypeId() == Datacore::TSystemUserBase::TypeId && !sessionUser.empty() &&
        Velmocommons::TextToInt64(sessionUser) == std::int64_t{object.GetId()}) {
        errorCode = ERROR_USER_SELF_DELETION;
        return false;
    }
    return true;
}

bool TVelmoServerThread::AfterDelete(TBasicDataObject& object, int& errorCode)
{
    errorCode = 0;
    return OnAfterDelete(object, errorCode);
}

bool TVelmoServerThread::SpareObjectHook2(TBasicDataObject& object, int& errorCode)
{
    errorCode = 0;
    return OnSpareObjectHook2(object, errorCode);
}

bool TVelmoServerThread::SpareObjectHook3(TBasicDataObject& object, int& errorCode)
{
    errorCode = 0;
    return OnSpareObjectHook3(object, errorCode);
}

bool TVelmoServerThread::OnBeforeUpdate(TBasicDataObject&, int&)
{
    return true;
}

bool TVelmoServerThread::OnSpareObjectHook1(TBasicDataObject&, int&)
{
    return true;
}

bool TVelmoServerThread::OnBeforeDelete(TBasicDataObject&, int&)
{
    return true;
}

bool TVelmoServerThread::OnAfterDelete(TBasicDataObject&, int&)
{
    return true;
}

bool TVelmoServerThread::OnSpareObjectHook2(TBasicDataObject&, int&)
{
    return true;
}

bool TVelmoServerThread::OnSpareObjectHook3(TBasicDataObject&, int&)
{
    return true;
}

} // namespace Velmoserver
