#pragma once

// The predefined queries by family, each a table of definitions (QueryDefinition.h): system and
// dictionary lists, sales document lists and exports, payment and vindication documents,
// warehouse, fiscal receipt, order and supply documents, and the JPK invoice selections.
#include "server/business/queries/QueryDefinition.h"

#include <span>

namespace Gxserver {

std::span<const TQueryDefinition> SystemQueries();
std::span<const TQueryDefinition> SalesListQueries();
std::span<const TQueryDefinition> SalesExportQueries();
std::span<const TQueryDefinition> PaymentQueries();
std::span<const TQueryDefinition> WarehouseQueries();
std::span<const TQueryDefinition> JpkQueries();

} // namespace Gxserver
