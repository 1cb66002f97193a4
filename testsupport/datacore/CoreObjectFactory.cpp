/*
 * Gives tests an object factory that makes system users and nothing else, and that knows only the
 * empty data version.
 */
#include "testsupport/datacore/CoreObjectFactory.h"

#include "shared/datacore/objects/SystemDataObjects.h"

namespace TestSupport {

std::unique_ptr<Datacore::TBasicDataObject> TCoreObjectFactory::CreateObject(unsigned typeId,
                                                                             bool referential)
{
    // Any other type id gives null, which the caller has to expect.
    return typeId == Datacore::TSystemUserBase::TypeId
               ? std::make_unique<Datacore::TSystemUserBase>(nullptr, 0, referential)
               : nullptr;
}

bool TCoreObjectFactory::IsDataVersionAtLeast(std::string_view required, std::string_view available)
{
    // Two named versions are not ordered: "2" does not satisfy "1".
    return required.empty() || available.empty() || required == available;
}

bool TCoreObjectFactory::IsKnownDataVersion(std::string_view version)
{
    return version.empty();
}

} // namespace TestSupport
