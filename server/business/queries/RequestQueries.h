#pragma once

// The business request object's side of action 3 (SelectQuery): the statement of a predefined
// query in the request's language, session and time, and the refresh of the product link tables
// before the product lists with stock. Runs on the request's thread.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Gxserver {

class TGxRequest;

// The caption of a DBALIASES key in the shell (UTF-8); empty for a key no column has.
std::string QueryColumnCaption(std::string_view key, std::uint32_t shell);

std::string BuildRequestQuery(TGxRequest& request, std::int32_t queryId, const std::vector<std::string>& params,
                              bool& exists);

// Empties and refills tb_orderitemtoproductlinks and tb_supplyitemtoproductlinks in one
// transaction; false with ERROR_DBQUERY_FAILED when a step fails (nothing is committed then).
bool RefreshProductLinks(TGxRequest& request, int& errorCode);

} // namespace Gxserver
