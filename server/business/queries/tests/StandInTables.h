#pragma once

// Until the business schema scripts exist, the tests build the business tables from the catalog's
// own declarations: every declared column, untyped, the link columns of each carrying table and
// the business columns of the framework's tables; an id column that counts up. The queries' text
// then meets the same table and column names the catalog gives them.
#include "schema/CoreSchemaTables.h"
#include "server/catalog/generated/BusinessTypeTables.h"
#include "server/catalog/generated/LinkFields.h"
#include "server/catalog/registries/GxServerDatabase.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace QueryTest {

// The CREATE and ALTER statements; withCoreTables adds the framework's tables too.
inline std::vector<std::string> StandInTableStatements(bool withCoreTables)
{
    const Velmoserver::TTablesArray& tables = Gxserverdatabase::GetGxTablesArray();
    std::map<std::uint32_t, std::vector<std::string>> linkColumns;
    for (const Gxserverdatabase::TLinkField& link : Gxserverdatabase::LinkFields()) {
        for (const std::uint32_t carrier : link.Carriers) {
            linkColumns[carrier].emplace_back(link.Column);
        }
    }
    std::vector<std::string> statements;
    if (withCoreTables) {
        for (const Kvschema::TTypeTable& table : Kvschema::Core::Tables) {
            std::string sql = "CREATE TABLE IF NOT EXISTS " + std::string(table.Table) + " (";
            for (const Kvschema::TColumnDef& column : table.Columns) {
                sql += std::string(column.Name) + (&column == &table.Columns.back() ? ")" : ", ");
            }
            statements.push_back(sql);
        }
    }
    for (const Kvschema::TTypeTable& table : Gxserverdatabase::BusinessTypeTables()) {
        std::set<std::string> names;
        std::string sql = "CREATE TABLE IF NOT EXISTS " + tables.GetTableName(table.TableId) +
                          " (id INTEGER PRIMARY KEY AUTOINCREMENT";
        for (const Kvschema::TColumnDef& column : table.Columns) {
            if (column.Name != "id" && names.insert(std::string(column.Name)).second) {
                sql += ", " + std::string(column.Name);
            }
        }
        for (const std::string& column : linkColumns[table.TableId]) {
            if (names.insert(column).second) {
                sql += ", " + column;
            }
        }
        statements.push_back(sql + ")");
    }
    for (const Gxserverdatabase::TCoreTableColumn& column : Gxserverdatabase::BusinessColumnsOfCoreTables()) {
        statements.push_back("ALTER TABLE " + tables.GetTableName(column.TableId) + " ADD COLUMN " +
                             std::string(column.Name));
    }
    return statements;
}

} // namespace QueryTest
