#pragma once

// The walk over an object's parts that reading, writing and deleting a stored tree share: first its
// plain (not list) sub-objects in order, then the members of its lists, list by list and in list
// order. A visit answers whether to go on; the walk answers false when one stopped it.
//
// Threads: the caller's, which owns the tree. Failures: none of its own.

#include "shared/datacore/objects/BasicDataObject.h"
#include "shared/datacore/objects/BasicObjectList.h"

namespace Velmoserver {

// visit(sub) for each plain sub-object.
template <typename TVisit> bool ForEachPlainPart(Datacore::TBasicDataObject& object, TVisit visit)
{
    for (int i = 0; i < object.GetSubObjectCount(); ++i) {
        Datacore::TBasicDataObject& sub = *object.GetSubObject(i);
        if (!sub.IsObjectList() && !visit(sub)) {
            return false;
        }
    }
    return true;
}

// visit(list, member) for each member of each list.
template <typename TVisit> bool ForEachListMember(Datacore::TBasicDataObject& object, TVisit visit)
{
    for (int i = 0; i < object.GetSubObjectCount(); ++i) {
        Datacore::TBasicDataObject& sub = *object.GetSubObject(i);
        if (!sub.IsObjectList()) {
            continue;
        }
        const auto& list = static_cast<const Datacore::TBasicObjectList&>(sub);
        for (int n = 0; n < list.GetItemCount(); ++n) {
            if (!visit(list, *list.GetItem(n))) {
                return false;
            }
        }
    }
    return true;
}

} // namespace Velmoserver
