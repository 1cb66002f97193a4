#pragma once

// The SQL names of business tables and columns for the statements of the handlers and hooks, named
// by the data model's class and the column's name (Column<TStockItemEvent, "stock_item">()), so that
// a name the class's column table lacks does not compile. "id" names the id column of the class's
// table, which the column tables leave out and the catalog's table sources give. Computed fields and
// the list columns no catalog holds have ids by name too. The texts come from the installed
// catalogs, which are filled before the listener starts and only read afterwards (any request
// thread); an id the catalogs lack gives the empty text.
#include "server/catalog/generated/CaptionKeys.h"
#include "server/catalog/generated/ComputedFieldNames.h"
#include "server/catalog/generated/ListColumnNames.h"
#include "server/catalog/tables/BusinessTableSources.h"
#include "shared/datamodel/core/ColumnTable.h"
#include "shared/schema/SchemaTable.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

namespace Gxserver {

// The catalog's names by id: "table.column" (or a computed field's SQL), the bare column name and
// the table's name.
const std::string& FieldById(std::uint32_t fieldId);
std::string BareColumnById(std::uint32_t fieldId);
const std::string& TableById(std::uint32_t tableId);

// The column id of a column of Object's own table, a constant (for the tables of predefined
// queries too); "id" is the table's id column. Each business class's type id is its table's id. A
// document level without a table of its own (TBasicInvoice) numbers its lists' id column just
// before its first column, the link to its level's data, as a table numbers its id column.
template <typename Object, Gxdataspace::TColumnName Name> constexpr std::uint32_t ColumnId()
{
    if constexpr (Name.View() == "id") {
        constexpr std::uint32_t id = Gxserverdatabase::IdColumnOf(Object::TypeId);
        if constexpr (id != 0) {
            return id;
        } else {
            constexpr std::uint32_t first = Object::FirstColumnId;
            static_assert(first % 10 == 2, "no id column of the class");
            return first - 1;
        }
    } else {
        return Object::template ColumnId<Name>();
    }
}

// The id of a computed field by its name (ComputedFieldNames.h), a constant.
using Gxserverdatabase::ComputedFieldId;

namespace SqlNamesDetail {

// The id of a list column's caption key; 0 for none, or for a column that a table or a computed
// field holds, which go by those names.
constexpr std::uint32_t ListColumnIdOf(std::string_view name)
{
    std::uint32_t id = 0;
    for (const Gxserverdatabase::TCaptionKey& key : Gxserverdatabase::CaptionKeyTable)
        if (key.Key == name)
            id = static_cast<std::uint32_t>(key.Id);
    for (const Gxserverdatabase::TListColumnName& column : Gxserverdatabase::UncaptionedListColumns)
        if (column.Name == name)
            id = column.Id;
    for (const Gxserverdatabase::TComputedFieldName& field : Gxserverdatabase::ComputedFieldNames)
        if (field.Id == id)
            return 0;
    for (const Gxserverdatabase::TTableSource& table : Gxserverdatabase::BusinessTableSources) {
        if (table.IdColumn == id)
            return 0;
        for (const Gxdataspace::TColumn& column : table.Columns)
            if (column.id == id)
                return 0;
    }
    return id;
}

} // namespace SqlNamesDetail

// The symbol of a list column that no table and no computed field holds, by its caption key
// (ListColumnNames.h), a constant.
template <Gxdataspace::TColumnName Name> constexpr std::uint32_t ListColumnId()
{
    constexpr std::uint32_t id = SqlNamesDetail::ListColumnIdOf(Name.View());
    static_assert(id != 0, "no such list column");
    return id;
}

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
