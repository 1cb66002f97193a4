// The business tables from the data model's column tables: each table's id column, then the
// columns of its class in their order, less the link columns, which the link fields register.
#include "server/catalog/tables/BusinessTypeTables.h"

#include "server/catalog/generated/LinkFields.h"
#include "shared/datamodel/system/SystemSettings.h"
#include "shared/datamodel/system/SystemUser.h"
#include "shared/fieldnames/BusinessTableSources.h"

#include <algorithm>
#include <deque>
#include <utility>
#include <vector>

namespace Gxserverdatabase {

namespace {

// The core tables' business columns, by the core table's id.
constexpr std::pair<std::uint32_t, std::span<const Gxdataspace::TColumn>> CoreTableSources[] = {
    {1, Gxdataspace::SystemUserColumns},
    {6, Gxdataspace::SystemSettingsColumns},
};

// A column's name as SQL writes it: a reserved word quoted.
std::string_view SqlName(std::string_view name)
{
    return name == "default" ? "`default`" : name;
}

bool IsLinkOf(std::uint32_t columnId, std::uint32_t tableId)
{
    for (const TLinkField& link : LinkFields())
        if (link.Id == columnId)
            return std::ranges::find(link.Carriers, tableId) != link.Carriers.end();
    return false;
}

struct TCatalogTables
{
    std::deque<std::vector<Kvschema::TColumnDef>> Columns;
    std::vector<Kvschema::TTypeTable> Tables;
    std::vector<TCoreTableColumn> CoreColumns;
};

TCatalogTables Build()
{
    TCatalogTables built;
    for (const Fieldnames::TTableSource& source : Fieldnames::BusinessTableSources) {
        std::vector<Kvschema::TColumnDef>& columns = built.Columns.emplace_back();
        columns.push_back({source.IdColumn, "id", "", ""});
        for (const Gxdataspace::TColumn& column : source.Columns)
            if (!IsLinkOf(column.id, source.TableId))
                columns.push_back({column.id, SqlName(column.name), "", ""});
        built.Tables.push_back({source.TableId, source.TableId, source.Table, columns});
    }
    for (const auto& [tableId, columns] : CoreTableSources)
        for (const Gxdataspace::TColumn& column : columns)
            built.CoreColumns.push_back({tableId, column.id, column.name});
    return built;
}

const TCatalogTables& Catalog()
{
    static const TCatalogTables built = Build();
    return built;
}

} // namespace

std::span<const Kvschema::TTypeTable> BusinessTypeTables()
{
    return Catalog().Tables;
}

std::span<const TCoreTableColumn> BusinessColumnsOfCoreTables()
{
    return Catalog().CoreColumns;
}

} // namespace Gxserverdatabase
