#pragma once

#include "shared/datacore/requests/DatabaseClient.h"
#include "shared/protocol/ExtendedActions.h"

#include <string>
#include <string_view>
#include <vector>

// The look-ups' requests: extended action exaction with its fields in the order given, and the
// reply lines joined back into one text. No Qt.
namespace Clientlookups {

Datacore::TRequest ExtendedRequest(Protocol::TExtendedAction exaction,
                                   const std::vector<std::pair<std::string, std::string>>& fields);

// Lines joined with "\n".
std::string JoinedReply(const std::vector<std::string>& lines);

} // namespace Clientlookups
