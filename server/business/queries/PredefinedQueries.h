#pragma once

// The predefined queries of the business server by number: the statement of a query (without
// ORDER BY and LIMIT, which the framework appends; text parameters stay in "?N" slots that it
// binds), and the refresh of the product link tables that the product lists with stock read.
// A parameter that cannot be read raises Velmocommons::EConvertError. Runs on the request's thread.
#include "server/business/queries/QueryBuild.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Gxserver {

// The definition of a query number; nullptr for a number that names no query.
const TQueryDefinition* FindQueryDefinition(std::int32_t queryId);

// exists false (and the empty text) for a number that names no query; the empty text for
// parameters that make no statement.
std::string BuildPredefinedQuery(std::int32_t queryId, const std::vector<std::string>& params,
                                 const TQueryContext& context, bool& exists);

// Whether the query reads the product link tables, which must be refreshed before it runs.
bool NeedsProductLinks(std::int32_t queryId);

} // namespace Gxserver
