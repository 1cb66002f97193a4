/*
 * Stores table names in slots indexed by table id, with an empty slot for an id that has no table.
 * Fill enters the framework's tables and then lets FillCustom add or replace entries.
 */
#include "server/framework/schema/TablesArray.h"

#include "shared/schema/CoreSchemaTables.h"

namespace Velmoserver {

namespace {

const std::string NoTableName;

} // namespace

void TTablesArray::Fill()
{
    FillCore();
    FillCustom();
}

void TTablesArray::FillCore()
{
    for (const Kvschema::TTypeTable& table : Kvschema::Core::Tables) {
        AddTypeTable(table, true);
    }
}

int TTablesArray::GetEntryCount() const
{
    int count = 0;
    for (const auto& entry : FEntries) {
        count += entry ? 1 : 0;
    }
    return count;
}

const TDBTable* TTablesArray::GetEntry(int n) const
{
    for (const auto& entry : FEntries) {
        // The null test comes first, so gaps do not use up n.
        if (entry && n-- == 0) {
            return entry.get();
        }
    }
    return nullptr;
}

void TTablesArray::AddTable(std::uint32_t id, std::string_view name, bool core)
{
    if (id <= MaxId) {
        // Replacing an id frees the old entry, which ends references to its name obtained from
        // GetTableName.
        FEntries[id] = std::make_unique<TDBTable>(TDBTable{id, std::string(name), core});
    }
}

void TTablesArray::AddTypeTable(const Kvschema::TTypeTable& table, bool core)
{
    AddTable(table.TableId, table.Table, core);
}

const std::string& TTablesArray::GetTableName(std::uint32_t id) const
{
    return id <= MaxId && FEntries[id] ? FEntries[id]->Name : NoTableName;
}

} // namespace Velmoserver
