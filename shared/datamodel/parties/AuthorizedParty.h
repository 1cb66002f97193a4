#pragma once

#include "shared/datacore/objects/ItemsListBase.h"
#include "shared/datamodel/parties/PartyLink.h"

namespace Gxdataspace {

inline constexpr TColumn AuthorizedPartyColumns[] = {
    {2622, "entity", TColumnKind::UnsignedInteger},
    // 1 enforcement authority, 2 judicial enforcement officer, 3 tax agent.
    {2623, "role", TColumnKind::UnsignedInteger},
    {2624, "parent_id", TColumnKind::UnsignedInteger},
    {2625, "parent_type", TColumnKind::UnsignedInteger},
    {2626, "print", TColumnKind::Boolean},
};

// A party authorised to act on a document (tb_authorizedparties), with its own copy of the party.
class TAuthorizedParty : public TPartyLink<117, AuthorizedPartyColumns, "entity">
{
public:
    using TPartyLink::TPartyLink;
};

// A document's authorised parties (query 122).
using TAuthorizedPartiesList = Datacore::TItemsListBase<TAuthorizedParty, 117, 122>;

} // namespace Gxdataspace
