/*
 * Turns a request for a numbered query into SQL by packing the request's language, clock, history
 * setting and, for one query, the session time-out into a TQueryContext and handing it to
 * BuildPredefinedQuery with the raw parameters. Captions reach the builder as a callback, which
 * looks a key up in a table built once per process and then asks the column catalog for the text.
 * The remaining function rebuilds two product link tables from the current items and products, all
 * inside one transaction.
 */
#include "server/business/queries/RequestQueries.h"

#include "server/business/queries/PredefinedQueries.h"
#include "server/business/queries/QueryParameters.h"
#include "server/business/request/GxRequest.h"
#include "server/business/rights/GxLoginValues.h"
#include "server/catalog/captions/ColumnCaptions.h"
#include "server/framework/schema/SchemaCatalogs.h"
#include "shared/fieldnames/CaptionKeys.h"
#include "shared/protocol/Errors.h"

#include <map>

namespace Gxserver {

namespace {

// The first column id of each caption key.
const std::map<std::string_view, std::int32_t, std::less<>>& CaptionKeyIds()
{
    static const auto ids = [] {
        std::map<std::string_view, std::int32_t, std::less<>> map;
        for (const Fieldnames::TCaptionKey& key : Fieldnames::CaptionKeys()) {
            // emplace leaves an existing entry alone, so a key shared by several columns keeps the
            // id that comes first in CaptionKeys.
            map.emplace(key.Key, key.Id);
        }
        return map;
    }();
    return ids;
}

} // namespace

std::string QueryColumnCaption(std::string_view key, std::uint32_t shell)
{
    const auto id = CaptionKeyIds().find(key);
    return id == CaptionKeyIds().end() ? std::string() : Gxserverdatabase::ColumnCaption(id->second, shell);
}

std::string BuildRequestQuery(TGxRequest& request, std::int32_t queryId, const std::vector<std::string>& params,
                              bool& exists)
{
    TQueryContext context;
    context.Fields = &Velmoserver::GetFieldsArray();
    context.Language = request.Language();
    context.History = ParseQueryInteger(request.SessionVariable(ProvideObjectsHistoryVariable)) != 0;
    context.Now = request.ClockNow();
    // Only query 3 reads the time-out, which costs a statement.
    context.SessionTimeout = queryId == 3 ? request.GetSessionTimeout() : 0;
    const std::uint32_t shell = request.Language();
    context.Caption = [shell](std::string_view key) { return QueryColumnCaption(key, shell); };
    return BuildPredefinedQuery(queryId, params, context, exists);
}

bool RefreshProductLinks(TGxRequest& request, int& errorCode)
{
    using Velmoserver::TOnFailure;
    errorCode = Protocol::ERROR_DBQUERY_FAILED;
    std::optional<Velmoserver::TTransaction> transaction = request.Database().BeginTransaction(TOnFailure::Quiet);
    // The steps are chained with ||, so the first failure skips the rest and returns with the
    // error code set above. Each table is emptied before its INSERT, as otherwise the old links
    // would stand beside the new ones.
    if (!transaction ||
        !request.ClearImportTable("tb_orderitemtoproductlinks", TOnFailure::Quiet) ||
        !request.Database().ExecuteSql(std::string("INSERT INTO tb_orderitemtoproductlinks SELECT tb_orderitems.id, "
                                        "tb_products.dictionary_ref FROM tb_orderitems, tb_products WHERE "
                                        "tb_products.id = tb_orderitems.product"),
                            TOnFailure::Quiet) ||
        !request.ClearImportTable("tb_supplyitemtoproductlinks", TOnFailure::Quiet) ||
        !request.Database().ExecuteSql(std::string("INSERT INTO tb_supplyitemtoproductlinks SELECT tb_supplyitems.id, "
                                        "tb_products.dictionary_ref FROM tb_supplyitems, tb_products WHERE "
                                        "tb_products.id = tb_supplyitems.product"),
                            TOnFailure::Quiet) ||
        !request.Database().CommitTransaction(*transaction, TOnFailure::Quiet)) {
        return false;
    }
    errorCode = 0;
    return true;
}

} // namespace Gxserver
