#pragma once

// The business tables as declared types (type id = table id) with their plain columns, in the order
// the field catalog registers them, and the business columns that the framework's own tables
// tb_users and tb_settings carry; both built from the data model's column tables when first asked
// for, then constant (any thread).
#include "shared/schema/SchemaTable.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace Gxserverdatabase {

// A business column of one of the framework's tables, which the core declares without it.
struct TCoreTableColumn
{
    std::uint32_t TableId;
    std::uint32_t Id;
    std::string_view Name;
};

std::span<const Kvschema::TTypeTable> BusinessTypeTables();
std::span<const TCoreTableColumn> BusinessColumnsOfCoreTables();

} // namespace Gxserverdatabase
