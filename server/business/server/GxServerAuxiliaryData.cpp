#include "server/business/server/GxServerAuxiliaryData.h"

#include "server/business/links/ProductNames.h"
#include "server/catalog/generated/BusinessTypeTables.h"
#include "server/framework/db/DatabaseErrors.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Gxserver {

namespace {

const Kvschema::TTypeTable& CatalogTable(std::uint32_t tableId)
{
    const auto tables = Gxserverdatabase::BusinessTypeTables();
    return *std::find_if(tables.begin(), tables.end(),
                         [&](const Kvschema::TTypeTable& table) { return table.TableId == tableId; });
}

std::string TableName(std::uint32_t tableId)
{
    return std::string(CatalogTable(tableId).Table);
}

std::string ColumnName(std::uint32_t tableId, std::uint32_t columnId)
{
    for (const Kvschema::TColumnDef& column : CatalogTable(tableId).Columns) {
        if (column.Id == columnId) {
            return std::string(column.Name);
        }
    }
    return {};
}

std::string Qualified(std::uint32_t tableId, std::uint32_t columnId)
{
    return TableName(tableId) + "." + ColumnName(tableId, columnId);
}

struct TProductRow
{
    std::int64_t Id;
    std::string Name;
};

std::vector<TProductRow> Products(Velmoserver::TSqliteConnection& connection, const std::string& sql)
{
    std::vector<TProductRow> rows;
    const Velmoserver::TSqliteStatement statement = connection.Prepare(sql);
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(statement.get())) == SQLITE_ROW) {
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 1));
        rows.push_back({sqlite3_column_int64(statement.get(), 0), name != nullptr ? name : ""});
    }
    if (step != SQLITE_DONE) {
        throw Velmoserver::EServerDatabaseError::FromSqlite(connection.LastError());
    }
    return rows;
}

} // namespace

void UpdateProductDictionaryLinks(Velmoserver::TSqliteConnection& connection)
{
    const std::string products = TableName(ProductsTable);
    const std::string directory = TableName(ProductsDirItemsTable);
    const std::string id = Qualified(ProductsTable, ProductId);
    const std::string name = Qualified(ProductsTable, ProductName);
    const std::string object = Qualified(ProductsDirItemsTable, DirItemObject);
    const std::string dictionaryRef = ColumnName(ProductsTable, ProductDictionaryRef);

    connection.Execute("UPDATE " + products + " SET " + dictionaryRef + " = 0");
    const std::vector<TProductRow> dictionary =
        Products(connection, "SELECT " + id + ", " + name + " FROM " + directory + " LEFT JOIN " + products + " ON " +
                                 object + " = " + id + " WHERE EXISTS (SELECT " + id + " FROM " + products +
                                 " WHERE " + id + " = " + object + ")");
    const std::vector<TProductRow> others =
        Products(connection, "SELECT " + id + ", " + name + " FROM " + products + " WHERE NOT EXISTS (SELECT * FROM " +
                                 directory + " WHERE " + object + " = " + id + ")");

    std::multimap<std::string, std::int64_t> othersByName;
    for (const TProductRow& row : others) {
        othersByName.emplace(ProductNameKey(row.Name), row.Id);
    }
    const std::string update = "UPDATE " + products + " SET " + dictionaryRef + " = ?1 WHERE " + id + " = ?2";
    for (const TProductRow& entry : dictionary) {
        const auto [first, last] = othersByName.equal_range(ProductNameKey(entry.Name));
        for (auto other = first; other != last; ++other) {
            connection.Execute(update, {entry.Id, other->second});
        }
    }
}

} // namespace Gxserver
