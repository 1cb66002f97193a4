/*
 * Rebuilds the two link tables from scratch by emptying each and filling it with one INSERT from a
 * SELECT. RebuildProductLinks wraps both in a single transaction, so other connections see either
 * all the old links or all the new ones.
 */
#include "server/business/stock/ProductLinks.h"

#include "server/business/sqlnames/SqlNames.h"
#include "server/framework/db/RequestConnection.h"
#include "shared/datamodel/orders/OrderItem.h"
#include "shared/datamodel/products/Product.h"
#include "shared/datamodel/supplies/SupplyItem.h"

#include <array>
#include <cstdint>

namespace Gxserver {

using Gxdataspace::TProduct;

namespace {

// Catalog ids, which become SQL names only in Refill.
struct TLinkTable
{
    std::uint32_t LinkTable;
    std::uint32_t RowTable;
    std::uint32_t RowIdField;
    std::uint32_t RowProductField;
};

template <typename Row> TLinkTable LinkTable(std::uint32_t linkTable)
{
    return {linkTable, Row::TypeId, ColumnId<Row, "id">(), ColumnId<Row, "product">()};
}

// The server's link tables (tb_orderitemtoproductlinks, tb_supplyitemtoproductlinks) of order and
// supply rows.
std::array<TLinkTable, 2> LinkTables()
{
    return {LinkTable<Gxdataspace::TOrderItem>(109), LinkTable<Gxdataspace::TSupplyItem>(110)};
}

// The && chain stops at the first failing statement, so just one error is replied. The
// sqlite_sequence row holds SQLite's AUTOINCREMENT counter, which DELETE FROM leaves as it was.
// The INSERT names no columns, so the SELECT must keep the table's column order; a row whose
// product does not exist gets no link.
bool Refill(Velmoserver::TRequestConnection& request, const TLinkTable& links)
{
    constexpr auto Reply = Velmoserver::TOnFailure::ReplyError;
    const std::string& table = TableById(links.LinkTable);
    return request.ExecuteSql("DELETE FROM " + table, Reply) &&
           request.ExecuteSql("DELETE FROM sqlite_sequence WHERE name = ?1", {table}, Reply) &&
           request.ExecuteSql("INSERT INTO " + table + " SELECT " + FieldById(links.RowIdField) + ", " +
                                  Column<TProduct, "dictionary_ref">() + " FROM " + TableById(links.RowTable) + ", " +
                                  Table<TProduct>() + " WHERE " + Column<TProduct, "id">() + " = " +
                                  FieldById(links.RowProductField),
                              Reply);
}

} // namespace

bool RebuildProductLinks(Velmoserver::TRequestConnection& request)
{
    std::optional<Velmoserver::TTransaction> transaction = request.BeginTransaction(Velmoserver::TOnFailure::ReplyError);
    if (!transaction) {
        return false;
    }
    for (const TLinkTable& links : LinkTables()) {
        if (!Refill(request, links)) {
            // Leaves before the commit, so a first table already refilled does not stay changed
            // alone.
            return false;
        }
    }
    return request.CommitTransaction(*transaction, Velmoserver::TOnFailure::ReplyError);
}

} // namespace Gxserver
