/*
 * Links products to dictionary products by name, working in SQL on the caller's connection. The
 * helpers take table and column names from the catalog and the data model and build the statement
 * text from them, while an SQL function around ProductNameKey lets SQLite compare names by key.
 * The update registers that function, gathers the dictionary's keys in a temporary table and then
 * sets the references from it.
 */
#include "server/business/server/GxServerAuxiliaryData.h"

#include "server/business/links/ProductNames.h"
#include "server/catalog/tables/BusinessTypeTables.h"
#include "server/framework/db/DatabaseErrors.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/products/ProductsDirItem.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <string>

namespace Gxserver {

using Gxdataspace::TProduct;
using Gxdataspace::TProductsDirItem;

namespace {

// The id must be one of the catalog's, as the search has no not-found result.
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

constexpr const char* NameKeyFunction = "kv_product_name_key";

// The name key of the text, as SQL: NULL has the empty name's key.
void NameKeyOf(sqlite3_context* context, int, sqlite3_value** values)
{
    const auto* name = reinterpret_cast<const char*>(sqlite3_value_text(values[0]));
    const std::string key = ProductNameKey(name != nullptr ? name : "");
    // SQLITE_TRANSIENT makes SQLite copy the text at once; key is destroyed when this function
    // returns.
    sqlite3_result_text64(context, key.data(), key.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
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

    if (sqlite3_create_function_v2(connection.Handle(), NameKeyFunction, 1,
                                   SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr, NameKeyOf, nullptr,
                                   nullptr, nullptr) != SQLITE_OK) {
        throw Velmoserver::EServerDatabaseError::FromSqlite(connection.LastError());
    }
    // The dictionary's keys wait in a temporary table, in the directory's order, rather than in
    // memory: a database of a million products links within SQLite's cache.
    const std::string keys = "temp.kv_dictionary_keys";
    const std::string key = std::string(NameKeyFunction) + "(" + name + ")";
    // A temporary table lasts as long as its connection, so one left behind would make CREATE
    // fail.
    connection.Execute("DROP TABLE IF EXISTS " + keys + "; CREATE TABLE " + keys + " (product INTEGER, key TEXT);");
    // The left join keeps the directory as the outer loop, so rowids follow its order, which the
    // last UPDATE relies on. EXISTS drops directory rows whose product is gone.
    connection.Execute("INSERT INTO " + keys + " SELECT " + id + ", " + key + " FROM " + directory + " LEFT JOIN " +
                       products + " ON " + object + " = " + id + " WHERE EXISTS (SELECT " + id + " FROM " + products +
                       " WHERE " + id + " = " + object + ")");
    // Without the index the last UPDATE would scan all keys for each product.
    connection.Execute("CREATE INDEX temp.kv_dictionary_keys_by_key ON kv_dictionary_keys (key)");
    // Clears old links first, since the next UPDATE touches only products that have a match.
    connection.Execute("UPDATE " + products + " SET " + dictionaryRef + " = 0");
    // The directory's later product of a key wins.
    const std::string match = " FROM " + keys + " WHERE key = " + key;
    // With directory products 7 "Woda" and 12 "WODA" at rowids 1 and 2, product 30 "woda" gets 12,
    // while 7 and 12 keep 0. The closing EXISTS keeps unmatched products from being set to NULL.
    connection.Execute("UPDATE " + products + " SET " + dictionaryRef + " = (SELECT product" + match +
                       " ORDER BY rowid DESC LIMIT 1) WHERE NOT EXISTS (SELECT * FROM " + directory + " WHERE " +
                       object + " = " + id + ") AND EXISTS (SELECT *" + match + ")");
    connection.Execute("DROP TABLE " + keys);
}

} // namespace Gxserver
