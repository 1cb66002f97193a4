#include "server/business/stock/ProductLinks.h"

#include "server/business/bounds/CatalogNames.h"
#include "server/framework/db/RequestConnection.h"

#include <array>
#include <cstdint>

namespace Gxserver {

namespace {

struct TLinkTable
{
    std::uint32_t LinkTable;
    std::uint32_t RowTable;
    std::uint32_t RowIdField;
    std::uint32_t RowProductField;
};

constexpr std::array<TLinkTable, 2> LinkTables{{
    {109, 93, 2101, 2104}, // order rows
    {110, 98, 2231, 2233}, // supply rows
}};

bool Refill(Velmoserver::TRequestConnection& request, const TLinkTable& links)
{
    constexpr auto Reply = Velmoserver::TOnFailure::ReplyError;
    const std::string& table = TableName(links.LinkTable);
    return request.ExecuteSql("DELETE FROM " + table, Reply) &&
           request.ExecuteSql("DELETE FROM sqlite_sequence WHERE name = ?1", {table}, Reply) &&
           request.ExecuteSql("INSERT INTO " + table + " SELECT " + Field(links.RowIdField) + ", " +
                                  Field(ProductDictionaryRefField) + " FROM " + TableName(links.RowTable) + ", " +
                                  TableName(ProductsTable) + " WHERE " + Field(ProductIdField) + " = " +
                                  Field(links.RowProductField),
                              Reply);
}

} // namespace

bool RebuildProductLinks(Velmoserver::TRequestConnection& request)
{
    std::optional<Velmoserver::TTransaction> transaction = request.BeginTransaction(Velmoserver::TOnFailure::ReplyError);
    if (!transaction) {
        return false;
    }
    for (const TLinkTable& links : LinkTables) {
        if (!Refill(request, links)) {
            return false;
        }
    }
    return request.CommitTransaction(*transaction, Velmoserver::TOnFailure::ReplyError);
}

} // namespace Gxserver
