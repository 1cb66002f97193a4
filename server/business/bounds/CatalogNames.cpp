/*
 * Resolves a numeric table or column id to its SQL name through the server database's catalog
 * arrays.
 */
#include "server/business/bounds/CatalogNames.h"

#include "server/catalog/registries/GxServerDatabase.h"

namespace Gxserver {

const std::string& TableName(std::uint32_t tableId)
{
    return Gxserverdatabase::GetGxTablesArray().GetTableName(tableId);
}

const std::string& Field(std::uint32_t fieldId)
{
    return Gxserverdatabase::GetGxFieldsArray().GetField(fieldId);
}

} // namespace Gxserver
