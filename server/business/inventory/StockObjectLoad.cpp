/*
 * Loads and stores data objects for the stock operation, turning failures into error replies. A
 * load goes from structure to lock test to values, and a missing object is no failure: callers
 * have to check found as well as the result.
 */
#include "server/business/inventory/StockObjectLoad.h"

#include "server/business/request/GxRequest.h"
#include "shared/datacore/catalogue/ColumnSets.h"
#include "shared/datacore/objects/BasicDataObject.h"
#include "shared/protocol/Errors.h"

namespace Gxserver {

bool LoadStockObject(TGxRequest& request, Datacore::TBasicDataObject& object, bool& found)
{
    found = false;
    if (!request.LoadObjectStructure(object, found, true)) {
        request.ReplyError(Protocol::ERROR_DBQUERY_FAILED);
        return false;
    }
    if (!found) {
        return true;
    }
    if (!request.IsTreeNotLockedByOther(object)) {
        request.ReplyError(Protocol::ERROR_OBJECT_IN_USE);
        return false;
    }
    // UpdateStockObject writes all columns, so a load for a later update has to read all of them.
    Datacore::TRetrieveColsRange allColumns;
    allColumns.Include(Datacore::AllColumns);
    object.SetRetrieveColumns(allColumns);
    int code = 0;
    if (!request.LoadObjectValues(object, code, true)) {
        request.ReplyError(code);
        return false;
    }
    return true;
}

bool UpdateStockObject(TGxRequest& request, Datacore::TBasicDataObject& object)
{
    Datacore::TSmartColsRange allColumns;
    allColumns.Include(Datacore::AllColumns);
    object.SetSaveColumns(allColumns);
    int code = 0;
    if (!request.UpdateObjectRecord(object, code, true)) {
        request.ReplyError(code);
        return false;
    }
    return true;
}

} // namespace Gxserver
