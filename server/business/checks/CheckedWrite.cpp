/*
 * Loads the stored tree of an updated object at most once and keeps the outcome, so checks that
 * run one after another share one load and one verdict.
 */
#include "server/business/checks/CheckedWrite.h"

#include "server/business/checks/StoredObjects.h"

#include "shared/datacore/objects/BasicDataObject.h"
#include "shared/datacore/objects/DataObjectFactory.h"
#include "shared/protocol/Errors.h"

namespace Gxserver {

TCheckedWrite::TCheckedWrite(TGxRequest& request, Datacore::TBasicDataObject& object, bool update, int& code)
    : FRequest(request), FObject(object), FUpdate(update), FCode(code)
{
}

// Defined here because the header only declares TBasicDataObject, and the unique_ptr needs the
// full type to delete it.
TCheckedWrite::~TCheckedWrite() = default;

bool TCheckedWrite::ReadStored()
{
    // An insert is readable with no stored tree. A repeated call returns the first verdict and
    // leaves the code as it stands.
    if (!FUpdate || FRead) {
        return FReadable;
    }
    // Set before the load, so a failed attempt is not repeated either.
    FRead = true;
    std::unique_ptr<Datacore::TBasicDataObject> stored = Datacore::CreateDataObject(FObject.GetTypeId(), false);
    if (stored == nullptr) {
        FCode = Protocol::ERROR_UNKNOWN_OBJECT_TYPE;
        FReadable = false;
        return false;
    }
    stored->SetId(FObject.GetId());
    switch (LoadStoredTree(FRequest, *stored, FCode)) {
    case TStoredLoad::Loaded:
        FStored = std::move(stored);
        break;
    // A missing row is no failure: the result stays true and Stored() stays null.
    case TStoredLoad::Missing:
        break;
    case TStoredLoad::Unreadable:
    case TStoredLoad::ValuesFailed:
        FReadable = false;
        break;
    }
    return FReadable;
}

} // namespace Gxserver
