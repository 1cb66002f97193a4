#pragma once

// The object some levels up an owner chain (a row's list, the list's data level, the level's
// document), as the class asked for; null when the chain is shorter or ends in another class.

#include "shared/datacore/objects/BasicDataObject.h"

namespace Gxdataspace {

template <typename T> T* OwnerAt(const Datacore::TBasicDataObject& object, int levels)
{
    Datacore::TBasicDataObject* owner = object.GetOwner();
    while (owner != nullptr && --levels > 0)
        owner = owner->GetOwner();
    return dynamic_cast<T*>(owner);
}

} // namespace Gxdataspace
