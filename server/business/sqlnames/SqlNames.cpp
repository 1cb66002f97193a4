/*
 * Looks up the SQL names of tables and columns by id in the installed catalogs, and keeps no copy
 * of its own.
 */
#include "server/business/sqlnames/SqlNames.h"

#include "server/catalog/tables/BusinessTypeTables.h"
#include "server/framework/schema/SchemaCatalogs.h"

namespace Gxserver {

const std::string& FieldById(std::uint32_t fieldId)
{
    return Velmoserver::GetFieldsArray().GetField(fieldId);
}

std::string BareColumnById(std::uint32_t fieldId)
{
    return Velmoserver::GetFieldsArray().GetColumnName(fieldId);
}

const std::string& TableById(std::uint32_t tableId)
{
    return Velmoserver::GetTablesArray().GetTableName(tableId);
}

// The first column a table declares counts as its id column; 0 means no such table or no columns.
std::uint32_t IdColumnOf(std::uint32_t tableId)
{
    for (const Kvschema::TTypeTable& table : Gxserverdatabase::BusinessTypeTables()) {
        if (table.TableId == tableId && !table.Columns.empty()) {
            return table.Columns.front().Id;
        }
    }
    return 0;
}

} // namespace Gxserver
