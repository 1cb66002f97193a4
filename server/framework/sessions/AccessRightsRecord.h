#pragma once

#include "shared/datacore/objects/LargeSet.h"

namespace Velmoserver {

// The kinds of work on an object type that the rights tell apart.
enum class TObjectAccess {
    Load,
    Insert,
    Update,
    Delete,
};

// The logged-in user's rights for one request, computed afresh for every request from the user's
// record (by the business request object and the server extensions), so a change of rights counts
// from the user's next request. Numbers outside a set's bounds are never members: only an
// administrator passes a check for them.
struct TAccessRightsRecord
{
    using TTypeSet = Datacore::TLargeSet<unsigned int, 1, 512>;
    using TActionSet = Datacore::TLargeSet<unsigned int, 1, 4096>;

    bool Administrator = false;
    TTypeSet AccessibleTypes;
    TTypeSet TypesNotToLoad;
    TTypeSet TypesNotToInsert;
    TTypeSet TypesNotToUpdate;
    TTypeSet TypesNotToDelete;
    TActionSet AllowedActions;
    TActionSet AllowedExtendedActions;
    TTypeSet AllowedQueries;

    bool MayRunAction(int action) const;
    // One of the extended actions (ActionExtended, field "exaction").
    bool MayRunExtendedAction(int action) const;
    bool MayRunQuery(int queryId) const;
    // Accessible and not refused for that kind of work.
    bool MayAccessType(int typeId, TObjectAccess access) const;
};

} // namespace Velmoserver
