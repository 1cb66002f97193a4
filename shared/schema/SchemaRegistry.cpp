/*
 * Holds the registered type tables in one vector and checks their ids before taking in new ones.
 * The constructor registers the core tables through the same Add that other areas use, so they
 * pass the same check.
 */
#include "shared/schema/SchemaRegistry.h"

#include "shared/schema/CoreSchemaTables.h"

#include <set>
#include <stdexcept>
#include <string>

namespace Kvschema {

namespace {

// Inserts the ids of the tables into the sets; false at the first id already there.
bool CollectIds(std::span<const TTypeTable> tables, std::set<std::uint32_t>& types,
                std::set<std::uint32_t>& tableIds, std::set<std::uint32_t>& fields)
{
    for (const TTypeTable& table : tables) {
        if (!types.insert(table.TypeId).second || !tableIds.insert(table.TableId).second) {
            return false;
        }
        for (const TColumnDef& column : table.Columns) {
            if (!fields.insert(column.Id).second) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

TSchemaRegistry::TSchemaRegistry()
{
    Add(Core::Tables);
}

void TSchemaRegistry::Add(std::span<const TTypeTable> tables)
{
    std::set<std::uint32_t> types;
    std::set<std::uint32_t> tableIds;
    std::set<std::uint32_t> fields;
    // The first call fills the sets with the ids already registered, the second tests the new
    // tables against them and each other. Both work on local sets, so a throw leaves FTables as it
    // was.
    if (!CollectIds(FTables, types, tableIds, fields) || !CollectIds(tables, types, tableIds, fields)) {
        throw std::invalid_argument("A schema type table repeats a type, table or field id.");
    }
    // Growing the vector can move its elements, so a pointer obtained earlier from FindType may
    // dangle after an Add.
    FTables.insert(FTables.end(), tables.begin(), tables.end());
}

const TTypeTable* TSchemaRegistry::FindType(std::uint32_t typeId) const
{
    for (const TTypeTable& table : FTables) {
        if (table.TypeId == typeId) {
            return &table;
        }
    }
    return nullptr;
}

TSchemaRegistry& SchemaRegistry()
{
    // Built on the first call. C++ guards this construction against concurrent callers, but not
    // later calls of Add.
    static TSchemaRegistry registry;
    return registry;
}

} // namespace Kvschema
