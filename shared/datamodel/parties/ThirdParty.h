#pragma once

#include "shared/datamodel/parties/PartyLink.h"

namespace Gxdataspace {

inline constexpr TColumn ThirdPartyColumns[] = {
    // 1-12: factor, receiver, original entity, additional purchaser, issuer, payer, local-government
    // issuer and receiver, VAT-group issuer and receiver, employee, other.
    {2602, "role", TColumnKind::UnsignedInteger},
    {2603, "use", TColumnKind::Boolean, "1"},
    {2604, "role_description", TColumnKind::Varchar},
    // The additional purchaser's share in percent.
    {2605, "share", TColumnKind::Double, "1"},
    {2606, "entity", TColumnKind::UnsignedInteger},
    {2607, "parent_id", TColumnKind::UnsignedInteger},
    {2608, "parent_type", TColumnKind::UnsignedInteger},
    {2609, "print", TColumnKind::Boolean},
};

// A further party of a document or a customer beside issuer and recipient (tb_thirdparties), with
// its own copy of the party's data.
class TThirdParty : public TPartyLink<116, ThirdPartyColumns, "entity">
{
public:
    static constexpr std::uint32_t RoleReceiver = 2;
    static constexpr std::uint32_t RolePayer = 6;
    static constexpr std::uint32_t RoleLocalGovernmentReceiver = 8;
    static constexpr std::uint32_t RoleVatGroupReceiver = 10;

    using TPartyLink::TPartyLink;
};

} // namespace Gxdataspace
