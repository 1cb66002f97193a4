#pragma once

// The process-wide registry of type tables. It starts with the framework's own (CoreSchemaTables.h);
// the business data model and catalog add theirs at start-up, before the server's catalogs are
// filled, so no core file is edited for a new type. Filled on the start-up thread and only read
// afterwards.
#include "shared/schema/SchemaTable.h"

#include <span>
#include <vector>

namespace Kvschema {

class TSchemaRegistry
{
public:
    TSchemaRegistry();

    // std::invalid_argument, registering nothing, when a type, table or field id of the new tables
    // is registered already or repeats among them.
    void Add(std::span<const TTypeTable> tables);

    // In registration order, the core's first.
    const std::vector<TTypeTable>& Tables() const { return FTables; }
    // Null for a type id not registered.
    const TTypeTable* FindType(std::uint32_t typeId) const;

private:
    std::vector<TTypeTable> FTables;
};

TSchemaRegistry& SchemaRegistry();

} // namespace Kvschema
