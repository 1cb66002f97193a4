#pragma once

#include "shared/datamodel/core/ColumnTable.h"

namespace Gxdataspace {

// The link of an order item to the product of the dictionary it was taken from
// (tb_orderitemtoproductlinks); no class of its own reads or writes it yet.
inline constexpr TColumn OrderItemToProductLinkColumns[] = {
    {2422, "dictionary_ref", TColumnKind::UnsignedInteger, "", "GX340ORV19", "KV140ORV17"},
};

} // namespace Gxdataspace
