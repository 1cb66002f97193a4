/*
 * Finds a query's definition by number and turns it into statement text. BuildPredefinedQuery
 * loads the definition's switches, the parameters and the session's history flag into a
 * TQueryBuild, lets the definition's Prepare adjust it, and hands both to WriteQuery.
 */
#include "server/business/queries/PredefinedQueries.h"

#include "server/business/queries/QueryFamilies.h"
#include "shared/protocol/Codes.h"

#include <array>

namespace Gxserver {

const TQueryDefinition* FindQueryDefinition(std::int32_t queryId)
{
    // Families are searched in this order, so the first definition with the number wins.
    for (const auto family : {SystemQueries, SalesListQueries, SalesExportQueries, PaymentQueries,
                              WarehouseQueries, JpkQueries}) {
        for (const TQueryDefinition& definition : family()) {
            if (Protocol::Code(definition.Id) == queryId) {
                return &definition;
            }
        }
    }
    return nullptr;
}

std::string BuildPredefinedQuery(std::int32_t queryId, const std::vector<std::string>& params,
                                 const TQueryContext& context, bool& exists)
{
    const TQueryDefinition* definition = FindQueryDefinition(queryId);
    exists = definition != nullptr;
    if (definition == nullptr) {
        return {};
    }
    const TQueryParameters parameters(params);
    TQueryBuild build(context, parameters);
    build.Set(definition->Switches, true);
    if (definition->OptionParameter >= 0) {
        build.Set(Option, parameters.Flag(static_cast<std::size_t>(definition->OptionParameter)));
    }
    for (const TSwitchParameter& switchParameter : definition->SwitchParameters) {
        build.Set(switchParameter.Switch,
                  parameters.Flag(static_cast<std::size_t>(switchParameter.Parameter)));
    }
    // Set after the definition's and the parameters' switches, so the session decides History
    // whatever they gave; Prepare comes last and sees every switch already settled.
    build.Set(History, context.History);
    // The text is empty here but exists stays true, which tells refused parameters from an unknown
    // number.
    if (definition->Prepare != nullptr && !definition->Prepare(build)) {
        return {};
    }
    return WriteQuery(*definition, build);
}

bool NeedsProductLinks(std::int32_t queryId)
{
    using enum Protocol::TPredefinedQuery;
    return queryId == Protocol::Code(ProductDirectory) || queryId == Protocol::Code(ProductPicker);
}

} // namespace Gxserver
