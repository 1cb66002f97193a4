#pragma once

#include "shared/datamodel/core/TableObject.h"

namespace Gxdataspace {

inline constexpr TColumn ProductsDirItemColumns[] = {
    // The id of the product the directory row stands for.
    {2272, "object", TColumnKind::UnsignedInteger},
};

// A row of the products' directory table (tb_productsdiritems).
class TProductsDirItem : public TTableObject<19, ProductsDirItemColumns>
{
public:
    TProductsDirItem() = default;
};

} // namespace Gxdataspace
