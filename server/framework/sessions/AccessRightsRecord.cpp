/*
 * Answers whether a request may do a given piece of work, from sets filled in beforehand.
 * Administrator short-circuits each check; otherwise a number must be found in the set for its
 * kind of work.
 */
#include "server/framework/sessions/AccessRightsRecord.h"

namespace Velmoserver {

namespace {

// A negative number is no member of any set.
template <typename TSet> bool Holds(const TSet& set, int member)
{
    // The sign is tested before the cast, which would turn -1 into a huge positive number.
    return member >= 0 && set.Contains(static_cast<unsigned int>(member));
}

} // namespace

bool TAccessRightsRecord::MayRunAction(int action) const
{
    return Administrator || Holds(AllowedActions, action);
}

bool TAccessRightsRecord::MayRunExtendedAction(int action) const
{
    return Administrator || Holds(AllowedExtendedActions, action);
}

bool TAccessRightsRecord::MayRunQuery(int queryId) const
{
    return Administrator || Holds(AllowedQueries, queryId);
}

bool TAccessRightsRecord::MayAccessType(int typeId, TObjectAccess access) const
{
    if (Administrator) {
        return true;
    }
    // Each access kind needs its case here, because refused is dereferenced below.
    const TTypeSet* refused = nullptr;
    switch (access) {
    case TObjectAccess::Load:
        refused = &TypesNotToLoad;
        break;
    case TObjectAccess::Insert:
        refused = &TypesNotToInsert;
        break;
    case TObjectAccess::Update:
        refused = &TypesNotToUpdate;
        break;
    case TObjectAccess::Delete:
        refused = &TypesNotToDelete;
        break;
    }
    return Holds(AccessibleTypes, typeId) && !Holds(*refused, typeId);
}

} // namespace Velmoserver
