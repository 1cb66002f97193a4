#pragma once

// The SQL names of business tables and columns for the statements of the handlers and hooks, named
// by the data model's class and the column's name (Column<TStockItemEvent, "stock_item">()), so that
// a name the class's column table lacks does not compile. "id" names the id column of the class's
// table, which the column tables leave out and the catalog's table sources give. Computed fields and
// the list columns no catalog holds have ids by name too. The texts come from the installed
// catalogs, which are filled before the listener starts and only read afterwards (any request
// thread); an id the catalogs lack gives the empty text.
#include "shared/datamodel/core/ColumnTable.h"
#include "shared/fieldnames/FieldIds.h"
#include "shared/schema/SchemaTable.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Gxserver {

// The catalog's names by id: "table.column" (or a computed field's SQL), the bare column name and
// the table's name.
const std::string& FieldById(std::uint32_t fieldId);
std::string BareColumnById(std::uint32_t fieldId);
const std::string& TableById(std::uint32_t tableId);

// The ids by name (shared/fieldnames), which the statements below turn into SQL names.
using Fieldnames::ColumnId;
using Fieldnames::ComputedFieldId;
using Fieldnames::ListColumnId;

// "table.column" of a column of Object's own table.
template <typename Object, Gxdataspace::TColumnName Name> const std::string& Column()
{
    return FieldById(ColumnId<Object, Name>());
}

// The column's name without its table, for the column list of an INSERT or an UPDATE's SET.
template <typename Object, Gxdataspace::TColumnName Name> std::string BareColumn()
{
    return BareColumnById(ColumnId<Object, Name>());
}

template <typename Object> const std::string& Table()
{
    return TableById(Object::TypeId);
}

// The same of the framework's own tables (Kvschema::Core), whose declarations name their columns.
inline const std::string& Table(const Kvschema::TTypeTable& core)
{
    return TableById(core.TableId);
}
inline const std::string& Column(const Kvschema::TTypeTable& core, std::string_view column)
{
    return FieldById(Kvschema::ColumnId(core, column));
}

} // namespace Gxserver
