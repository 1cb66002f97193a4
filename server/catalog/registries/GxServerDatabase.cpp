/*
 * Hands the business tables, fields and object types to the framework as one set and reads them
 * back through it. No catalog is kept here: the accessors return whatever the framework holds as
 * installed, typed as its base classes.
 */
#include "server/catalog/registries/GxServerDatabase.h"

#include "server/catalog/fields/GxFieldsArray.h"
#include "server/catalog/objects/GxObjectsArray.h"
#include "server/catalog/tables/GxTablesArray.h"

#include <memory>

namespace Gxserverdatabase {

bool InstallBusinessCatalogs()
{
    return Velmoserver::InstallSchemaCatalogs(std::make_unique<TGxTablesArray>(),
                                              std::make_unique<TGxFieldsArray>(),
                                              std::make_unique<TGxObjectsArray>());
}

const Velmoserver::TTablesArray& GetGxTablesArray()
{
    return Velmoserver::GetTablesArray();
}

const Velmoserver::TFieldsArray& GetGxFieldsArray()
{
    return Velmoserver::GetFieldsArray();
}

const Velmoserver::TObjectsArray& GetGxObjectsArray()
{
    return Velmoserver::GetObjectsArray();
}

} // namespace Gxserverdatabase
