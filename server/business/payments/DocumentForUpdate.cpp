/*
 * Reads a document in two stages, its structure and then its values, and stops at the first
 * failure with the error already replied.
 */
#include "server/business/payments/DocumentForUpdate.h"

#include "server/business/request/GxRequest.h"
#include "shared/datacore/catalogue/ColumnSets.h"
#include "shared/datacore/objects/BasicDataObject.h"
#include "shared/protocol/Errors.h"

namespace Gxserver {

bool LoadDocumentForUpdate(TGxRequest& request, Datacore::TBasicDataObject& document)
{
    bool found = false;
    if (!request.LoadObjectStructure(document, found, true)) {
        request.ReplyError(Protocol::ERROR_DBQUERY_FAILED);
        return false;
    }
    if (!found) {
        request.ReplyError(Protocol::ERROR_OBJECT_DOESNT_EXIST);
        return false;
    }
    // Comes after the structure load, so that the document's parts are known when their locks are
    // checked.
    if (!request.IsTreeNotLockedByOther(document)) {
        request.ReplyError(Protocol::ERROR_OBJECT_IN_USE);
        return false;
    }
    // The columns must be chosen before the values are loaded.
    Datacore::TRetrieveColsRange allColumns;
    allColumns.Include(Datacore::AllColumns);
    document.SetRetrieveColumns(allColumns);
    int code = 0;
    if (!request.LoadObjectValues(document, code, false)) {
        request.ReplyError(code);
        return false;
    }
    return true;
}

} // namespace Gxserver
