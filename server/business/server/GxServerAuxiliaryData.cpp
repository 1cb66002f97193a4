#include "server/business/server/GxServerAuxiliaryData.h"

#include "server/business/links/ProductNames.h"
#include "server/catalog/tables/BusinessTypeTables.h"
#include "server/framework/db/DatabaseErrors.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/products/ProductsDirItem.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Gxserver {

using Gxdataspace::TProduct;
using Gxdataspace::TProductsDirItem;

namespace {

const Kvschema::TTypeTable& CatalogTable(std::uint32_t tableId)
{
    const auto tables = Gxserverdatabase::BusinessTypeTables();
    return *std::find_if(tables.begin(), tables.end(),
                         [&](const Kvschema::TTypeTable& table) { return table.TableId == tableId; });
}

template <typename Object> std::string TableName()
{
    return std::string(CatalogTable(Object::TypeId).Table);
}

// The column's name as the data model's class declares it; "id" is the table's id column.
template <typename Object, Gxdataspace::TColumnName Name> std::string ColumnName()
{
    if constexpr (Name.View() != "id") {
        static_cast<void>(Object::template ColumnId<Name>());
    }
    return std::string(Name.View());
}

template <typename Object, Gxdataspace::TColumnName Name> std::string Qualified()
{
    return TableName<Object>() + "." + ColumnName<Object, Name>();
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
    const std::string products = TableName<TProduct>();
    const std::string directory = TableName<TProductsDirItem>();
    const std::string id = Qualified<TProduct, "id">();
    const std::string name = Qualified<TProduct, "name">();
    const std::string object = Qualified<TProductsDirItem, "object">();
    const std::string dictionaryRef = ColumnName<TProduct, "dictionary_ref">();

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
