/*
 * Recomputes the dictionary links of all product rows in one pass. One UPDATE clears the links,
 * two SELECTs read the dictionary products and the rows outside the dictionary, and the two lists
 * are joined in memory on ProductNameKey before each match is written back.
 * RelinkProductsToDictionary wraps that pass in a transaction, so the cleared state is committed
 * only together with the new links.
 */
#include "server/business/links/DictionaryRelink.h"

#include "server/business/checks/StoredObjects.h"
#include "server/business/links/ProductNames.h"
#include "server/business/request/GxRequest.h"
#include "server/business/sqlnames/SqlNames.h"
#include "server/framework/db/SQLiteSelectQuery.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/products/ProductsDirItem.h"

#include <map>
#include <optional>
#include <string>

namespace Gxserver {

using Gxdataspace::TProduct;
using Gxdataspace::TProductsDirItem;
using Velmoserver::TOnFailure;
using Velmoserver::TSQLiteSelectQuery;

bool RelinkAllProducts(Velmoserver::TRequestConnection& connection)
{
    const std::string& products = Table<TProduct>();
    // Clearing comes first because the loop at the end writes only rows whose name was found; the
    // others, dictionary products included, keep this 0. SQLite takes no table prefix on a column
    // in SET, hence BareColumn.
    if (!connection.ExecuteSql("UPDATE " + products + " SET " + BareColumn<TProduct, "dictionary_ref">() + " = 0",
                               TOnFailure::ReplyError)) {
        return false;
    }
    TSQLiteSelectQuery dictionary(&connection);
    dictionary.SetSql("SELECT " + Column<TProduct, "id">() + ", " + Column<TProduct, "name">() + FromDictionaryWhere("1"));
    TSQLiteSelectQuery copies(&connection);
    copies.SetSql("SELECT " + Column<TProduct, "id">() + ", " + Column<TProduct, "name">() + " FROM " + products +
                  " WHERE NOT EXISTS (SELECT * FROM " + Table<TProductsDirItem>() + " WHERE " +
                  Column<TProductsDirItem, "object">() + " = " + Column<TProduct, "id">() + ")");
    if (!dictionary.Execute(TOnFailure::ReplyError) || !copies.Execute(TOnFailure::ReplyError)) {
        return false;
    }
    std::multimap<std::string, std::int64_t> copiesByName;
    for (int i = 0; i < copies.GetRowCount(); ++i) {
        copiesByName.emplace(ProductNameKey(copies.GetRow(i).GetString(1)), copies.GetRow(i).GetInt64(0));
    }
    const std::string link = "UPDATE " + products + " SET " + BareColumn<TProduct, "dictionary_ref">() + " = ?1 WHERE " +
                             Column<TProduct, "id">() + " = ?2";
    for (int i = 0; i < dictionary.GetRowCount(); ++i) {
        const std::int64_t dictionaryId = dictionary.GetRow(i).GetInt64(0);
        const auto [first, last] =
            copiesByName.equal_range(ProductNameKey(dictionary.GetRow(i).GetString(1)));
        // With copies 20 and 21 named "bolt" and dictionary products 5 and 9 of that name, both
        // copies get 5 and then 9. A name without copies gives an empty range.
        for (auto copy = first; copy != last; ++copy) {
            if (!connection.ExecuteSql(link, {dictionaryId, copy->second}, TOnFailure::ReplyError)) {
                return false;
            }
        }
    }
    return true;
}

void RelinkProductsToDictionary(TGxRequest& request, int)
{
    std::optional<Velmoserver::TTransaction> transaction = request.Database().BeginTransaction(TOnFailure::ReplyError);
    // The conditions run left to right and stop at the first failure, so a failed relink is never
    // committed.
    if (!transaction || !RelinkAllProducts(request.Database()) ||
        !request.Database().CommitTransaction(*transaction, TOnFailure::ReplyError)) {
        return;
    }
    request.ReplyOk();
}

} // namespace Gxserver
