#include "server/business/sqlnames/SqlNames.h"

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

} // namespace Gxserver
