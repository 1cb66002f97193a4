#include "server/framework/schema/TablesArray.h"

namespace Velmoserver {

namespace {

const std::string NoName;

struct TCoreTable
{
    std::uint32_t id;
    const char* name;
};

constexpr TCoreTable CoreTables[] = {
    {1, "tb_users"},   {2, "tb_objectshistory"}, {4, "tb_history"},  {5, "tb_sysevents"},  {6, "tb_settings"},
    {7, "tb_objects"}, {8, "tb_sessions"},       {9, "tb_database"}, {10, "tb_memodicts"},
};

} // namespace

void TTablesArray::Fill()
{
    FillCore();
    FillCustom();
}

void TTablesArray::FillCore()
{
    for (const TCoreTable& table : CoreTables) {
        AddTable(table.id, table.name, true);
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
        if (entry && n-- == 0) {
            return entry.get();
        }
    }
    return nullptr;
}

void TTablesArray::AddTable(std::uint32_t id, std::string_view name, bool core)
{
    if (id <= MaxId) {
        FEntries[id] = std::make_unique<TDBTable>(TDBTable{id, std::string(name), core});
    }
}

const std::string& TTablesArray::GetTableName(std::uint32_t id) const
{
    return id <= MaxId && FEntries[id] ? FEntries[id]->Name : NoName;
}

} // namespace Velmoserver
