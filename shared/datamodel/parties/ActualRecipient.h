#pragma once

#include "shared/datamodel/parties/PartyLink.h"

namespace Gxdataspace {

inline constexpr TColumn ActualRecipientColumns[] = {
    {2082, "customer", TColumnKind::UnsignedInteger},
    {2083, "recipient", TColumnKind::UnsignedInteger},
    // 1 receiver, 2 payer.
    {2084, "type", TColumnKind::UnsignedInteger},
    {2085, "use", TColumnKind::Boolean},
};

// A separate receiver or payer of a customer that documents for the customer may name
// (tb_actualrecipients).
class TActualRecipient : public TPartyLink<92, ActualRecipientColumns, "recipient">
{
public:
    static constexpr std::uint32_t Receiver = 1;
    static constexpr std::uint32_t Payer = 2;

    using TPartyLink::TPartyLink;
};

} // namespace Gxdataspace
