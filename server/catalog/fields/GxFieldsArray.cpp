/*
 * Registers the business fields in four passes, real columns first and composed texts last,
 * because a pattern is expanded at once from whatever this same array holds by then.
 */
#include "server/catalog/fields/GxFieldsArray.h"

#include "server/catalog/fields/FieldTextComposer.h"
#include "server/catalog/generated/ComputedFields.h"
#include "server/catalog/generated/LinkFields.h"
#include "server/catalog/tables/BusinessTypeTables.h"
#include "server/framework/schema/TablesArray.h"

#include <string>

namespace Gxserverdatabase {

void TGxFieldsArray::FillCustom(const Velmoserver::TTablesArray& tables)
{
    for (const Kvschema::TTypeTable& table : BusinessTypeTables()) {
        AddTypeFields(table, tables);
    }
    for (const TCoreTableColumn& column : BusinessColumnsOfCoreTables()) {
        SetField(column.Id, tables.GetTableName(column.TableId) + "." + std::string(column.Name));
    }
    for (const TLinkField& link : LinkFields()) {
        SetField(link.Id, link.Column);
    }
    // After every column: the computed fields insert them, and each other in this order.
    for (const TComputedField& field : ComputedFields()) {
        // Reads the array while filling it: a pattern that refers to a field registered only later
        // would get the empty text in its place.
        SetField(field.Id, ComposeFieldText(field.Pattern, *this));
    }
}

} // namespace Gxserverdatabase
