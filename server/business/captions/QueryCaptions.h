#pragma once

#include "server/business/captions/CodeCaptions.h"

#include <cstdint>
#include <string>

namespace Gxserver {

// Captions of the aliases reply (action 20) for the business server: the CSV list queries have
// captions (section "QUERYALIASES"), every other query id and every object type has none, so the
// reply lists exactly these queries and no object.

extern const TCaptionTable QueryCaptions;

// The caption of a predefined query in the shell; empty for a query that is no CSV list.
std::string QueryAlias(Velmocommons::TShellIndex shell, std::int64_t queryId);
// Always empty: clients name object types themselves.
std::string ObjectAlias(std::int64_t typeId);

} // namespace Gxserver
