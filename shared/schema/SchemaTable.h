#pragma once

// The declarative schema of one object type: its type id, its main table and the table's columns
// in creation order, each with the catalog id through which the server's SQL names it and the data
// version since which it exists. Plain constants, no Qt and no server, so that the data core, the
// data model and the server read one definition. Throws nothing at run time; a lookup of a name
// that is not there fails to compile when used in a constant expression.
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>

namespace Kvschema {

struct TColumnDef
{
    std::uint32_t Id;         // field id of the catalog; equals the data object's property column id
    std::string_view Name;    // column name in SQL
    std::string_view SqlType; // declared type, as in the creating script
    std::string_view Since;   // data version that added the column; empty for the first one
};

struct TTypeTable
{
    std::uint32_t TypeId;  // object type id
    std::uint32_t TableId; // table id of the catalog
    std::string_view Table;
    std::span<const TColumnDef> Columns; // the first is the table's id column
};

// The field id of a table's column; std::out_of_range when the column is not declared.
constexpr std::uint32_t ColumnId(const TTypeTable& table, std::string_view column)
{
    for (const TColumnDef& def : table.Columns) {
        if (def.Name == column) {
            return def.Id;
        }
    }
    throw std::out_of_range("undeclared column");
}

} // namespace Kvschema
