/*
 * Reads the optional supply and order into owned objects and later writes back those that came,
 * with null standing for one that did not. Both steps chain with &&, so the first failure stops
 * the second object and a single error is replied.
 */
#include "server/business/inventory/OrderSupplySave.h"

#include "server/business/inventory/PostedObject.h"
#include "server/business/request/GxRequest.h"
#include "shared/datacore/catalogue/ColumnSets.h"
#include "shared/protocol/Errors.h"

namespace Gxserver {

namespace {

template <typename TObject>
bool ReadCarried(TGxRequest& request, const char* field, std::unique_ptr<TObject>& object)
{
    if (!request.Fields().HasField(field)) {
        return true;
    }
    object = std::make_unique<TObject>();
    return ReadPostedObject(request, field, *object);
}

bool SaveCarried(TGxRequest& request, Datacore::TBasicDataObject* object)
{
    if (object == nullptr) {
        return true;
    }
    Datacore::TSmartColsRange allColumns;
    allColumns.Include(Datacore::AllColumns);
    object->SetSaveColumns(allColumns);
    // Existence and lock are tested before the write, so a missing id or an object held elsewhere
    // ends here with its own code.
    if (!request.ObjectIdExists(*object)) {
        request.ReplyError(Protocol::ERROR_OBJECT_DOESNT_EXIST);
        return false;
    }
    if (!request.IsTreeNotLockedByOther(*object)) {
        request.ReplyError(Protocol::ERROR_OBJECT_IN_USE);
        return false;
    }
    int code = 0;
    // Either call may set code; the short circuit keeps a failed check from being followed by an
    // update.
    if (!request.CheckUpdate(*object, code) || !request.UpdateObjectRecord(*object, code, false)) {
        request.ReplyError(code);
        return false;
    }
    request.RecordObjectModified(object->GetTypeId(), object->GetId());
    return true;
}

} // namespace

bool ReadOrderAndSupply(TGxRequest& request, TOrderAndSupply& carried)
{
    return ReadCarried(request, "inventoryoperationsupplyxml", carried.Supply) &&
           ReadCarried(request, "inventoryoperationorderxml", carried.Order);
}

bool SaveOrderAndSupply(TGxRequest& request, TOrderAndSupply& carried)
{
    return SaveCarried(request, carried.Supply.get()) && SaveCarried(request, carried.Order.get());
}

} // namespace Gxserver
