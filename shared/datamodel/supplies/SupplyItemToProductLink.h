#pragma once

#include "shared/datamodel/core/ColumnTable.h"

namespace Gxdataspace {

// The link of a supply item to the product of the dictionary it was taken from
// (tb_supplyitemtoproductlinks); no class of its own reads or writes it yet.
inline constexpr TColumn SupplyItemToProductLinkColumns[] = {
    {2442, "dictionary_ref", TColumnKind::UnsignedInteger, "", "GX340ORV19", "KV140ORV17"},
};

} // namespace Gxdataspace
