#pragma once

#include "shared/datamodel/core/TableObject.h"

namespace Gxdataspace {

inline constexpr TColumn CustomersDirItemColumns[] = {
    // The id of the customer the directory row stands for.
    {52, "object", TColumnKind::UnsignedInteger},
};

// A row of the customers' directory table (tb_customersdiritems).
class TCustomersDirItem : public TTableObject<18, CustomersDirItemColumns>
{
public:
    TCustomersDirItem() = default;
};

} // namespace Gxdataspace
