#pragma once

#include "client/commons/connection/ServerConnection.h"
#include "shared/protocol/ExtendedActions.h"

#include <string>
#include <vector>

// Building and reading the extended actions (action 51) that the client's helpers send. The
// connection's failures pass through unchanged. GUI thread only.
namespace Clientcommons {

// A request holding only "action" = 51 and "exaction" = the action's number; the caller adds its
// fields after them.
Datacore::TRequest ExtendedRequest(Protocol::TExtendedAction action);

// The reply lines as one text, joined by CR LF, without a final line break.
std::string ReplyText(const std::vector<std::string>& lines);

// Sends the request and returns its reply as one text.
std::string ExecuteText(TServerConnection& connection, const Datacore::TRequest& request);

} // namespace Clientcommons
