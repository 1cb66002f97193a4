/*
 * Loads an object's stored tree in two steps, first the structure and then the values of all
 * columns, and reports how far it got.
 */
#include "server/business/checks/StoredObjects.h"

#include "server/business/request/GxRequest.h"
#include "shared/protocol/Errors.h"

#include "shared/datacore/objects/BasicDataObject.h"

namespace Gxserver {

TStoredLoad LoadStoredTree(TGxRequest& request, Datacore::TBasicDataObject& object, int& code)
{
    bool found = false;
    if (!request.LoadObjectStructure(object, found, true)) {
        code = Protocol::ERROR_DBQUERY_FAILED;
        return TStoredLoad::Unreadable;
    }
    // Code is not set here, so a caller must recognise a missing object by the result alone.
    if (!found) {
        return TStoredLoad::Missing;
    }
    Datacore::TSmartColsRange allColumns;
    allColumns.Include(Datacore::AllColumns);
    object.SetRetrieveColumns(allColumns);
    return request.LoadObjectValues(object, code, true) ? TStoredLoad::Loaded : TStoredLoad::ValuesFailed;
}

bool QueryFailed(int& code)
{
    code = Protocol::ERROR_DBQUERY_FAILED;
    return false;
}

} // namespace Gxserver
