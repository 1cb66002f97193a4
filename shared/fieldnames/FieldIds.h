#pragma once

// The ids of columns by name, so that client and server code write names and a name the tables lack
// does not compile: a column of a data model class's own table (ColumnId<TProduct, "fiscal_name">(),
// "id" naming the table's id column, which the column tables leave out), a computed field
// (ComputedFieldId<"customer_vat_number">(), ComputedFieldNames.h) and a list column that no table
// and no computed field holds, by its caption key (ListColumnId<"BASICINVOICE_PAID_AMOUNT">()). The
// framework's own tables name theirs through Kvschema::ColumnId. Constants only.
#include "shared/datamodel/core/ColumnTable.h"
#include "shared/fieldnames/BusinessTableSources.h"
#include "shared/fieldnames/CaptionKeys.h"
#include "shared/fieldnames/ComputedFieldNames.h"
#include "shared/fieldnames/ListColumnNames.h"

#include <cstdint>
#include <string_view>

namespace Fieldnames {

// The column id of a column of Object's own table, a constant (for the tables of predefined
// queries too); "id" is the table's id column. Each business class's type id is its table's id. A
// document level without a table of its own (TBasicInvoice) numbers its lists' id column just
// before its first column, the link to its level's data, as a table numbers its id column.
template <typename Object, Gxdataspace::TColumnName Name> constexpr std::uint32_t ColumnId()
{
    if constexpr (Name.View() == "id") {
        constexpr std::uint32_t id = IdColumnOf(Object::TypeId);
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

namespace FieldIdsDetail {

// The id of a list column's caption key; 0 for none, or for a column that a table or a computed
// field holds, which go by those names.
constexpr std::uint32_t ListColumnIdOf(std::string_view name)
{
    std::uint32_t id = 0;
    for (const TCaptionKey& key : CaptionKeyTable)
        if (key.Key == name)
            id = static_cast<std::uint32_t>(key.Id);
    for (const TListColumnName& column : UncaptionedListColumns)
        if (column.Name == name)
            id = column.Id;
    for (const TComputedFieldName& field : ComputedFieldNames)
        if (field.Id == id)
            return 0;
    for (const TTableSource& table : BusinessTableSources) {
        if (table.IdColumn == id)
            return 0;
        for (const Gxdataspace::TColumn& column : table.Columns)
            if (column.id == id)
                return 0;
    }
    return id;
}

} // namespace FieldIdsDetail

// The symbol of a list column that no table and no computed field holds, by its caption key
// (ListColumnNames.h), a constant.
template <Gxdataspace::TColumnName Name> constexpr std::uint32_t ListColumnId()
{
    constexpr std::uint32_t id = FieldIdsDetail::ListColumnIdOf(Name.View());
    static_assert(id != 0, "no such list column");
    return id;
}

} // namespace Fieldnames
