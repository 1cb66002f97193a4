#pragma once

#include "shared/datamodel/core/TableObject.h"

namespace Gxdataspace {

inline constexpr TColumn CountryColumns[] = {
    // The ISO 3166 two-letter code.
    {2582, "value", TColumnKind::Varchar}, {2583, "pl", TColumnKind::Varchar},
    {2584, "en", TColumnKind::Varchar},    {2585, "de", TColumnKind::Varchar},
    {2586, "nl", TColumnKind::Varchar},
};

// One country of the countries dictionary (tb_countries), named in four document languages.
class TCountry : public TTableObject<115, CountryColumns>
{
public:
    using TTableObject::TTableObject;
};

} // namespace Gxdataspace
