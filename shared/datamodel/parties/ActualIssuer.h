#pragma once

#include "shared/datamodel/parties/PartyLink.h"

namespace Gxdataspace {

inline constexpr TColumn ActualIssuerColumns[] = {
    {2062, "document_id", TColumnKind::UnsignedInteger},
    {2063, "issuer", TColumnKind::UnsignedInteger},
};

// A party that issues a document in the name of the document's issuer (tb_actualissuers).
class TActualIssuer : public TPartyLink<91, ActualIssuerColumns, "issuer">
{
public:
    using TPartyLink::TPartyLink;
};

} // namespace Gxdataspace
